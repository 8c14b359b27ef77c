#pragma once
// A front end as the runtime runs it: its windows, its handlers and the
// prefix under which its pictures and music are embedded.
#include <functional>
#include <string>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace gui {

// Runs the handler that an EventBinding names.
using HandlerDispatch = std::function<void(Operations&, HandlerId)>;

struct Program {
    std::string name;          // asset prefix: "lobbyhost", "startpad", "armoryswap", "loginpad"
    Catalogue catalogue;       // all windows and the start window
    HandlerDispatch dispatch;  // runs the handler that an EventBinding names
};

// The whole program from start to end: sets the current directory to the
// program's folder, loads the start window and runs the message loop.
// Returns the exit code (0 normally, -1 after a runtime error).
int runMain(int argc, char** argv, Program program);

} // namespace gui
