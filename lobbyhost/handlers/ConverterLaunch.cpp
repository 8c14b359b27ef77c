/*
 * Builds once, from the armory tables, the list of buttons that start a converter, and binds each
 * clicked event to a handler whose index is the entry's position in that list. The order is weapon
 * slots, then character slots, then menu buttons, so changing a source table renumbers every later
 * handler.
 */
#include "ConverterLaunch.h"

#include <vector>

#include "Binding.h"
#include "HandlerIds.h"
#include "gui/runtime/ConverterLaunch.h"
#include "lobbyhost/catalogue/ArmoryTables.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost {

namespace {

std::vector<ConverterLaunchEntry> buildTable()
{
    std::vector<ConverterLaunchEntry> table;
    // Weapon slots with an empty program get no entry, so entry indices do not follow weapon slot
    // positions.
    for (const armory::WeaponSlot& slot : armory::weaponSlots())
        if (!slot.program.empty())
            table.push_back({win::kArmory, slot.control, slot.program});
    for (const armory::CharacterSlot& slot : armory::characterSlots())
        table.push_back({win::kArmoryPage2, slot.useButton, slot.program});
    for (const armory::MenuButton& button : armory::menuButtons())
        table.push_back({win::kConverterMenu, button.control, button.program});
    return table;
}

} // namespace

std::span<const ConverterLaunchEntry> converterLaunchTable()
{
    // Built on the first call; the static vector outlives every span handed out.
    static const std::vector<ConverterLaunchEntry> table = buildTable();
    return table;
}

void runConverterLaunch(gui::Operations& ops, const ConverterLaunchEntry& entry)
{
    gui::launchConverter(ops, entry.program, refOf(win::kConvertDoneNotice));
}

void bindConverterLaunches(gui::Catalogue& catalogue)
{
    const auto table = converterLaunchTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        bindClicked(catalogue, table[i].window, table[i].control, handlerId(HandlerFamily::ConverterLaunch, i));
}

} // namespace lobbyhost
