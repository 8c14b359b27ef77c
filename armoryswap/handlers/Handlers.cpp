/*
 * Splits a handler number into a high-byte family and a 24-bit table index, then launches a
 * converter or unloads a window.
 */
#include "Handlers.h"

#include "armoryswap/catalogue/ConverterTable.h"
#include "armoryswap/catalogue/Ids.h"
#include "gui/runtime/ConverterLaunch.h"

namespace armoryswap {

void dispatch(gui::Operations& ops, gui::HandlerId id)
{
    // 0x01000007 gives family 0x01000000 and index 7. The exit and close cases match on the family
    // alone, so their low bits are ignored.
    const gui::HandlerId family = id & 0xff000000u;
    const std::size_t index = id & 0x00ffffffu;
    switch (family) {
    case handler::kConverterLaunchFamily:
        // An index past the table's end does nothing.
        if (const auto table = converterTable(); index < table.size())
            gui::launchConverter(ops, table[index].program, kConvertDoneWindow);
        break;
    case handler::kExitMenu:
        ops.UnloadWindow(kConverterMenuWindow);
        break;
    case handler::kCloseNotice:
        ops.UnloadWindow(kConvertDoneWindow);
        break;
    default:
        break;
    }
}

} // namespace armoryswap
