// From a successful log-in to the start of lobbyhost, in virtual time: the
// server entries and their copies, the launch notice, the progress
// timetable, and every other way out of the server windows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <ostream>

#include "LoginpadFixture.h"
#include "launch/loginpad/catalogue/Roads.h"
#include "launch/loginpad/catalogue/Windows.h"

namespace loginpad::testing {
namespace {

// ServerWindow itself, as opposed to the copies that copyOf returns; tests compare loaded-window
// lists against it alone to show that only the original is left.
constexpr gui::WindowId kServer = kServerWindow.window;

// One way into a road: name labels the test instance, both through PrintTo and the instantiation
// lambdas, and entry is the label clicked on ServerWindow.
struct RoadCase {
    const char* name;
    Road road;
    const char* entry;  // an entry label of ServerWindow for this road
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

// Two entries per road; Launch takes only kRoads[0] and kRoads[3], one per road.
const RoadCase kRoads[] = {
    {"TelecomUpper", Road::Telecom, "透明标签4"},
    {"TelecomLower", Road::Telecom, "透明标签2"},
    {"NetcomUpper", Road::Netcom, "透明标签7"},
    {"NetcomLower", Road::Netcom, "透明标签5"},
};

// Id of the ServerWindow copy that serves road, taken from the catalogue's serverWindow record.
gui::WindowId copyOf(Road road) { return serverWindow(road).window.window; }

// A run with an account whose password is stored in clear, and the program
// logged in up to ServerWindow.
class ServerRoad : public ::testing::Test {
protected:
    // Stores account "1" with password "pw", and puts a recorder at lobbyhost.exe so that a launch
    // shows up in run_.run().starts() after the run.
    ServerRoad()
    {
        run_.writeAccount("1", "pw");
        run_.run().placeRecorder("lobbyhost.exe");
    }

    // Every test starts here: log in, require ServerWindow as the only loaded window, then run
    // script; a failed ASSERT returns from the lambda before script runs.
    void play(const std::function<void(Session&)>& script)
    {
        Driver(cheapProgram(), {.runDirectory = run_.path()}).run([&](Session& s) {
            typeLogin(s, "", "pw");  // the account box holds the stored account
            pressLogIn(s);
            ASSERT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
            script(s);
        });
    }

    // False when no window is loaded at all, as well as when all are hidden.
    static bool anyVisible(const Session& s)
    {
        for (gui::WindowId id : s.loadedWindows())
            if (s.isVisible(id))
                return true;
        return false;
    }

    // The quoted full path with a backslash before the name and no arguments; a run path /tmp/r
    // gives "/tmp/r\lobbyhost.exe" in quotes.
    std::string lobbyhostCommand() const { return "\"" + run_.path().string() + "\\lobbyhost.exe\""; }

