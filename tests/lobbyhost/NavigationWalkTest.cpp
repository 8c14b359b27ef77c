// The page navigation walked through the real windows and handlers.
#include <gtest/gtest.h>

#include "Walk.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

using Stack = std::vector<gui::WindowId>;

constexpr gui::WindowId kDialogTransport = 0x520106cd;  // 团队竞技模式 / 运输船, the lobby's dialog
constexpr gui::WindowId kDialogThunder = 0x520106df;    // 团队竞技模式 / 雷霆山庄
constexpr gui::WindowId kDialogOldLab = 0x52010888;     // 幽灵模式 / 地下研究所（旧）
constexpr gui::WindowId kRoomTransport = 0x520100a3;
constexpr gui::WindowId kRoomThunder = 0x52010455;
constexpr gui::WindowId kRoomPersia = 0x5201022e;  // its armory icon switches
constexpr gui::WindowId kRoomWarehouse = 0x520104b9;
constexpr gui::WindowId kRoomLab = 0x52010114;
constexpr gui::WindowId kRoomDesert = 0x520100f8;  // its gift icon is 图形按钮3

// After entering the lobby the welcome window stays loaded beneath it.
const Stack kInLobby{win::kWelcome, win::kLobby};

// Checks the whole loaded list, bottom to top, and that its last window is the active one and the
// program is still running.
void expectTop(Session& s, const Stack& stack)
{
    EXPECT_EQ(s.loadedWindows(), stack);
    EXPECT_EQ(s.activeWindow(), stack.back());
    EXPECT_FALSE(s.ended());
}

// Lobby -> first dialog -> confirm -> its room.
void openFirstRoom(Session& s)
{
    enterLobby(s);
    // 图形按钮19 opens the first create-room dialog at once.
    s.click(win::kLobby, "图形按钮19");
    s.click(kDialogTransport, "图形按钮1");
    // The dialog stays loaded under the room. These walks show that a switch's unload of its own
    // page runs only after the page it loaded has closed.
    expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport, kRoomTransport});
}

TEST(NavigationWalk, ConfirmInTheOldLabDialogOpensTheRoomOfTheSamePair)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮19");
        // Choosing mode 1 from the first dialog opens mode 1's first dialog, 0x52010888, which is
        // the old lab dialog.
        chooseMode(s, kDialogTransport, 1);
        expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport, kDialogOldLab});
        s.click(kDialogOldLab, "图形按钮1");
        // Confirming from the old lab leads to mode 1's room, and both dialogs stay loaded beneath
        // it.
        expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport, kDialogOldLab, kRoomLab});
    });
}

// How a top page is closed by the player.
enum class CloseBy { Button, Escape };

class DialogChain : public ::testing::TestWithParam<CloseBy> {};

// Three dialogs are stacked by one open and two switches. Closing the top one must unwind all of
// them: each switch below then unloads its own dialog, leaving the lobby on top.
TEST_P(DialogChain, CancelOrEscapeAfterSeveralSwitchesReturnsToTheLobby)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮18");
        // Map 1 of the first dialog's mode is the 雷霆山庄 dialog.
        chooseMap(s, kDialogTransport, 1);
        // Mode 1 of that dialog is again the old lab dialog, so the chain ends there.
        chooseMode(s, kDialogThunder, 1);
        expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport, kDialogThunder, kDialogOldLab});
        if (GetParam() == CloseBy::Button)
            s.click(kDialogOldLab, "图形按钮2");
        else
            s.pressKey(kDialogOldLab, kEscape);
        expectTop(s, kInLobby);
    });
}

class RoomChain : public ::testing::TestWithParam<CloseBy> {};

// The maps chosen are 1, 2 and 3 of mode 0: 雷霆山庄, then kRoomPersia, then kRoomWarehouse. The back
// icon is a Switch to the lobby, yet both closing ways must give the same result, with every room
// and the dialog gone.
TEST_P(RoomChain, BackOrEscapeInARoomReachedThroughThreeSwitchesLandsInTheLobby)
{
    walk([](Session& s) {
        openFirstRoom(s);
        chooseMap(s, kRoomTransport, 1);
        chooseMap(s, kRoomThunder, 2);
        chooseMap(s, kRoomPersia, 3);
        expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport, kRoomTransport, kRoomThunder, kRoomPersia,
                      kRoomWarehouse});
        if (GetParam() == CloseBy::Button)
            s.click(kRoomWarehouse, "图形按钮15");
        else
            s.pressKey(kRoomWarehouse, kEscape);
        expectTop(s, kInLobby);
    });
}

// Gives the parameterized instances readable names, such as Closing/DialogChain.RunsAll/Button.
std::string closeByName(const ::testing::TestParamInfo<CloseBy>& p)
{
    return p.param == CloseBy::Button ? "Button" : "Escape";
}

