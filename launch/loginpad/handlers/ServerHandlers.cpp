// ServerWindow and its two copies: one routine per handler family; what a
// handler does depends on whether its window is ServerWindow or a copy.
#include <string>

#include "Handlers.h"
#include "Messages.h"
#include "gui/runtime/NativeWindow.h"
#include "launch/loginpad/catalogue/Ids.h"

namespace loginpad {
namespace {

// The copy opens modally over the window whose entry was pressed. When it
// has closed, ServerWindow stays as the road left it: hidden after a launch
// (the launch notice hid it), shown on every other road, so closing a copy
// never leaves loginpad running without a window to use.
void openCopy(gui::Operations& ops, Road road) { ops.LoadWindow(serverWindow(road).window, std::nullopt, true); }

void logIn(gui::Operations& ops, const ServerWindowData& window)
{
    if (!window.road) {
        ops.ShowMessageBox(std::string(message::kChooseServer));
        return;
    }
    ops.LoadWindow(launchRoad(*window.road).notice, std::nullopt, true);
    ops.UnloadWindow(window.window);
}

// ServerWindow goes back to a fresh login window; a copy opens it modally
// and closes itself when the login window has gone.
void back(gui::Operations& ops, const ServerWindowData& window)
{
    ops.LoadWindow(kLoginWindow, std::nullopt, window.road.has_value());
    ops.UnloadWindow(window.window);
}

void close(gui::Operations& ops, const ServerWindowData& window)
{
    if (window.road)
        ops.EndProgram(0);
    else
        ops.UnloadWindow(window.window);
}

} // namespace

void runServerHandler(gui::Operations& ops, gui::HandlerId family, const ServerWindowData& window)
{
    switch (family) {
    case handler::kServerCreated: applyColourKey(ops, window.window); break;
    case handler::kTelecomEntry: openCopy(ops, Road::Telecom); break;
    case handler::kNetcomEntry: openCopy(ops, Road::Netcom); break;
    case handler::kServerLogIn: logIn(ops, window); break;
    case handler::kServerBack: back(ops, window); break;
    // A copy minimises ServerWindow beneath it, not itself.
    case handler::kServerMinimise: ops.WriteProperty(kServerWindow, gui::prop::kPositionState, 2); break;
    case handler::kServerClose: close(ops, window); break;
    case handler::kServerDrag:
        ops.SendWindowMessage(window.window, gui::native::kWmNcLButtonDown, gui::native::kHtCaption, 0);
        break;
    default: break;
    }
}

} // namespace loginpad
