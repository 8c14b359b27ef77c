#pragma once
// armoryswap's handlers, named by number in the window data: the family in
// the high byte, the converter table index in the rest.
#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace armoryswap {

namespace handler {
inline constexpr gui::HandlerId kConverterLaunchFamily = 0x01000000u;
inline constexpr gui::HandlerId kExitMenu = 0x02000000u;
inline constexpr gui::HandlerId kCloseNotice = 0x03000000u;

constexpr gui::HandlerId converterLaunch(std::size_t tableIndex)
{
    return kConverterLaunchFamily | static_cast<gui::HandlerId>(tableIndex);
}
} // namespace handler

// Runs the handler that an event binding names. Unknown numbers do nothing.
void dispatch(gui::Operations& ops, gui::HandlerId id);

} // namespace armoryswap
