/*
 * Turns a bound handler id back into work: the id's high byte picks the family, its low 24 bits
 * pick an entry of that family's table, and the family's run routine gets that entry. The bind
 * functions assign the same ids from the same tables in the same order, so both sides must keep
 * reading them alike.
 */
#include "Dispatch.h"

#include "ArmoryGiftActions.h"
#include "ConverterLaunch.h"
#include "GameStart.h"
#include "HandlerIds.h"
#include "LuckyDraw.h"
#include "Navigation.h"
#include "Selectors.h"

namespace lobbyhost {

namespace {

// Generic over the family tables, which differ only in entry type; the bounds check is the only
// guard on the index.
template <typename Table, typename Run> void runEntry(const Table& table, gui::HandlerId id, Run run)
{
    const std::size_t index = tableIndexOf(id);
    if (index < table.size())
        run(table[index]);
}

} // namespace

void dispatchHandler(gui::Operations& ops, gui::HandlerId id)
{
    // A high byte outside the enum, such as 0 or 7, matches no case and returns without effect.
    switch (familyOf(id)) {
    case HandlerFamily::Navigation:
        runEntry(navigationTable(), id, [&ops](const NavigationAction& action) { runNavigation(ops, action); });
        return;
    case HandlerFamily::Selector:
        runEntry(selectorTable(), id, [&ops](const SelectorHandler& handler) { runSelector(ops, handler); });
        return;
    case HandlerFamily::Recipe:
        runEntry(gameStartRecipes(), id, [&ops](const GameStartRecipe& recipe) { runGameStart(ops, recipe); });
        return;
    case HandlerFamily::ConverterLaunch:
        runEntry(converterLaunchTable(), id, [&ops](const ConverterLaunchEntry& e) { runConverterLaunch(ops, e); });
        return;
    case HandlerFamily::ArmoryGiftActions:
        // Gift actions are NavigationAction entries, so they reuse the navigation runner with
        // their own table.
        runEntry(armoryGiftActionTable(), id, [&ops](const NavigationAction& action) { runNavigation(ops, action); });
        return;
    case HandlerFamily::LuckyDraw:
        // The lucky draw has no table; index 0 is the only one its binding hands out.
        if (tableIndexOf(id) == 0)
            runLuckyDraw(ops);
        return;
    }
}

void bindHandlers(gui::Catalogue& catalogue)
{
    bindNavigation(catalogue);
    bindSelectors(catalogue);
    bindGameStart(catalogue);
    bindConverterLaunches(catalogue);
    bindArmoryGiftActions(catalogue);
    bindLuckyDraw(catalogue);
}

} // namespace lobbyhost
