#include "Handlers.h"

#include <string>

namespace startpad {
namespace {

// Pauses half a second (the window stands still), starts loginpad without
// waiting for it and ends startpad with 0 whether or not the start worked.
void startGame(gui::Operations& ops)
{
    ops.SleepMs(500);
    ops.RunProgram('"' + ops.GetRunDirectory() + std::string(kLoginpadPath) + '"');
    ops.EndProgram(0);
}

void exitProgram(gui::Operations& ops) { ops.EndProgram(0); }

} // namespace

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
