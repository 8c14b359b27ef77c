#pragma once
// loginpad's handlers. Most are fixed sequences of runtime operations; the
// login window's timer and the registration need the account file, which
// the program's context holds.
#include "HandlerIds.h"
#include "gui/runtime/Operations.h"
#include "launch/loginpad/account/AccountFile.h"
#include "launch/loginpad/catalogue/Roads.h"

namespace loginpad {

struct Context {
    account::AccountReader accounts;
    int hashIterations = 0;
};

// Runs the handler that an event binding names. Unknown numbers do nothing.
void dispatch(Context& context, gui::Operations& ops, gui::HandlerId id);

// The handler families (LoginHandlers.cpp, ServerHandlers.cpp, LaunchHandlers.cpp).
void runLoginHandler(Context& context, gui::Operations& ops, gui::HandlerId id);
void runServerHandler(gui::Operations& ops, gui::HandlerId family, const ServerWindowData& window);
void runLaunchHandler(gui::Operations& ops, gui::HandlerId family, const LaunchRoad& road);

// Makes a borderless window's magenta areas see-through and click-through,
// through its native window words.
void applyColourKey(gui::Operations& ops, gui::WindowRef window);

} // namespace loginpad
