#pragma once
#include "gui/runtime/Program.h"

namespace armoryswap {

// The whole program: its windows and its handlers.
gui::Program makeProgram();

} // namespace armoryswap
