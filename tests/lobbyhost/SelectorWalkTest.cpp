// The mode and map boxes of the room pages and create-room dialogs, chosen
// through the real combo boxes as a player chooses.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <sstream>

#include "Walk.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

using Stack = std::vector<gui::WindowId>;

const Stack kInLobby{win::kWelcome, win::kLobby};

// The item a closed box shows.
std::string shown(Session& s, gui::WindowId page, const char* combo)
{
    const int index = std::get<int>(s.property(page, combo, gui::prop::kCurrentSelection));
    const auto items = s.comboItems(page, combo);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : "<none>";
}

void expectShowsItsOwnPair(Session& s, gui::WindowId page)
{
    const auto pair = pairOf(page).value();
    EXPECT_EQ(shown(s, page, "组合框1"), modeNames()[static_cast<std::size_t>(pair.mode)]);
    EXPECT_EQ(shown(s, page, "组合框2"), mapNames(pair.mode, pair.kind)[static_cast<std::size_t>(pair.map)]);
}

// Lobby to the page of the pair: a dialog or a room.
void open(Session& s, PageKind kind, int mode, int map)
{
    enterLobby(s);
    if (kind == PageKind::CreateRoomDialog)
        openDialog(s, mode, map);
    else
        openRoom(s, mode, map);
}

gui::WindowId pageOf(PageKind kind, int mode, int map)
{
    return (kind == PageKind::RoomPage ? roomPageOf(mode, map) : dialogOf(mode, map)).value();
}

struct Choice {
    const char* name;
    PageKind kind;
    int mode;
    int map;
    const char* combo;  // 组合框1: mode, 组合框2: map
    int item;
    gui::WindowId opens;  // 0: nothing happens
};

void PrintTo(const Choice& c, std::ostream* os)
{
    *os << c.name;
}

class SelectorChoice : public ::testing::TestWithParam<Choice> {};