    LoginpadRun run_;
};

class ServerEntry : public ServerRoad, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(ServerEntry, OpensTheCopyOfItsRoadOverServerWindow)
{
    play([](Session& s) {
        const Road road = GetParam().road;
        // The entry opens its road's copy on top; ServerWindow stays visible but disabled beneath
        // it.
        s.click(kServer, GetParam().entry);
        EXPECT_EQ(s.activeWindow(), copyOf(road));
        EXPECT_EQ(text(s, copyOf(road), "透明标签8"),
                  std::string(road == Road::Telecom ? kTelecomEntry : kNetcomEntry));
        EXPECT_TRUE(s.isVisible(kServer));
        EXPECT_FALSE(s.isEnabled(kServer));
        // The copy's own entries do nothing; the other road's open the other copy.
        const char* own = road == Road::Telecom ? "透明标签4" : "透明标签7";
        const char* other = road == Road::Telecom ? "透明标签7" : "透明标签4";
        s.click(copyOf(road), own);
        EXPECT_EQ(s.activeWindow(), copyOf(road));
        // Clicking the other road's entry on a copy makes the other copy active while this copy
        // stays visible.
        const Road otherRoad = road == Road::Telecom ? Road::Netcom : Road::Telecom;
        s.click(copyOf(road), other);
        EXPECT_EQ(s.activeWindow(), copyOf(otherRoad));
        EXPECT_TRUE(s.isVisible(copyOf(road)));
    });
}

// The case names become test names, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Entries, ServerEntry, ::testing::ValuesIn(kRoads),
                         [](const auto& p) { return std::string(p.param.name); });

class Launch : public ServerRoad, public ::testing::WithParamInterface<RoadCase> {};

// The whole launch: the notice in the corner for 3.5 s, the progress
// timetable, and lobbyhost 24.2 s after the copy's log-in button.
TEST_P(Launch, RunsTheTimetableAndStartsLobbyhost)
{
    play([this](Session& s) {
        const Road road = GetParam().road;
        const LaunchRoad& launch = launchRoad(road);
        const gui::WindowId notice = launch.notice.window;
        const gui::WindowId progress = launch.progress.window;
        // Advances virtual time to t0 plus ms, whatever time earlier steps used; from t0+3499,
        // at(t0, 3500) advances 1 ms. Every check below is pinned to an offset from the press this
        // way.
        const auto at = [&s](std::chrono::milliseconds t0, int ms) {
            s.advance(t0 + std::chrono::milliseconds(ms) - s.now());
        };

        s.click(kServer, GetParam().entry);
        // Taken just before the press, so every offset below counts from it.
        const auto t0 = s.now();
        s.click(copyOf(road), "图形按钮3");
        EXPECT_EQ(s.activeWindow(), notice);
        EXPECT_FALSE(s.isVisible(kServer));
        EXPECT_FALSE(s.isVisible(copyOf(road)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The notice is 247 by 88 and stands 4 px from the right and 38 px from the bottom; on a
        // 1024 by 768 screen that puts it at (773, 642).
        EXPECT_EQ(s.windowPosition(notice), std::pair(screen.width() - 247 - 4, screen.height() - 88 - 38));

        // 3499 and 3500 pin the switch from notice to progress to exactly 3.5 s.
        at(t0, 3499);
        EXPECT_TRUE(s.isVisible(notice));
        EXPECT_FALSE(s.isLoaded(progress));
        at(t0, 3500);
        EXPECT_TRUE(s.isVisible(progress));
        EXPECT_FALSE(s.isLoaded(notice));
        // The copy goes when its wait for the notice has unwound, which the
        // progress display's own waits may delay; it is hidden either way.
        for (gui::WindowId id : s.loadedWindows())
            EXPECT_EQ(s.isVisible(id), id == progress) << id;

        // One millisecond before the count starts at 5000, neither label shows.
        at(t0, 4999);
        EXPECT_EQ(s.property(progress, kPercentLabel, gui::prop::kVisible), gui::Value(false));
        EXPECT_EQ(s.property(progress, kProgressTitleLabel, gui::prop::kVisible), gui::Value(false));

        // Every value once, each for its time.
        int shownAt = 5000;
        for (int k = 0; k <= 100; ++k) {
            // Each value shows for 100 ms, except 0 (1000), 64 (2000), 65 (2500) and 100 (2000).
            // Over 101 values that is 97 × 100 + 7500 = 17200 ms, so the count ends at 5000 +
            // 17200 = 22200.
            const int stays = k == 0 ? 1000 : k == 64 ? 2000 : k == 65 ? 2500 : k == 100 ? 2000 : 100;
            SCOPED_TRACE(k);
            at(t0, shownAt);
            EXPECT_EQ(text(s, progress, kPercentLabel), std::to_string(k) + "%");
            // Checking the first and last millisecond of each span makes a span that is one off
            // fail at its own k.
            at(t0, shownAt + stays - 1);
            EXPECT_EQ(text(s, progress, kPercentLabel), std::to_string(k) + "%");
            shownAt += stays;
        }
        EXPECT_EQ(shownAt, 22200);
        EXPECT_EQ(s.property(progress, kProgressTitleLabel, gui::prop::kVisible), gui::Value(true));
        // At 22200 the percent label switches to its starting text and the title hides again.
        at(t0, 22200);
        EXPECT_EQ(text(s, progress, kPercentLabel), "正在启动游戏中");
        EXPECT_EQ(s.property(progress, kProgressTitleLabel, gui::prop::kVisible), gui::Value(false));

        // lobbyhost starts at exactly 24.2 s from the press, once, with the command from
        // lobbyhostCommand.
        at(t0, 24199);
        EXPECT_TRUE(s.startedProcesses().empty());
        at(t0, 24200);
        ASSERT_EQ(s.startedProcesses().size(), 1u);
        EXPECT_EQ(s.startedProcesses()[0].commandLine, lobbyhostCommand());
        EXPECT_TRUE(s.startedProcesses()[0].started);

        // loginpad lives on, without a visible window.
        s.advance(10s);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
        EXPECT_FALSE(anyVisible(s));
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(s.startedProcesses().size(), 1u);
    });
    // Read after the driver returns: the recorder saw lobbyhost.exe with no arguments, started in
    // the run directory.
    const auto starts = run_.run().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, "lobbyhost.exe");
    EXPECT_TRUE(starts[0].args.empty());
    EXPECT_EQ(starts[0].cwd, run_.path().string());
}

// One entry per road is enough here; the entries themselves are covered by ServerEntry.
INSTANTIATE_TEST_SUITE_P(Roads, Launch, ::testing::Values(kRoads[0], kRoads[3]),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ServerRoad, LogInOnServerWindowItselfAsksForAServer)
{
    play([](Session& s) {
        // Pressing log-in with no road chosen raises a single message box; after it is answered,
        // 30 s pass with nothing started and ServerWindow still active.
        s.click(kServer, "图形按钮3");
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, "请选择服务器！");
        EXPECT_EQ(s.messageBoxes()[0].caption, "信息：");
        s.answerMessageBox();
        s.advance(30s);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
        EXPECT_EQ(s.activeWindow(), kServer);
        EXPECT_TRUE(s.startedProcesses().empty());
    });
}

TEST_F(ServerRoad, CopysCloseButtonEndsLoginpadWithZero)
{
    play([](Session& s) {
        // Reaches the Netcom copy through the lower Netcom entry; its close button ends the
        // program at once, with no tick needed.
        s.click(kServer, "透明标签5");
        s.click(copyOf(Road::Netcom), "图形按钮1");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_TRUE(s.startedProcesses().empty());
    });
}

TEST_F(ServerRoad, CopysMinimiseButtonMinimisesServerWindowBeneath)
{
    play([](Session& s) {
        s.click(kServer, "透明标签4");
        s.click(copyOf(Road::Telecom), "图形按钮2");
        // The copy's minimise button acts on ServerWindow, whose position state becomes 2, while
        // the copy keeps 0 and stays shown.
        EXPECT_EQ(s.windowProperty(kServer, gui::prop::kPositionState), gui::Value(2));
        EXPECT_EQ(s.windowProperty(copyOf(Road::Telecom), gui::prop::kPositionState), gui::Value(0));
        EXPECT_TRUE(s.isVisible(copyOf(Road::Telecom)));
    });
}

TEST_F(ServerRoad, BackButtonShowsAFreshLoginWindowWithTheStoredAccount)
{
    play([](Session& s) {
        s.click(kServer, "图形按钮4");
        // One tick lets the back step finish; the new LoginWindow shows the stored account "1" and
        // an empty password box, and logging in again leads back to ServerWindow.
        s.advance(kTick);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kLoginWindow.window});
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "1");
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框2"), "");
        typeLogin(s, "", "pw");
        pressLogIn(s);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
    });
}

