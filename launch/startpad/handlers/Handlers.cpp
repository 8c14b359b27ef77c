#include "Handlers.h"

#include <string>

namespace startpad {

void startGame(gui::Operations& ops)
{
    ops.SleepMs(500);
    ops.RunProgram('"' + ops.GetRunDirectory() + std::string(kLoginpadPath) + '"');
    ops.EndProgram(0);
}

void exitProgram(gui::Operations& ops) { ops.EndProgram(0); }

void dispatch(gui::Operations& ops, gui::HandlerId id)
{
    switch (id) {
    case handler::kStart:
        startGame(ops);
        break;
    case handler::kExit:
        exitProgram(ops);
        break;
    default:
        break;
    }
}

} // namespace startpad
