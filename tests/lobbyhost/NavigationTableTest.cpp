// The navigation table as data, and the exact operations of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "RecordingOperations.h"
#include "lobbyhost/catalogue/Catalogue.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"
#include "lobbyhost/handlers/Dispatch.h"
#include "lobbyhost/handlers/HandlerIds.h"
#include "lobbyhost/handlers/Navigation.h"

namespace lobbyhost {
namespace {

using K = NavigationKind;
using testing::Call;
using testing::RecordingOperations;

// Collects, in table order, the entries whose own window is the given one. The tests compare the
// size of the result with the number of buttons a page must carry, so an extra or missing entry
// shows up as a wrong count.
std::vector<NavigationAction> actionsOf(gui::WindowId window)
{
    std::vector<NavigationAction> found;
    std::ranges::copy_if(navigationTable(), std::back_inserter(found),
                         [window](const NavigationAction& a) { return a.window == window; });
    return found;
}

// Returns the first entry matching both the window and the control name, or nullptr when the table
// has no such pair.
const NavigationAction* find(gui::WindowId window, std::string_view control)
{
    const auto table = navigationTable();
    auto it = std::ranges::find_if(table, [&](const auto& a) { return a.window == window && a.control == control; });
    return it == table.end() ? nullptr : &*it;
}

// The six per-kind counts add up to the total (125 + 80 + 43 + 2 + 1 + 1 = 252). An entry of any
// other kind would therefore leave one of these counts short.
TEST(NavigationTable, HasTheCountOfEveryKind)
{
    // operator[] starts an unseen kind at zero, so a kind with no entries reads as 0 in the checks
    // below instead of failing a lookup.
    std::map<K, int> counts;
    for (const auto& action : navigationTable())
        ++counts[action.kind];
    EXPECT_EQ(navigationTable().size(), 252u);
    EXPECT_EQ(counts[K::Open], 125);
    EXPECT_EQ(counts[K::Switch], 80);
    EXPECT_EQ(counts[K::Close], 43);
    EXPECT_EQ(counts[K::DelayedOpen], 2);
    EXPECT_EQ(counts[K::DelayedClose], 1);
    EXPECT_EQ(counts[K::End], 1);
}

TEST(NavigationTable, NamesEachButtonOnceWithATargetOnlyWhereTheKindLoads)
{
    // A false second member from insert means the same window and control pair appears twice in
    // the table.
    std::set<std::pair<gui::WindowId, std::string_view>> buttons;
    for (const auto& a : navigationTable()) {
        EXPECT_TRUE(buttons.insert({a.window, a.control}).second) << std::hex << a.window << " " << a.control;
        // Only Open, Switch and DelayedOpen load a page, so only they may carry a nonzero target.
        // Close, DelayedClose and End must keep target 0.
        const bool loads = a.kind == K::Open || a.kind == K::Switch || a.kind == K::DelayedOpen;
        EXPECT_EQ(a.target != 0, loads) << std::hex << a.window << " " << a.control;
        // The two delayed kinds wait exactly 500 ms and all others 0. For example, DelayedClose
        // has target 0 but delay 500.
        const bool waits = a.kind == K::DelayedOpen || a.kind == K::DelayedClose;
        EXPECT_EQ(a.delayMs, waits ? 500 : 0) << std::hex << a.window << " " << a.control;
    }
}

TEST(NavigationTable, LobbyCreateRoomButtonsOpenTheDialogOfTheFirstPair)
{
    // Mode 0, map 0 gives the first create-room dialog. All four lobby buttons below must open
    // that same window.
    ASSERT_EQ(dialogOf(0, 0), std::optional<gui::WindowId>(win::kFirstCreateRoomDialog));
    for (const char* button : {"图形按钮1", "图形按钮17", "图形按钮18", "图形按钮19"}) {
        const auto* action = find(win::kLobby, button);
        ASSERT_NE(action, nullptr) << button;
        EXPECT_EQ(action->target, win::kFirstCreateRoomDialog) << button;
    }
}

TEST(NavigationTable, EveryDialogConfirmsToTheRoomOfItsOwnPairAndCancelsByClosing)
{
    int dialogs = 0;
    for (const RoomRow& row : roomRows()) {
        // A row with dialog 0 has a room page but no create-room dialog, so it is skipped here.
        if (row.dialog == 0)
            continue;
        ++dialogs;
        const auto actions = actionsOf(row.dialog);
        // Exactly two entries per dialog: any other button bound on a dialog would fail here.
        ASSERT_EQ(actions.size(), 2u) << std::hex << row.dialog;
        const auto* confirm = find(row.dialog, "图形按钮1");
        const auto* cancel = find(row.dialog, "图形按钮2");
        ASSERT_TRUE(confirm && cancel) << std::hex << row.dialog;
        EXPECT_EQ(confirm->kind, K::Switch);
        // The confirm button must switch to the room of the same mode and map as the dialog's own
        // row.
        EXPECT_EQ(confirm->target, roomPageOf(row.mode, row.map));
        EXPECT_EQ(cancel->kind, K::Close);
    }
    // 37 dialogs against the 38 rooms counted below: one row has no dialog.
    EXPECT_EQ(dialogs, 37);
    // The old and new underground-lab dialogs both lead to rooms of mode 1.
    EXPECT_EQ(find(0x52010888, "图形按钮1")->target, 0x52010114u);
}

TEST(NavigationTable, EveryRoomCarriesTheTopBarWithItsTwoExceptions)
{
    int rooms = 0;
    for (const RoomRow& row : roomRows()) {
        ++rooms;
        const gui::WindowId page = row.roomPage;
        // Four entries per room page: armory, gift, system menu and back, and no others.
        EXPECT_EQ(actionsOf(page).size(), 4u) << std::hex << page;
        const auto* armory = find(page, "图形按钮14");
        // Page 0x520100f8 carries its gift icon as 图形按钮3, while every other room uses 图形按钮2.
        const auto* gift = find(page, page == 0x520100f8 ? "图形按钮3" : "图形按钮2");
        const auto* menu = find(page, "图形按钮16");
        const auto* back = find(page, "图形按钮15");
        ASSERT_TRUE(armory && gift && menu && back) << std::hex << page;
        // Only page 0x5201022e switches to the armory. Every other room opens the armory above
        // itself.
        EXPECT_EQ(armory->kind, page == 0x5201022e ? K::Switch : K::Open) << std::hex << page;
        EXPECT_EQ(armory->target, win::kArmory);
        EXPECT_EQ(gift->kind, K::Open);
        EXPECT_EQ(gift->target, win::kGiftPack);
        EXPECT_EQ(menu->kind, K::Open);
        EXPECT_EQ(menu->target, win::kSystemMenu);
        EXPECT_EQ(back->kind, K::Switch);
        EXPECT_EQ(back->target, win::kLobby);
    }
    // One row per room page, so 38 rows give 38 rooms.
    EXPECT_EQ(rooms, 38);
}

// Each kind's operations, in order, with the own window and the target as
// stored pairs (window id and unit id).
struct KindCase {
    // Test name, printed by PrintTo below and used as the instance suffix.
    const char* name;
    // The entry under test: own window, control, kind, then target and delay where given.
    NavigationAction action;
    // The exact calls runNavigation must record, in order.
    std::vector<Call> expected;
};

// Makes gtest show the case by its name instead of dumping the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(NavigationKinds, RunTheirOperationsInOrder)
{
    RecordingOperations ops;
    // Runs one entry straight against the recorder, with no catalogue or binding involved.
    runNavigation(ops, GetParam().action);
    EXPECT_EQ(ops.calls, GetParam().expected);
}

// The same room and dialog ids that the walk tests call kRoomTransport and kDialogTransport.
constexpr gui::WindowId kRoom = 0x520100a3;
constexpr gui::WindowId kDialog = 0x520106cd;

// Open loads modally with no owner. Switch loads its target first and only then unloads its own
// window. Close only unloads. DelayedOpen calls DelayMs before loading, while DelayedClose calls
// SleepMs before unloading. End calls EndProgram with code 0. The literal unit ids must equal
// unitIdOf for the same windows; the dispatch test below checks this for the lobby notice.
INSTANTIATE_TEST_SUITE_P(
    AllSix, NavigationKinds,
    ::testing::Values(
        KindCase{"Open",
                 {win::kLobby, "图形按钮20", K::Open, win::kLobbyNotice},
                 {{"LoadWindow", win::kLobbyNotice, 0x060100d5, true}}},
        KindCase{"Switch",
                 {kDialog, "图形按钮1", K::Switch, kRoom},
                 {{"LoadWindow", kRoom, unitIdOf(kRoom), true}, {"UnloadWindow", kDialog, unitIdOf(kDialog)}}},
        KindCase{"Close", {win::kSystemMenu, "图形按钮3", K::Close}, {{"UnloadWindow", win::kSystemMenu, 0x0601001f}}},
        KindCase{"DelayedOpen",
                 {win::kWelcome, "图形按钮3", K::DelayedOpen, win::kWelcomeNotice, 500},
                 {{"DelayMs", 500}, {"LoadWindow", win::kWelcomeNotice, 0x06010028, true}}},
        KindCase{"DelayedClose",
                 {win::kArmory, "图形按钮15", K::DelayedClose, 0, 500},
                 {{"SleepMs", 500}, {"UnloadWindow", win::kArmory, 0x0601008d}}},
        KindCase{"End", {win::kExitConfirm, "按钮1", K::End}, {{"EndProgram", 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavigationDispatch, RunsTheEntryThatTheBindingNames)
{
    // bindHandlers attaches the handler ids to the controls of this copy of the stored catalogue.
    gui::Catalogue catalogue = storedCatalogue();
    bindHandlers(catalogue);
    const auto* control = catalogue.find(win::kLobby)->findControl("图形按钮20");
    // 图形按钮20 on the lobby must have exactly one binding, and it must be on click.
    ASSERT_EQ(control->events.size(), 1u);
    EXPECT_EQ(control->events[0].event, gui::event::kClicked);

    RecordingOperations ops;
    // Dispatching the bound id must run the lobby notice's Open entry, giving the same call as the
    // Open case above.
    dispatchHandler(ops, control->events[0].handler);
    EXPECT_EQ(ops.calls, (std::vector<Call>{{"LoadWindow", win::kLobbyNotice, unitIdOf(win::kLobbyNotice), true}}));

    // Ids that name no entry are ignored.
    dispatchHandler(ops, handlerId(HandlerFamily::Navigation, navigationTable().size()));
    dispatchHandler(ops, 0);
    EXPECT_EQ(ops.calls.size(), 1u);
}

TEST(NavigationBinding, BindsAllEntriesToDistinctControlsOfTheStoredWindows)
{
    gui::Catalogue catalogue = storedCatalogue();
    // Only navigation is bound here, so every binding found must be a click.
    bindNavigation(catalogue);
    std::set<gui::HandlerId> bound;
    for (const auto& window : catalogue.windows)
        for (const auto& control : window.controls)
            for (const auto& binding : control.events) {
                EXPECT_EQ(binding.event, gui::event::kClicked);
                EXPECT_TRUE(bound.insert(binding.handler).second);
            }
    // Unique ids equal in number to the table's entries mean that every entry was bound, and bound
    // only once.
    EXPECT_EQ(bound.size(), navigationTable().size());
}

TEST(NavigationBinding, RefusesACatalogueThatLacksAButton)
{
    gui::Catalogue catalogue = storedCatalogue();
    // Finds the lobby by projecting each window onto its id. The lobby must exist in the stored
    // catalogue.
    auto& lobby = *std::ranges::find(catalogue.windows, win::kLobby, &gui::WindowDefinition::id);
    // Removes a button that a lobby entry names, so binding cannot find it.
    std::erase_if(lobby.controls, [](const auto& c) { return c.name == "图形按钮15"; });
    EXPECT_THROW(bindNavigation(catalogue), std::logic_error);
}

TEST(NavigationBinding, RefusesToBindAButtonTwice)
{
    gui::Catalogue catalogue = storedCatalogue();
    // After one full bind every button already has its handler, so binding again must throw rather
    // than add a second one.
    bindNavigation(catalogue);
    EXPECT_THROW(bindNavigation(catalogue), std::logic_error);
}

} // namespace
} // namespace lobbyhost