TEST_F(ServerRoad, CloseButtonEndsLoginpadWhenNoLoginWindowIsLeft)
{
    play([](Session& s) {
        s.click(kServer, "图形按钮1");
        // The close needs a tick before the program counts as ended.
        s.advance(kTick);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
    });
}

TEST_F(ServerRoad, TitleStripDragsServerWindowButNotACopy)
{
    play([](Session& s) {
        const auto [x, y] = s.windowPosition(kServer);
        s.press(kServer, "透明标签1");
        s.moveMouseBy(-30, 12);
        s.release();
        // The title strip moves ServerWindow by exactly the mouse offset; the same drag on a copy
        // leaves it where it was.
        EXPECT_EQ(s.windowPosition(kServer), std::pair(x - 30, y + 12));

        s.click(kServer, "透明标签4");
        const auto copyAt = s.windowPosition(copyOf(Road::Telecom));
        s.press(copyOf(Road::Telecom), "透明标签1");
        s.moveMouseBy(50, 50);
        s.release();
        EXPECT_EQ(s.windowPosition(copyOf(Road::Telecom)), copyAt);
    });
}

TEST_F(ServerRoad, MagentaOutsideThePanelIsSeeThroughInEveryServerWindow)
{
    play([](Session& s) {
        s.click(kServer, "透明标签4");
        // Opening the Netcom copy from the Telecom copy loads all three server windows, so one
        // loop checks each: two points outside the panel and one inside.
        s.click(copyOf(Road::Telecom), "透明标签7");
        for (gui::WindowId id : {kServer, copyOf(Road::Telecom), copyOf(Road::Netcom)}) {
            EXPECT_TRUE(s.seeThrough(id, 2, 300));
            EXPECT_TRUE(s.seeThrough(id, 300, 640));
            EXPECT_FALSE(s.seeThrough(id, 300, 300));
        }
    });
}

// Roads that would otherwise end without any visible window: the server
// choice comes back instead.
struct LeaveCopy {
    // A single way of leaving, applied to the Telecom copy that play's script opens through the
    // lower Telecom entry.
    const char* name;
    std::function<void(Session&)> act;  // on the open Telecom copy
};

void PrintTo(const LeaveCopy& c, std::ostream* out) { *out << c.name; }

class LeavingACopy : public ServerRoad, public ::testing::WithParamInterface<LeaveCopy> {};

