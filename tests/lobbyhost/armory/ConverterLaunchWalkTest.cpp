// Every launch control of the armory starts its converter from the run
// directory, pauses half a second and shows the done notice; a converter
// that cannot be started is reported by name instead, with no notice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ArmoryDriver.h"
#include "DesignedContents.h"
#include "gui/runtime/Operations.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

using gui::testing::RunDirectory;

std::string fileNameOf(std::string_view literal) { return std::string(literal.substr(1)); }

std::string quoted(const std::filesystem::path& folder, std::string_view literal)
{
    return '"' + folder.string() + std::string(literal) + '"';
}

// Brings the window that holds the next control to the top: the launches
// come page by page (weapons page, characters tab, converter menu).
void reach(Session& s, gui::WindowId window)
{
    if (s.activeWindow() == window)
        return;
    if (window == win::kArmoryPage2) {
        s.click(win::kArmory, "图形按钮11");
    } else if (window == win::kConverterMenu) {
        s.click(win::kArmoryPage2, "按钮1");
    }
    ASSERT_EQ(s.activeWindow(), window);
}

// One run works through all 88 controls as a player would, closing the
// notice each time. The run directory's name holds blanks and Chinese, as
// the product folder's does.
TEST(ConverterLaunchWalk, EveryLaunchControlStartsItsConverterThenShowsTheNoticeAfterThePause)
{
    const auto& launches = expectedLaunches();
    RunDirectory run;
    const std::string folder = "OrvellZand单机版V1.7 新版《Ashfall》";
    const auto runDirectory = run.path() / std::filesystem::path(std::u8string(folder.begin(), folder.end()));
    for (const ExpectedLaunch& launch : launches)
        run.placeRecorder(folder + "/" + fileNameOf(launch.program));

    runLobbyhost(
        [&](Session& s) {
            enterArmory(s);
            for (std::size_t i = 0; i < launches.size(); ++i) {
                const ExpectedLaunch& launch = launches[i];
                SCOPED_TRACE(std::string(launch.control) + " " + std::string(launch.program));
                reach(s, launch.window);
                const auto pressedAt = s.now();
                s.click(launch.window, launch.control);

                ASSERT_TRUE(s.isLoaded(win::kConvertDoneNotice));
                EXPECT_EQ(s.now() - pressedAt, 500ms) << "the notice must follow the half-second pause";
                EXPECT_EQ(s.activeWindow(), win::kConvertDoneNotice);
                EXPECT_FALSE(s.isEnabled(launch.window));
                const auto started = s.startedProcesses();
                ASSERT_EQ(started.size(), i + 1);
                EXPECT_EQ(started.back().commandLine, quoted(runDirectory, launch.program));
                EXPECT_TRUE(started.back().started);

                s.click(win::kConvertDoneNotice, "图形按钮1");
                ASSERT_FALSE(s.isLoaded(win::kConvertDoneNotice));
                EXPECT_EQ(s.activeWindow(), launch.window);
            }
            EXPECT_TRUE(s.messageBoxes().empty());
            EXPECT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby, win::kArmory,
                                                                     win::kArmoryPage2, win::kConverterMenu}));
        },
        runDirectory);

    // The converters run side by side, so their lines come in any order.
    std::multiset<std::string> expected;
    for (const ExpectedLaunch& launch : launches)
        expected.insert(folder + "/" + fileNameOf(launch.program));
    std::multiset<std::string> recorded;
    for (const RunDirectory::Start& start : run.starts()) {
        recorded.insert(start.program);
        EXPECT_TRUE(start.args.empty()) << start.program;
        EXPECT_EQ(start.cwd, runDirectory.string()) << start.program;
    }
    EXPECT_EQ(recorded, expected);
}

// A missing converter is reported by its file name; the player is not told
// that a conversion succeeded, and the page works on.
TEST(ConverterLaunchWalk, MissingConverterGivesTheFailureMessageAndNoNotice)
{
    RunDirectory run;
    run.placeRecorder("大炮转换.exe");  // 按钮27 of the menu; nothing else is there

    runLobbyhost(
        [&](Session& s) {
            enterArmory(s);
            const auto expectFailureFor = [&s](gui::WindowId window, const char* control, const char* file) {
                SCOPED_TRACE(control);
                const auto boxesBefore = s.messageBoxes().size();
                const auto pressedAt = s.now();
                s.click(window, control);
                const auto boxes = s.messageBoxes();
                ASSERT_EQ(boxes.size(), boxesBefore + 1);
                EXPECT_EQ(boxes.back().text, std::string("转换程序启动失败：") + file);
                EXPECT_EQ(boxes.back().caption, "信息：");
                EXPECT_EQ(boxes.back().style, 0);
                s.answerMessageBox(gui::msgbox::kOk);
                EXPECT_EQ(s.now(), pressedAt) << "no pause after a failed start";
                s.advance(2s);
                EXPECT_FALSE(s.isLoaded(win::kConvertDoneNotice));
                EXPECT_EQ(s.activeWindow(), window);
                EXPECT_TRUE(s.isEnabled(window));
                ASSERT_FALSE(s.startedProcesses().empty());
                EXPECT_FALSE(s.startedProcesses().back().started);
            };
            expectFailureFor(win::kArmory, "图形按钮1", "小刀转换.exe");

            s.click(win::kArmory, "按钮1");
            expectFailureFor(win::kConverterMenu, "按钮57", "尼泊尔军刀转换.exe");
            expectFailureFor(win::kConverterMenu, "按钮68", "刺刀AK（生化）.exe");

            // The menu is usable afterwards: a converter that is there starts.
            s.click(win::kConverterMenu, "按钮27");
            EXPECT_TRUE(s.isLoaded(win::kConvertDoneNotice));
            EXPECT_TRUE(s.startedProcesses().back().started);
            EXPECT_EQ(s.messageBoxes().size(), 3u);
            EXPECT_FALSE(s.ended());
        },
        run.path());
    ASSERT_EQ(run.starts().size(), 1u);
}

} // namespace
} // namespace lobbyhost::testing
