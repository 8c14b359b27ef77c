/*
 * Routes a handler number to its family runner, and gives a window its magenta colour key through
 * its native window words.
 */
#include "Handlers.h"

#include "gui/runtime/NativeWindow.h"

namespace loginpad {

void dispatch(Context& context, gui::Operations& ops, gui::HandlerId id)
{
    const gui::HandlerId family = handler::familyOf(id);
    const std::size_t index = handler::indexOf(id);
    // Families 0x0200 to 0x0900 are the server ones and 0x0A00 to 0x0C00 the launch ones; an index
    // past its table runs nothing, for example 0x0203 with three server windows.
    if (family >= handler::kServerCreated && family <= handler::kServerDrag) {
        if (index < serverWindows().size())
            runServerHandler(ops, family, serverWindows()[index]);
    } else if (family >= handler::kRunLaunchNotice && family <= handler::kRunProgressSequence) {
        if (index < launchRoads().size())
            runLaunchHandler(ops, family, launchRoads()[index]);
    } else {
        // Any other number, the login family included, goes to runLoginHandler whole.
        runLoginHandler(context, ops, id);
    }
}

// The handle is taken anew for each call, as the window may be gone meanwhile.
void applyColourKey(gui::Operations& ops, gui::WindowRef window)
{
    constexpr std::uint32_t kMagenta = 0xFF00FF;  // COLORREF 0x00BBGGRR
    constexpr int kAlpha = 200;                   // without the alpha flag, without effect
    const int style = ops.GetWindowLongA(ops.GetWindowHandle(window), gui::native::kGwlExStyle);
    // The layered flag is ORed into the current extended style, so the other style bits stay set.
    ops.SetWindowLongA(ops.GetWindowHandle(window), gui::native::kGwlExStyle,
                       gui::BitOr(style, static_cast<int>(gui::native::kWsExLayered)));
    ops.SetLayeredWindowAttributes(ops.GetWindowHandle(window), kMagenta, kAlpha, gui::native::kLwaColorKey);
}

} // namespace loginpad
