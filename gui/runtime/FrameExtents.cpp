#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace gui {
namespace {

// A connection of its own to the X server: the toolkit's connection hands
// every event to the toolkit, while this wait needs the one event that
// answers the request, without running the toolkit's event loop (no
// handler may run inside LoadWindow before the window is shown).
class Connection {
public:
    Connection() : x_(xcb_connect(nullptr, &screen_)) {}
    ~Connection() { xcb_disconnect(x_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return xcb_connection_has_error(x_) == 0; }
    xcb_connection_t* get() const { return x_; }
    xcb_window_t root() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x_));
        for (int i = 0; i < screen_ && it.rem > 0; ++i)
            xcb_screen_next(&it);
        return it.data->root;
    }
    xcb_atom_t atom(std::string_view name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

private:
    int screen_ = 0;
    xcb_connection_t* x_;
};

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// None also where the window does not exist: the X error is taken here, so
// that it does not come as an event.
Reply<xcb_get_property_reply_t> property(const Connection& x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                         uint32_t length)
{
    xcb_generic_error_t* error = nullptr;
    const xcb_get_property_cookie_t cookie = xcb_get_property(x.get(), 0, window, name, type, 0, length);
    Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(x.get(), cookie, &error), &std::free};
    std::free(error);
    return reply;
}

std::optional<xcb_window_t> windowProperty(const Connection& x, xcb_window_t window, xcb_atom_t name)
{
    const auto reply = property(x, window, name, XCB_ATOM_WINDOW, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager names its check window on the root window, and the check
// window names itself. One that ended without clearing the root's
// properties (a crash) left them naming a window that no longer exists:
// its _NET_SUPPORTED lists what nobody offers any more.
bool wmRuns(const Connection& x)
{
    const xcb_atom_t check = x.atom("_NET_SUPPORTING_WM_CHECK");
    const auto wm = windowProperty(x, x.root(), check);
    return wm && *wm != XCB_WINDOW_NONE && windowProperty(x, *wm, check) == wm;
}

bool wmOffersRequest(const Connection& x, xcb_atom_t request)
{
    const auto reply = property(x, x.root(), x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom. A value above INT_MAX
// becomes a negative extent, which plausibleFrame refuses.
std::optional<QMargins> frameExtents(const Connection& x, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(x, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Waits for the window manager to set the window's frame extents; false
// when it did not in time.
bool awaitAnswer(const Connection& x, xcb_window_t window, xcb_atom_t extents,
                 std::chrono::steady_clock::time_point until)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.get())) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool answer = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && change->window == window
                && change->atom == extents;
            std::free(event);
            if (answer)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !x.ok())
            return false;
        pollfd fd{xcb_get_file_descriptor(x.get()), POLLIN, 0};
        ::poll(&fd, 1, int(left.count()) + 1);
    }
}

// Set once a request went unanswered in time. A window manager that lets
// one pass (a busy or broken one) is not asked again: each framed window
// would wait as long, and the frame it reports after mapping serves as well.
bool wmLetRequestPass = false;

} // namespace

std::optional<QMargins> requestFrameExtents(QWidget& widget, std::chrono::milliseconds deadline)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return std::nullopt;
    if (wmLetRequestPass)
        return std::nullopt;
    static Connection x;
    if (!x.ok())
        return std::nullopt;
    const xcb_atom_t request = x.atom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = x.atom("_NET_FRAME_EXTENTS");
    if (!wmRuns(x) || !wmOffersRequest(x, request))
        return std::nullopt;  // no window manager (or a gone one), or one that frames without telling
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const auto until = std::chrono::steady_clock::now() + deadline;

    // Listen first, then ask: the answer cannot slip by unseen.
    const uint32_t listen = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (Reply<xcb_generic_error_t> error{
            xcb_request_check(x.get(), xcb_change_window_attributes_checked(x.get(), window, XCB_CW_EVENT_MASK, &listen)),
            &std::free})
        return std::nullopt;
    std::optional<QMargins> result = frameExtents(x, window, extents);
    if (!result) {
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = window;
        ask.type = request;
        xcb_send_event(x.get(), 0, x.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(x.get());
        if (awaitAnswer(x, window, extents, until))
            result = frameExtents(x, window, extents);
        else
            wmLetRequestPass = true;
    }
    const uint32_t none = 0;
    xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK, &none);
    free(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));  // the change is done
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x.get()))
        std::free(stale);
    return result;
}

bool plausibleFrame(const QMargins& frame, const QSize& outer)
{
    if (frame.left() < 0 || frame.right() < 0 || frame.top() < 0 || frame.bottom() < 0)
        return false;
    // Two extents up to INT_MAX each add up without overflow in 64 bits.
    return qint64{frame.left()} + frame.right() < outer.width()
        && qint64{frame.top()} + frame.bottom() < outer.height();
}

} // namespace gui