// The choosing page stays beneath the page it opened, disabled; choosing
// what the box already shows does nothing at all.
TEST_P(SelectorChoice, OpensThePageOfTheChosenPairAbove)
{
    const Choice& c = GetParam();
    walk([&c](Session& s) {
        open(s, c.kind, c.mode, c.map);
        const gui::WindowId page = pageOf(c.kind, c.mode, c.map);
        Stack stack = s.loadedWindows();
        s.chooseItem(page, c.combo, c.item);
        if (c.opens == 0) {
            EXPECT_EQ(s.loadedWindows(), stack);
            EXPECT_EQ(s.activeWindow(), page);
            expectShowsItsOwnPair(s, page);
            return;
        }
        stack.push_back(c.opens);
        EXPECT_EQ(s.loadedWindows(), stack);
        EXPECT_EQ(s.activeWindow(), c.opens);
        EXPECT_FALSE(s.isEnabled(page));
        expectShowsItsOwnPair(s, c.opens);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SelectorChoice,
    ::testing::Values(
        Choice{"RoomOwnMode", PageKind::RoomPage, 0, 0, "组合框1", 0, 0},
        Choice{"RoomOwnMap", PageKind::RoomPage, 0, 0, "组合框2", 0, 0},
        Choice{"DialogOwnMode", PageKind::CreateRoomDialog, 0, 0, "组合框1", 0, 0},
        Choice{"DialogOwnMap", PageKind::CreateRoomDialog, 1, 1, "组合框2", 1, 0},
        Choice{"ChallengeRoomsOnlyMap", PageKind::RoomPage, 7, 0, "组合框2", 0, 0},
        Choice{"ChallengeDialogsOnlyMap", PageKind::CreateRoomDialog, 7, 0, "组合框2", 0, 0},
        // A mode choice opens the first map of that mode, not the current map.
        Choice{"RoomModeOpensItsFirstMap", PageKind::RoomPage, 0, 10, "组合框1", 5, 0x520100df},
        Choice{"DialogModeOpensItsFirstMap", PageKind::CreateRoomDialog, 0, 10, "组合框1", 5, 0x520109ad},
        Choice{"RoomMap", PageKind::RoomPage, 1, 0, "组合框2", 1, 0x52010692},
        Choice{"DialogMap", PageKind::CreateRoomDialog, 5, 2, "组合框2", 4, 0x520109ea},
        // 生化角斗场 is reached from every room of 救世主模式.
        Choice{"ArenaFromTheFirstSaviourRoom", PageKind::RoomPage, 6, 0, "组合框2", 6, 0x520103f1},
        Choice{"ArenaFromAnotherSaviourRoom", PageKind::RoomPage, 6, 3, "组合框2", 6, 0x520103f1},
        Choice{"SaviourFromTheLobbysDialog", PageKind::CreateRoomDialog, 0, 0, "组合框1", 6, 0x52010a53},
        // The later dialogs of a mode switch modes like its first.
        Choice{"ModeFromTheNewLabDialog", PageKind::CreateRoomDialog, 1, 1, "组合框1", 2, 0x520108b0},
        Choice{"ModeFromASaviourDialog", PageKind::CreateRoomDialog, 6, 4, "组合框1", 3, 0x5201093e}),
    [](const auto& p) { return std::string(p.param.name); });

// A dialog offers the maps that have a dialog: 救世主模式 lists six, without
// 生化角斗场, so no choice in a dialog opens a room.
TEST(SelectorWalk, SaviourDialogsListSixMapsAndOpenOnlyDialogs)
{
    walk([](Session& s) {
        enterLobby(s);
        openDialog(s, 6, 0);
        const gui::WindowId dialog = *dialogOf(6, 0);
        EXPECT_EQ(s.comboItems(dialog, "组合框2"),
                  (std::vector<std::string>{"13号地区", "死亡中心", "生化金字塔", "生化港口", "研发基地", "名胜古迹"}));
        EXPECT_THROW(chooseMap(s, dialog, 6), gui::testing::DriverError);
        chooseMap(s, dialog, 5);
        EXPECT_EQ(s.activeWindow(), *dialogOf(6, 5));
        EXPECT_FALSE(s.isLoaded(0x520103f1));
    });
}

struct Chain {
    const char* name;
    PageKind kind;
    const char* combo;
    int item;  // from (0, 0)
};

void PrintTo(const Chain& c, std::ostream* os)
{
    *os << c.name;
}

class OneSwitch : public ::testing::TestWithParam<Chain> {};

TEST_P(OneSwitch, EscapeOnTheNewPageClosesBoth)
{
    const Chain& c = GetParam();
    walk([&c](Session& s) {
        open(s, c.kind, 0, 0);
        const gui::WindowId first = pageOf(c.kind, 0, 0);
        s.chooseItem(first, c.combo, c.item);
        const gui::WindowId second = s.activeWindow();
        ASSERT_NE(second, first);
        s.pressKey(second, kEscape);
        EXPECT_EQ(s.loadedWindows(), kInLobby);
        EXPECT_EQ(s.activeWindow(), win::kLobby);
    });
}

// The first page is only brought to the front: the second closes, then the
// first, and the chain unwinds to the lobby.
TEST_P(OneSwitch, ChoosingThePreviousPagesItemClosesBoth)
{
    const Chain& c = GetParam();
    walk([&c](Session& s) {
        open(s, c.kind, 0, 0);
        const gui::WindowId first = pageOf(c.kind, 0, 0);
        s.chooseItem(first, c.combo, c.item);
        const gui::WindowId second = s.activeWindow();
        ASSERT_NE(second, first);
        s.chooseItem(second, c.combo, 0);
        EXPECT_EQ(s.loadedWindows(), kInLobby);
        EXPECT_EQ(s.activeWindow(), win::kLobby);
    });
}

INSTANTIATE_TEST_SUITE_P(Chains, OneSwitch,
                         ::testing::Values(Chain{"DialogMap", PageKind::CreateRoomDialog, "组合框2", 1},
                                           Chain{"DialogMode", PageKind::CreateRoomDialog, "组合框1", 3},
                                           Chain{"RoomMap", PageKind::RoomPage, "组合框2", 7},
                                           Chain{"RoomMode", PageKind::RoomPage, "组合框1", 5}),
                         [](const auto& p) { return std::string(p.param.name); });

// A change of the closed box from the keyboard is a choice like any other:
// the box never shows a pair that the page does not stand for.
TEST(SelectorWalk, ArrowKeysInTheClosedBoxChooseTheNextItem)
{
    walk([](Session& s) {
        enterLobby(s);
        openRoom(s, 0, 0);
        const gui::WindowId room = *roomPageOf(0, 0);
        s.typeText(room, "组合框2", "");  // focus only
        s.pressKey(room, Qt::Key_Up);     // already the first map: no change, no choice
        EXPECT_EQ(s.activeWindow(), room);
        s.pressKey(room, Qt::Key_Down);
        const gui::WindowId next = *roomPageOf(0, 1);
        EXPECT_EQ(s.activeWindow(), next);
        expectShowsItsOwnPair(s, next);
        EXPECT_TRUE(s.isLoaded(room));
    });
}

// Every room of a chain of choices stays loaded beneath the top one until
// the chain unwinds; the back icon of the deepest closes them all.
TEST(SelectorWalk, ChainThroughEveryModeUnwindsFromTheLastRoom)
{
    walk([](Session& s) {
        enterLobby(s);
        openRoom(s, 0, 0);
        Stack stack = s.loadedWindows();
        for (int mode = 1; mode < 8; ++mode) {
            chooseMode(s, stack.back(), mode);
            stack.push_back(*roomPageOf(mode, 0));
            ASSERT_EQ(s.loadedWindows(), stack);
        }
        s.click(stack.back(), "图形按钮15");
        EXPECT_EQ(s.loadedWindows(), kInLobby);
    });
}

} // namespace
} // namespace lobbyhost::testing