INSTANTIATE_TEST_SUITE_P(Closing, DialogChain, ::testing::Values(CloseBy::Button, CloseBy::Escape), closeByName);
INSTANTIATE_TEST_SUITE_P(Closing, RoomChain, ::testing::Values(CloseBy::Button, CloseBy::Escape), closeByName);

// The room's armory icon, then the armory's back icon (a frozen half second).
struct ArmoryFromRoomCase {
    // Instance name shown by PrintTo and used as the suffix.
    const char* name;
    // The room whose armory icon is clicked.
    gui::WindowId room;
    // The loaded list expected once the armory's delayed close has run.
    Stack afterBack;
};

void PrintTo(const ArmoryFromRoomCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArmoryFromRoom : public ::testing::TestWithParam<ArmoryFromRoomCase> {};

TEST_P(ArmoryFromRoom, ArmoryBackReturnsToTheRoomExceptOnTheSwitchingRoom)
{
    const ArmoryFromRoomCase c = GetParam();
    walk([&c](Session& s) {
        openFirstRoom(s);
        // The only other case, Persia, is map 2 of the first room's mode, so it is reached by one
        // map choice from the transport room.
        if (c.room != kRoomTransport)
            chooseMap(s, kRoomTransport, 2);
        // Copies the list before the click, so the expected list is exactly the current one with
        // the armory on top.
        Stack withArmory = s.loadedWindows();
        withArmory.push_back(win::kArmory);
        s.click(c.room, "图形按钮14");
        expectTop(s, withArmory);

        const auto before = s.now();
        s.click(win::kArmory, "图形按钮15");
        // The armory's back icon waits 500 ms before unloading, so the clock is advanced that far
        // before checking.
        s.advance(500ms);
        EXPECT_GE(s.now() - before, 500ms);
        expectTop(s, c.afterBack);
    });
}

// From the transport room the armory simply closes. Persia switched to the armory, so once the
// armory closes, Persia and then every page the switches passed through unload too, down to the
// lobby.
INSTANTIATE_TEST_SUITE_P(Rooms, ArmoryFromRoom,
                         ::testing::Values(ArmoryFromRoomCase{"Transport",
                                                              kRoomTransport,
                                                              {win::kWelcome, win::kLobby, kDialogTransport,
                                                               kRoomTransport}},
                                           ArmoryFromRoomCase{"Persia", kRoomPersia, {win::kWelcome, win::kLobby}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NavigationWalk, ArmoryBackFreezesTheProgramBeforeClosing)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮14");
        // Time taken before the click, to measure how long the blocking wait holds the walk.
        const auto before = s.now();
        s.click(win::kArmory, "图形按钮15");
        // SleepMs blocks the window thread: by the time the GUI is idle again,
        // the half second has passed and the armory is gone.
        s.advance(0ms);
        EXPECT_GE(s.now() - before, 500ms);
        expectTop(s, kInLobby);
    });
}

// The gift page's armory icon, when an armory is already loaded beneath it, must close the gift
// page rather than stack a second armory.
TEST(NavigationWalk, GiftPageFromTheArmoryReturnsToTheArmoryByItsArmoryIcon)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮14");
        // 图形按钮10 on the armory opens the gift page above it.
        s.click(win::kArmory, "图形按钮10");
        expectTop(s, {win::kWelcome, win::kLobby, win::kArmory, win::kGiftPack});
        s.click(win::kGiftPack, "图形按钮14");
        expectTop(s, {win::kWelcome, win::kLobby, win::kArmory});
    });
}

// Here no armory is loaded below, so the gift page's armory icon puts the armory above the gift
// page. When the armory closes after its half second, the gift page goes too.
TEST(NavigationWalk, GiftPageFromARoomOpensTheArmoryAboveItAndBothCloseBackToTheRoom)
{
    walk([](Session& s) {
        openFirstRoom(s);
        const Stack inRoom = s.loadedWindows();
        s.click(kRoomTransport, "图形按钮2");
        s.click(win::kGiftPack, "图形按钮14");
        Stack deep = inRoom;
        deep.insert(deep.end(), {win::kGiftPack, win::kArmory});
        expectTop(s, deep);
        s.click(win::kArmory, "图形按钮15");
        s.advance(500ms);
        expectTop(s, inRoom);
    });
}

TEST(NavigationWalk, LobbyGiftIconOpensTheGiftPageAndItsBackIconCloses)
{
    walk([](Session& s) {
        enterLobby(s);
        // The lobby's gift icon is 图形按钮2, and the gift page's back icon 图形按钮15 closes it.
        s.click(win::kLobby, "图形按钮2");
        expectTop(s, {win::kWelcome, win::kLobby, win::kGiftPack});
        s.click(win::kGiftPack, "图形按钮15");
        expectTop(s, kInLobby);
    });
}

