/*
 * Builds the stored catalogue in one pass: the twelve single windows in a fixed order, then
 * whatever appendRoomWindows adds after them, with the welcome window as the start.
 */
#include "Catalogue.h"

#include "Ids.h"
#include "RoomTable.h"
#include "SingleWindows.h"
#include "Windows.h"

namespace lobbyhost {

gui::Catalogue storedCatalogue()
{
    gui::Catalogue catalogue;
    catalogue.windows = {
        welcomeWindow(), systemMenu(),    welcomeNotice(),     lobbyWindow(),    lobbyNotice(),     armoryWindow(),
        armoryPage2(),   converterMenu(), convertDoneNotice(), giftPackWindow(), luckyDrawWindow(), exitConfirm(),
    };
    appendRoomWindows(catalogue.windows);
    catalogue.startWindow = refOf(win::kWelcome);
    return catalogue;
}

} // namespace lobbyhost
