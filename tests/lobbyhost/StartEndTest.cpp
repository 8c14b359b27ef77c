// How lobbyhost starts, plays its welcome music and ends.
#include <gtest/gtest.h>

#include "Walk.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

// The dialog that the lobby's 图形按钮19 opens, and the dialog that choosing map 1 in it leads to.
constexpr gui::WindowId kDialogTransport = 0x520106cd;
constexpr gui::WindowId kDialogThunder = 0x520106df;
// The page that kDialogThunder's 图形按钮1 opens.
constexpr gui::WindowId kRoomThunder = 0x52010455;

// At start only the welcome window is loaded, active and enabled. The long advance then checks
// that the music is still going after its own length has passed.
TEST(StartEnd, StartsWithTheWelcomeWindowNotModalAndItsMusicLooping)
{
    walk([](Session& s) {
        EXPECT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome}));
        EXPECT_EQ(s.activeWindow(), win::kWelcome);
        EXPECT_TRUE(s.isEnabled(win::kWelcome));
        EXPECT_TRUE(s.soundPlaying());
        // 60 s is 2 × 28.4 s = 56.8 s plus 3.2 s, so music that played only once would already
        // have stopped.
        s.advance(60s);  // more than two rounds of the 28.4 s music
        EXPECT_TRUE(s.soundPlaying());
    });
}

// Lobby, dialog and the confirmed page stack over the welcome window without stopping its music.
TEST(StartEnd, MusicKeepsPlayingThroughThePages)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮19");
        s.click(kDialogTransport, "图形按钮1");
        // One page further, from the page that the dialog's 图形按钮1 opened.
        s.click(0x520100a3, "图形按钮14");
        EXPECT_TRUE(s.soundPlaying());
        // The welcome window stays loaded but disabled while pages sit above it.
        EXPECT_FALSE(s.isEnabled(win::kWelcome));
    });
}

// With nothing above the welcome window, Escape ends the program, and the sound must be stopped
// too.
TEST(StartEnd, EscapeInTheBareWelcomeWindowEndsWithCodeZeroAndSilence)
{
    walk([](Session& s) {
        s.pressKey(win::kWelcome, kEscape);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_FALSE(s.soundPlaying());
    });
}

// The parameter picks the closing path: true presses Escape, false clicks the lobby's back icon
// 图形按钮15.
class LobbyExit : public ::testing::TestWithParam<bool> {};

TEST_P(LobbyExit, BackIconOrEscapeInTheLobbyEndsTheProgramWithCodeZero)
{
    const bool byEscape = GetParam();
    walk([byEscape](Session& s) {
        enterLobby(s);
        if (byEscape)
            s.pressKey(win::kLobby, kEscape);
        else
            s.click(win::kLobby, "图形按钮15");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_FALSE(s.soundPlaying());
    });
}

INSTANTIATE_TEST_SUITE_P(Closing, LobbyExit, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Escape" : "BackIcon"); });

TEST(StartEnd, ClosingPageByPageEndsOnceTheLobbyCloses)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮19");
        s.click(kDialogTransport, "图形按钮1");
        // Escape on the confirmed page unloads it and the dialog beneath it in one step, back to
        // welcome plus lobby. A further Escape on the lobby then ends the program.
        s.pressKey(0x520100a3, kEscape);
        EXPECT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby}));
        s.pressKey(win::kLobby, kEscape);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
    });
}

TEST(StartEnd, EndInTheExitConfirmationEndsWithRoomsDialogsAndTheArmoryOpen)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮19");
        chooseMap(s, kDialogTransport, 1);
        s.click(kDialogThunder, "图形按钮1");
        s.click(kRoomThunder, "图形按钮14");
        s.click(win::kArmory, "图形按钮16");
        s.click(win::kSystemMenu, "图形按钮1");
        // All eight windows are loaded when the confirmation's 按钮1 is pressed, so ending does not
        // depend on first unwinding them.
        EXPECT_EQ(s.loadedWindows(),
                  (std::vector<gui::WindowId>{win::kWelcome, win::kLobby, kDialogTransport, kDialogThunder,
                                              kRoomThunder, win::kArmory, win::kSystemMenu, win::kExitConfirm}));
        s.click(win::kExitConfirm, "按钮1");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
    });
}

TEST(StartEnd, EscapeDuringTheEnterServerDelayEndsWithoutTheNotice)
{
    walk([](Session& s) {
        // The welcome window's 图形按钮3 starts a delayed step. Escape arrives 200 ms into it, and the
        // further 500 ms checks that the notice is never loaded afterwards.
        s.click(win::kWelcome, "图形按钮3");
        s.advance(200ms);
        s.pressKey(win::kWelcome, kEscape);
        s.advance(500ms);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_FALSE(s.isLoaded(win::kWelcomeNotice));
    });
}

// The room row's delayed handler outlives the lobby that Esc closed: its
// dialog still opens, and closing it lets the welcome window's waiting
// server-row handler close the last window.
TEST(StartEnd, EscapeInTheLobbyDuringTheRoomRowDelay)
{
    walk([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮1");
        s.pressKey(win::kLobby, kEscape);
        // The lobby is gone, but the welcome window keeps the program alive.
        EXPECT_FALSE(s.isLoaded(win::kLobby));
        EXPECT_FALSE(s.ended());
        s.advance(500ms);
        // After the delay the dialog has loaded straight over the welcome window; its 图形按钮2 then
        // closes it and the program ends.
        EXPECT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, kDialogTransport}));
        s.click(kDialogTransport, "图形按钮2");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
    });
}

TEST(StartEnd, EndFromTheWelcomeWindowsSystemMenu)
{
    walk([](Session& s) {
        // The welcome window's 图形按钮1 opens the system menu directly, giving the same exit path as
        // from the armory.
        s.click(win::kWelcome, "图形按钮1");
        s.click(win::kSystemMenu, "图形按钮1");
        s.click(win::kExitConfirm, "按钮1");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
    });
}

} // namespace
} // namespace lobbyhost::testing