TEST_P(LeavingACopy, BringsTheServerChoiceBack)
{
    play([](Session& s) {
        s.click(kServer, "透明标签2");
        GetParam().act(s);
        // Whatever the way out, one tick later ServerWindow is the only window, enabled and
        // active, and the program still runs.
        s.advance(kTick);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
        EXPECT_TRUE(s.isVisible(kServer));
        EXPECT_TRUE(s.isEnabled(kServer));
        EXPECT_EQ(s.activeWindow(), kServer);
        EXPECT_FALSE(s.ended());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingACopy,
    ::testing::Values(LeaveCopy{"Esc", [](Session& s) { s.pressKey(copyOf(Road::Telecom), Qt::Key_Escape); }},
                      LeaveCopy{"BackThenCloseLogin",
                                [](Session& s) {
                                    // Back from a copy puts LoginWindow on top and disables the
                                    // copy; closing LoginWindow then leaves only the server
                                    // choice.
                                    s.click(copyOf(Road::Telecom), "图形按钮4");
                                    EXPECT_EQ(s.activeWindow(), kLoginWindow.window);
                                    EXPECT_FALSE(s.isEnabled(copyOf(Road::Telecom)));
                                    s.click(kLoginWindow.window, "图形按钮1");
                                }},
                      LeaveCopy{"BackThenLogInAgain",
                                [](Session& s) {
                                    s.click(copyOf(Road::Telecom), "图形按钮4");
                                    typeLogin(s, "", "pw");
                                    pressLogIn(s);
                                }}),
    [](const auto& p) { return std::string(p.param.name); });

// escAtMs falls in each phase of the timetable: the notice (100, 1000), the gap before the count
// (4000), the count (5100, 12000), and the starting text before 24200 (23000).
struct CancelCase {
    const char* name;
    int escAtMs;  // after the copy's log-in button
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class CancelledLaunch : public ServerRoad, public ::testing::WithParamInterface<CancelCase> {};

// Esc on the notice or the progress window cancels the launch: the server
// choice comes back at once, without waiting out the running pause, and
// nothing is started.
TEST_P(CancelledLaunch, StartsNothingAndBringsTheServerChoiceBackAtOnce)
{
    play([](Session& s) {
        s.click(kServer, "透明标签5");
        const auto t0 = s.now();
        s.click(copyOf(Road::Netcom), "图形按钮3");
        s.advance(t0 + std::chrono::milliseconds(GetParam().escAtMs) - s.now());
        const auto escAt = s.now();
        // Esc goes to whichever window is active at that moment, the notice or the progress
        // window.
        s.pressKey(Qt::Key_Escape);
        // Handling Esc takes no virtual time, so ServerWindow is back and both launch windows are
        // gone at the same instant.
        EXPECT_EQ(s.now(), escAt);
        EXPECT_TRUE(s.isVisible(kServer));
        EXPECT_FALSE(s.isLoaded(launchRoad(Road::Netcom).notice.window));
        EXPECT_FALSE(s.isLoaded(launchRoad(Road::Netcom).progress.window));
        s.advance(kTick);
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
        EXPECT_EQ(s.activeWindow(), kServer);
        // Waiting 30 s goes well past 24.2 s, so a launch left running would have started
        // lobbyhost or shown a message box by now.
        s.advance(30s);
        EXPECT_TRUE(s.startedProcesses().empty());
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kServer});
        EXPECT_TRUE(s.isVisible(kServer));
        EXPECT_EQ(s.activeWindow(), kServer);
        EXPECT_FALSE(s.ended());
        EXPECT_TRUE(s.messageBoxes().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Moments, CancelledLaunch,
                         ::testing::Values(CancelCase{"EarlyInTheNotice", 100}, CancelCase{"DuringNotice", 1000},
                                           CancelCase{"BeforeTheCount", 4000}, CancelCase{"EarlyInTheCount", 5100},
                                           CancelCase{"DuringTheCount", 12000},
                                           CancelCase{"WhileStarting", 23000}),
                         [](const auto& p) { return std::string(p.param.name); });

// A copy opened from the other copy: launching from it hides every server
// window, not only the two of its road.
TEST_F(ServerRoad, LaunchFromACopyOfACopyLeavesNoWindowOnScreen)
{
    play([](Session& s) {
        s.click(kServer, "透明标签4");
        s.click(copyOf(Road::Telecom), "透明标签5");
        // The Telecom copy is hidden as well, though it belongs to the other road.
        s.click(copyOf(Road::Netcom), "图形按钮3");
        EXPECT_FALSE(s.isVisible(copyOf(Road::Telecom)));
        // 24200 ms from the press is when lobbyhost starts; one more tick lets the hiding finish.
        s.advance(24200ms);
        EXPECT_EQ(s.startedProcesses().size(), 1u);
        s.advance(kTick);
        EXPECT_FALSE(anyVisible(s));
        EXPECT_FALSE(s.ended());
    });
}

} // namespace
} // namespace loginpad::testing
