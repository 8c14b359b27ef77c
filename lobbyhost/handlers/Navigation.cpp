#include "Navigation.h"

#include <array>
#include <vector>

#include "Binding.h"
#include "HandlerIds.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost {

namespace {

using K = NavigationKind;

// A delayed open waits while still reacting to clicks; the armory's delayed
// close freezes the program for the same time.
constexpr int kPauseMs = 500;

constexpr std::array kSingleWindowActions{
    // The welcome window: the server row enters the lobby and, once the lobby
    // is gone, closes the welcome window, which ends the program.
    NavigationAction{win::kWelcome, "图形按钮4", K::Switch, win::kLobby},
    NavigationAction{win::kWelcome, "图形按钮3", K::DelayedOpen, win::kWelcomeNotice, kPauseMs},
    NavigationAction{win::kWelcome, "图形按钮1", K::Open, win::kSystemMenu},
    NavigationAction{win::kWelcomeNotice, "图形按钮1", K::Close},

    // The lobby. Its back icon finds the welcome window already open below it.
    NavigationAction{win::kLobby, "图形按钮1", K::DelayedOpen, win::kFirstCreateRoomDialog, kPauseMs},
    NavigationAction{win::kLobby, "图形按钮17", K::Open, win::kFirstCreateRoomDialog},
    NavigationAction{win::kLobby, "图形按钮18", K::Open, win::kFirstCreateRoomDialog},
    NavigationAction{win::kLobby, "图形按钮19", K::Open, win::kFirstCreateRoomDialog},
    NavigationAction{win::kLobby, "图形按钮20", K::Open, win::kLobbyNotice},
    NavigationAction{win::kLobby, "图形按钮14", K::Open, win::kArmory},
    NavigationAction{win::kLobby, "图形按钮2", K::Open, win::kGiftPack},
    NavigationAction{win::kLobby, "图形按钮16", K::Open, win::kSystemMenu},
    NavigationAction{win::kLobby, "图形按钮15", K::Switch, win::kWelcome},
    NavigationAction{win::kLobbyNotice, "图形按钮1", K::Close},

    // The armory pages and the gift page. Switching to the armory returns to
    // it when it lies below; otherwise it opens above the switching page.
    NavigationAction{win::kArmory, "图形按钮10", K::Open, win::kGiftPack},
    NavigationAction{win::kArmory, "图形按钮16", K::Open, win::kSystemMenu},
    NavigationAction{win::kArmory, "图形按钮15", K::DelayedClose, 0, kPauseMs},
    NavigationAction{win::kArmoryPage2, "图形按钮14", K::Switch, win::kArmory},
    NavigationAction{win::kGiftPack, "图形按钮14", K::Switch, win::kArmory},
    NavigationAction{win::kGiftPack, "图形按钮16", K::Open, win::kSystemMenu},
    NavigationAction{win::kGiftPack, "图形按钮15", K::Close},

    // The system menu and the exit confirmation.
    NavigationAction{win::kSystemMenu, "图形按钮1", K::Open, win::kExitConfirm},
    NavigationAction{win::kSystemMenu, "图形按钮2", K::Close},
    NavigationAction{win::kSystemMenu, "图形按钮3", K::Close},
    NavigationAction{win::kExitConfirm, "按钮1", K::End},
    NavigationAction{win::kExitConfirm, "按钮2", K::Close},
};

// The two room pages whose top bar differs from the rule.
constexpr gui::WindowId kRoomWithArmorySwitch = 0x5201022e;  // armory icon switches instead of opening
constexpr gui::WindowId kRoomWithGiftIcon3 = 0x520100f8;     // gift icon is 图形按钮3, not 图形按钮2

void appendRoomPageActions(std::vector<NavigationAction>& table, gui::WindowId page)
{
    table.push_back({page, "图形按钮14", page == kRoomWithArmorySwitch ? K::Switch : K::Open, win::kArmory});
    table.push_back({page, page == kRoomWithGiftIcon3 ? "图形按钮3" : "图形按钮2", K::Open, win::kGiftPack});
    table.push_back({page, "图形按钮16", K::Open, win::kSystemMenu});
    // Back: the lobby lies below every room, so the whole chain unwinds to it.
    table.push_back({page, "图形按钮15", K::Switch, win::kLobby});
}

void appendDialogActions(std::vector<NavigationAction>& table, const RoomRow& row)
{
    table.push_back({row.dialog, "图形按钮1", K::Switch, row.roomPage});  // confirm: the room of the same pair
    table.push_back({row.dialog, "图形按钮2", K::Close});                 // cancel
}

std::vector<NavigationAction> buildTable()
{
    std::vector<NavigationAction> table(kSingleWindowActions.begin(), kSingleWindowActions.end());
    for (const RoomRow& row : roomRows()) {
        appendRoomPageActions(table, row.roomPage);
        if (row.dialog != 0)
            appendDialogActions(table, row);
    }
    return table;
}

} // namespace

std::span<const NavigationAction> navigationTable()
{
    static const std::vector<NavigationAction> table = buildTable();
    return table;
}

void runNavigation(gui::Operations& ops, const NavigationAction& action)
{
    const gui::WindowRef own = refOf(action.window);
    const gui::WindowRef target = refOf(action.target);
    switch (action.kind) {
    case K::Open:
        ops.LoadWindow(target, std::nullopt, true);
        break;
    case K::Switch:
        ops.LoadWindow(target, std::nullopt, true);
        ops.UnloadWindow(own);
        break;
    case K::Close:
        ops.UnloadWindow(own);
        break;
    case K::DelayedOpen:
        ops.DelayMs(action.delayMs);
        ops.LoadWindow(target, std::nullopt, true);
        break;
    case K::DelayedClose:
        ops.SleepMs(action.delayMs);
        ops.UnloadWindow(own);
        break;
    case K::FrozenOpen:
        ops.SleepMs(action.delayMs);
        ops.LoadWindow(target, std::nullopt, true);
        break;
    case K::End:
        ops.EndProgram(0);
        break;
    }
}

void bindNavigation(gui::Catalogue& catalogue)
{
    const auto table = navigationTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        bindClicked(catalogue, table[i].window, table[i].control, handlerId(HandlerFamily::Navigation, i));
}

} // namespace lobbyhost
