#pragma once
// armoryswap's two windows as stored data.
#include "gui/model/WindowDefinition.h"

namespace armoryswap {

gui::WindowDefinition converterMenuWindow();
gui::WindowDefinition convertDoneWindow();

// Both windows, the menu first (the start window).
gui::Catalogue catalogue();

} // namespace armoryswap
