#pragma once
// The lobbyhost program: its windows with every handler bound, and the
// dispatch that runs those handlers. main() and the tests start the same one.
#include "gui/runtime/Program.h"

namespace lobbyhost {

gui::Program makeProgram();

} // namespace lobbyhost
