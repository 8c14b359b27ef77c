// A stand-in for a window manager, as far as a program's request for its
// frame extents goes. It announces itself on the root window as a window
// manager does (a check window that names itself, _NET_SUPPORTED listing
// _NET_REQUEST_FRAME_EXTENTS) but manages no window: windows map as on a
// bare X server.
//
//   stand_in_wm silent            never answers a request
//   stand_in_wm gone              destroys its check window once announced,
//                                 as a window manager that crashed leaves
//                                 the root's properties behind
//   stand_in_wm answer L R T B    answers each request with these extents
//                                 (_NET_FRAME_EXTENTS, 32-bit cardinals)
//
// Output, one line each, flushed at once:
//   ready                 announced: programs may start
//   request <window>      a request for the window's frame extents
//   size <window> <w> <h> a top-level window's new size (each change of a
//                         top-level window's geometry)
//   mark                  the root's _STAND_IN_MARK property was set: every
//                         request sent before that setting is logged above
// Runs until its display closes.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Mode {
    enum { Silent, Gone, Answer } kind = Silent;
    uint32_t extents[4] = {};  // left, right, top, bottom
};

std::optional<Mode> parse(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "silent") == 0)
        return Mode{Mode::Silent, {}};
    if (argc == 2 && std::strcmp(argv[1], "gone") == 0)
        return Mode{Mode::Gone, {}};
    if (argc != 6 || std::strcmp(argv[1], "answer") != 0)
        return std::nullopt;
    Mode mode{Mode::Answer, {}};
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[2 + i], &end, 10);
        if (*argv[2 + i] == '\0' || *end != '\0' || value > UINT32_MAX)
            return std::nullopt;
        mode.extents[i] = static_cast<uint32_t>(value);
    }
    return mode;
}

xcb_atom_t atom(xcb_connection_t* x, std::string_view name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Returns once the server has handled every request sent so far.
void sync(xcb_connection_t* x) { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Mode> mode = parse(argc, argv);
    if (!mode) {
        std::fprintf(stderr, "usage: %s silent | gone | answer <left> <right> <top> <bottom>\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = atom(x, "_NET_SUPPORTED");
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    const xcb_atom_t mark = atom(x, "_STAND_IN_MARK");

    // Requests come as client messages to the root window, sent to those
    // that select substructure events on it (as are the changes of the
    // top-level windows); the mark is a root property.
    const uint32_t listen = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &listen);

    const xcb_window_t wm = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, wm, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, wm, check, XCB_ATOM_WINDOW, 32, 1, &wm);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &wm);
    const std::vector<xcb_atom_t> offered{check, request, extents};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(offered.size()), offered.data());
    if (mode->kind == Mode::Gone)
        xcb_destroy_window(x, wm);
    sync(x);
    say("ready");

    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == request) {
                say("request " + std::to_string(message->window));
                if (mode->kind == Mode::Answer) {
                    xcb_change_property(x, XCB_PROP_MODE_REPLACE, message->window, extents, XCB_ATOM_CARDINAL, 32, 4,
                                        mode->extents);
                    xcb_flush(x);
                }
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (change->event == root && (event->response_type & 0x80) == 0)
                say("size " + std::to_string(change->window) + " " + std::to_string(change->width) + " "
                    + std::to_string(change->height));
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == root && change->atom == mark && change->state == XCB_PROPERTY_NEW_VALUE)
                say("mark");
        }
        std::free(event);
    }
    xcb_disconnect(x);
    return 0;
}