TEST(NavigationWalk, DesertRoomOpensTheGiftPageByItsOwnGiftIcon)
{
    walk([](Session& s) {
        openFirstRoom(s);
        // Mode 2 of the first room opens mode 2's first room, 0x520100f8, which is the desert
        // room.
        chooseMode(s, kRoomTransport, 2);
        s.click(kRoomDesert, "图形按钮3");
        EXPECT_EQ(s.activeWindow(), win::kGiftPack);
        s.click(win::kGiftPack, "图形按钮15");
        EXPECT_EQ(s.activeWindow(), kRoomDesert);
    });
}

TEST(NavigationWalk, SystemMenuButtons)
{
    walk([](Session& s) {
        enterLobby(s);
        const Stack withMenu{win::kWelcome, win::kLobby, win::kSystemMenu};
        // 图形按钮2 and 图形按钮3 each close the menu, and each is tried from a freshly opened menu.
        for (const char* closing : {"图形按钮2", "图形按钮3"}) {
            s.click(win::kLobby, "图形按钮16");
            expectTop(s, withMenu);
            s.click(win::kSystemMenu, closing);
            expectTop(s, kInLobby);
        }
        s.click(win::kLobby, "图形按钮16");
        // 图形按钮1 opens the exit confirmation above the menu. Its 按钮2 closes only the confirmation,
        // while 按钮1 is the End entry.
        s.click(win::kSystemMenu, "图形按钮1");
        expectTop(s, {win::kWelcome, win::kLobby, win::kSystemMenu, win::kExitConfirm});
        s.click(win::kExitConfirm, "按钮2");
        expectTop(s, withMenu);
    });
}

// Every page with a system-menu icon opens the menu above itself.
struct MenuIconCase {
    // Instance name, as printed by PrintTo.
    const char* name;
    // The page that must be on top before the icon is clicked.
    gui::WindowId page;
    // That page's system-menu icon: 图形按钮1 on the welcome window, 图形按钮16 elsewhere.
    const char* icon;
};

