#pragma once
// startpad's two handlers, named by number in the window data.
#include <string_view>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace startpad {

namespace handler {
inline constexpr gui::HandlerId kStart = 1;
inline constexpr gui::HandlerId kExit = 2;
} // namespace handler

// Where loginpad lies, below startpad's own folder. The product folder's
// name holds a blank, so the path is always started quoted.
inline constexpr std::string_view kLoginpadPath = "\\OrvellZand单机版V1.7 新版《Ashfall》\\loginpad.exe";

// Runs the handler that an event binding names. Unknown numbers do nothing.
void dispatch(gui::Operations& ops, gui::HandlerId id);

} // namespace startpad
