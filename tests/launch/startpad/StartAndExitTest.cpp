// The start button starts loginpad from the product folder after the pause
// and ends startpad with 0 whatever happened; the other ways out start
// nothing.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "gui/testing/Driver.h"
#include "launch/startpad/Program.h"
#include "launch/startpad/catalogue/Ids.h"
#include "launch/startpad/handlers/Handlers.h"

namespace startpad {
namespace {

using namespace std::chrono_literals;
using gui::testing::Driver;
using gui::testing::RunDirectory;
using gui::testing::Session;

// The recorder's place relative to startpad's folder. The tests put the run subfolder in front of
// it, so each case uses the same relative spot under its own folder.
constexpr std::string_view kLoginpadPlace = "OrvellZand单机版V1.7 新版《Ashfall》/loginpad.exe";

// One start-button scenario: the folder startpad runs in, and whether a program sits at the
// loginpad place for the start to reach.
struct StartCase {
    const char* name;
    std::string runSubfolder;  // startpad's folder below the temp dir ("" = the temp dir itself)
    bool loginpadPresent;
};

void PrintTo(const StartCase& value, std::ostream* out) { *out << value.name; }

class StartButton : public testing::TestWithParam<StartCase> {};

TEST_P(StartButton, StartsQuotedLoginpadPathAloneAfterPauseAndEndsWithZero)
{
    const StartCase& c = GetParam();
    RunDirectory run;
    // An empty subfolder runs startpad in the temp directory itself. Otherwise it runs in a child
    // folder, created just below, so blanks and Chinese characters end up inside the command line.
    const std::filesystem::path startpadFolder = c.runSubfolder.empty() ? run.path() : run.path() / c.runSubfolder;
    std::filesystem::create_directories(startpadFolder);
    // Recorder places are relative to the run root, so the subfolder has to lead them. For "a b"
    // the prefix is "a b/", and for the root it is "".
    const std::string prefix = c.runSubfolder.empty() ? "" : c.runSubfolder + "/";
    if (c.loginpadPresent)
        run.placeRecorder(prefix + std::string(kLoginpadPlace));

    Driver(makeProgram(), {.runDirectory = startpadFolder}).run([&](Session& session) {
        const auto pressedAt = session.now();
        session.click(kReleaseNotesWindow.window, "按钮1");

        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        // The whole path is wrapped in one pair of quotes with nothing after it, so a blank in the
        // folder name cannot split it into program and arguments.
        EXPECT_EQ(started[0].commandLine, '"' + startpadFolder.string() + std::string(kLoginpadPath) + '"');
        // The command line is issued either way. started is false when no recorder sits at the
        // path.
        EXPECT_EQ(started[0].started, c.loginpadPresent);
        // The pause is checked with GE, so any pause of at least 500 ms passes.
        EXPECT_GE(session.now() - pressedAt, 500ms);
        EXPECT_TRUE(session.ended());
        EXPECT_EQ(session.exitCode(), 0);
        EXPECT_TRUE(session.messageBoxes().empty());
    });

    // The run directory's start log, read after the session has ended. It records what the
    // launched program itself saw.
    const auto starts = run.starts();
    if (!c.loginpadPresent) {
        EXPECT_TRUE(starts.empty());
        return;
    }
    ASSERT_EQ(starts.size(), 1u);
    // The log shows the program was started with no arguments, in startpad's folder rather than
    // the temp root.
    EXPECT_EQ(starts[0].program, prefix + std::string(kLoginpadPlace));
    EXPECT_TRUE(starts[0].args.empty());
    EXPECT_EQ(starts[0].cwd, startpadFolder.string());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartButton,
                         testing::Values(StartCase{"PlainFolder", "", true},
                                         StartCase{"FolderWithBlanks", "Orvell 游戏 目录", true},
                                         StartCase{"ProductFolderMissing", "", false},
                                         StartCase{"ProductFolderMissingBlanks", "a b", false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct WayOut {
    const char* name;
    std::function<void(Session&)> act;
};

void PrintTo(const WayOut& value, std::ostream* out) { *out << value.name; }

class WithoutStarting : public testing::TestWithParam<WayOut> {};

TEST_P(WithoutStarting, EndsWithZeroAndStartsNothing)
{
    RunDirectory run;
    run.placeRecorder(std::string(kLoginpadPlace));
    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        GetParam().act(session);
        // A second of session time gives any delayed start the chance to happen before the test
        // asserts that nothing started.
        session.advance(1s);
        EXPECT_TRUE(session.ended());
        EXPECT_EQ(session.exitCode(), 0);
        EXPECT_TRUE(session.startedProcesses().empty());
    });
    EXPECT_TRUE(run.starts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WithoutStarting,
    testing::Values(WayOut{"ExitButton", [](Session& s) { s.click(kReleaseNotesWindow.window, "按钮2"); }},
                    WayOut{"Esc", [](Session& s) { s.pressKey(Qt::Key_Escape); }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace startpad
