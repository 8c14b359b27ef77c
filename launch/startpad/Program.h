#pragma once
#include "gui/runtime/Program.h"

namespace startpad {

// The whole program: its window and its handlers.
gui::Program makeProgram();

} // namespace startpad