void PrintTo(const MenuIconCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemMenuIcon : public ::testing::TestWithParam<MenuIconCase> {};

TEST_P(SystemMenuIcon, OpensTheMenuAboveThePageAndClosesBackToIt)
{
    const gui::WindowId page = GetParam().page;
    const char* icon = GetParam().icon;
    walk([page, icon](Session& s) {
        // Every page except the welcome window is reached from the lobby.
        if (page != win::kWelcome)
            enterLobby(s);
        if (page == win::kArmory)
            s.click(win::kLobby, "图形按钮14");
        if (page == win::kGiftPack)
            s.click(win::kLobby, "图形按钮2");
        // 图形按钮17 opens the first dialog, and confirming switches to the transport room.
        if (page == kRoomTransport) {
            s.click(win::kLobby, "图形按钮17");
            s.click(kDialogTransport, "图形按钮1");
        }
        Stack stack = s.loadedWindows();
        // Stops this walk if the setup did not leave the wanted page on top, since the click below
        // would then go to the wrong window.
        ASSERT_EQ(stack.back(), page);
        s.click(page, icon);
        stack.push_back(win::kSystemMenu);
        expectTop(s, stack);
        // Escape on the menu must close only the menu and leave the page below it active.
        s.pressKey(win::kSystemMenu, kEscape);
        stack.pop_back();
        expectTop(s, stack);
    });
}

INSTANTIATE_TEST_SUITE_P(Pages, SystemMenuIcon,
                         ::testing::Values(MenuIconCase{"Welcome", win::kWelcome, "图形按钮1"},
                                           MenuIconCase{"Lobby", win::kLobby, "图形按钮16"},
                                           MenuIconCase{"Armory", win::kArmory, "图形按钮16"},
                                           MenuIconCase{"GiftPack", win::kGiftPack, "图形按钮16"},
                                           MenuIconCase{"Room", kRoomTransport, "图形按钮16"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NavigationWalk, LobbyNoticeOpensAndItsOkCloses)
{
    walk([](Session& s) {
        enterLobby(s);
        // 图形按钮20 on the lobby opens the lobby notice without delay.
        s.click(win::kLobby, "图形按钮20");
        expectTop(s, {win::kWelcome, win::kLobby, win::kLobbyNotice});
        s.click(win::kLobbyNotice, "图形按钮1");
        expectTop(s, kInLobby);
    });
}

TEST(NavigationWalk, EnterServerOpensTheNoticeAfterHalfASecondDuringWhichTheWelcomeWindowReacts)
{
    walk([](Session& s) {
        s.click(win::kWelcome, "图形按钮3");
        // One millisecond short of the delay, nothing is loaded and the welcome window is still
        // active.
        s.advance(499ms);
        EXPECT_FALSE(s.isLoaded(win::kWelcomeNotice));
        EXPECT_EQ(s.activeWindow(), win::kWelcome);

        // Still inside the delay: the close icon opens the system menu at once,
        // and the delayed handler waits for the menu's chain to end.
        s.click(win::kWelcome, "图形按钮1");
        expectTop(s, {win::kWelcome, win::kSystemMenu});
        // 1.5 s have now passed since the click, well over the 500 ms delay, but the notice still
        // waits while the menu is open.
        s.advance(1000ms);
        EXPECT_FALSE(s.isLoaded(win::kWelcomeNotice));
        // Closing the menu lets the waiting handler load the notice without any further wait.
        s.click(win::kSystemMenu, "图形按钮3");
        expectTop(s, {win::kWelcome, win::kWelcomeNotice});

        s.click(win::kWelcomeNotice, "图形按钮1");
        // The notice's OK leaves only the welcome window loaded.
        expectTop(s, {win::kWelcome});
    });
}

TEST(NavigationWalk, EnterServerWithoutInterruptionShowsTheNoticeAt500ms)
{
    walk([](Session& s) {
        s.click(win::kWelcome, "图形按钮3");
        // At 499 ms the notice is not yet loaded. After 2 ms more (501 ms in all) it is.
        s.advance(499ms);
        expectTop(s, {win::kWelcome});
        s.advance(2ms);
        expectTop(s, {win::kWelcome, win::kWelcomeNotice});
    });
}

TEST(NavigationWalk, RefreshButtonAndArtOfTheWelcomeWindowDoNothing)
{
    walk([](Session& s) {
        // None of these three controls has a navigation entry, so nothing opens even after a full
        // second.
        s.click(win::kWelcome, "图形按钮2");
        s.click(win::kWelcome, "图片框1");
        s.click(win::kWelcome, "透明标签18");
        s.advance(1000ms);
        expectTop(s, {win::kWelcome});
    });
}

TEST(NavigationWalk, SecondClickOnTheRoomRowWithinTheDelayOpensTheFirstDialogTwiceInARow)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮1");
        // The first click's delay runs from 0 to 500 ms. The second click, at 100 ms, delays until
        // 600 ms.
        s.advance(100ms);
        s.click(win::kLobby, "图形按钮1");  // runs inside the first click's delay
        s.advance(450ms);
        // The first delay is over, but its handler waits under the second one.
        expectTop(s, kInLobby);
        // At 601 ms the second delay has ended and its handler opens the dialog.
        s.advance(51ms);
        const Stack withDialog{win::kWelcome, win::kLobby, kDialogTransport};
        expectTop(s, withDialog);
        // Closing the dialog lets the first handler go on: it opens the dialog
        // again at once.
        s.click(kDialogTransport, "图形按钮2");
        expectTop(s, withDialog);
        s.click(kDialogTransport, "图形按钮2");
        expectTop(s, kInLobby);
    });
}

// Both clicks of the double click start a delayed open, so the dialog appears twice, each time 500
// ms after it is asked for.
TEST(NavigationWalk, DoubleClickOnTheRoomRowOpensTheFirstDialogTwice)
{
    walk([](Session& s) {
        enterLobby(s);
        s.doubleClick(win::kLobby, "图形按钮1");
        // 图形按钮1 opens after a delay, so nothing is loaded straight after the double click.
        EXPECT_FALSE(s.isLoaded(kDialogTransport));
        const Stack withDialog{win::kWelcome, win::kLobby, kDialogTransport};
        for (int round = 0; round < 2; ++round) {
            // Each round advances past one delay and then cancels the dialog, which lets the other
            // handler's open go ahead.
            s.advance(501ms);
            expectTop(s, withDialog);
            s.click(kDialogTransport, "图形按钮2");
        }
        // A further second shows that no third dialog follows.
        s.advance(1000ms);
        expectTop(s, kInLobby);
    });
}

TEST(NavigationWalk, CreateQuickJoinAndEnterButtonsOpenTheFirstDialog)
{
    walk([](Session& s) {
        enterLobby(s);
        // Unlike 图形按钮1, these three buttons open the dialog at once. Escape closes it each time
        // before the next button is tried.
        for (const char* button : {"图形按钮17", "图形按钮18", "图形按钮19"}) {
            s.click(win::kLobby, button);
            expectTop(s, {win::kWelcome, win::kLobby, kDialogTransport});
            s.pressKey(kDialogTransport, kEscape);
            expectTop(s, kInLobby);
        }
    });
}

} // namespace
} // namespace lobbyhost::testing
