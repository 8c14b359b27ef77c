// Each converter button starts its own program from the run directory,
// pauses half a second and shows the done notice; a converter that cannot
// be started is reported by name instead.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "armoryswap/Program.h"
#include "armoryswap/catalogue/ConverterTable.h"
#include "armoryswap/catalogue/Ids.h"
#include "gui/testing/Driver.h"

namespace armoryswap {
namespace {

using namespace std::chrono_literals;
using gui::testing::Driver;
using gui::testing::RunDirectory;
using gui::testing::Session;

// Expected command line: the folder text directly followed by the literal, whose backslash joins
// them, all in double quotes; folder C:\run and \a.exe give "C:\run\a.exe".
std::string quoted(const std::filesystem::path& folder, std::string_view literal)
{
    return '"' + folder.string() + std::string(literal) + '"';
}

// One program run presses every converter button in turn, closing the
// notice in between, as a user working down the menu would.
TEST(ConverterLaunch, EveryButtonStartsItsLiteralThenShowsTheNoticeAfterThePause)
{
    const auto table = converterTable();
    RunDirectory run;
    // Each converter's file name gets a recorder in the run directory; its starts are read back
    // once the run ends.
    for (const ConverterEntry& entry : table)
        run.placeRecorder(programFileName(entry));

    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ConverterEntry& entry = table[i];
            SCOPED_TRACE(std::string(entry.control));
            // Read from the session's clock, against which the half-second pause is measured.
            const auto pressedAt = session.now();
            session.click(kConverterMenuWindow.window, entry.control);

            ASSERT_TRUE(session.isLoaded(kConvertDoneWindow.window));
            EXPECT_GE(session.now() - pressedAt, 500ms) << "notice shown before the pause";
            EXPECT_EQ(session.activeWindow(), kConvertDoneWindow.window);
            // The menu stays disabled while the notice is shown.
            EXPECT_FALSE(session.isEnabled(kConverterMenuWindow.window));
            EXPECT_EQ(std::get<std::string>(session.property(kConvertDoneWindow.window, "标签1", gui::prop::kCaption)),
                      "转换成功，请进入游戏体验！");
            const auto started = session.startedProcesses();
            // Each press adds exactly one start, so after press i there are i + 1.
            ASSERT_EQ(started.size(), i + 1);
            EXPECT_EQ(started.back().commandLine, quoted(run.path(), entry.program));
            EXPECT_TRUE(started.back().started);

            // Closing the notice first lets the next press reach the menu.
            session.click(kConvertDoneWindow.window, "图形按钮1");
            ASSERT_FALSE(session.isLoaded(kConvertDoneWindow.window));
        }
        // No start failed, so no message box appeared and the program is still running.
        EXPECT_TRUE(session.messageBoxes().empty());
        EXPECT_FALSE(session.ended());
    });

    // Converters run side by side, so their lines may come in any order.
    std::multiset<std::string> expected;
    for (const ConverterEntry& entry : table)
        expected.emplace(programFileName(entry));
    std::multiset<std::string> recorded;
    for (const RunDirectory::Start& start : run.starts()) {
        recorded.insert(start.program);
        EXPECT_TRUE(start.args.empty()) << start.program;
        // Converters get no arguments and run in the run directory itself.
        EXPECT_EQ(start.cwd, run.path().string()) << start.program;
    }
    // Multisets count repeats, so one program started twice fails even though the order is free.
    EXPECT_EQ(recorded, expected);
}

TEST(ConverterLaunch, MissingConverterIsReportedByNameAndNoNoticeShown)
{
    const ConverterEntry& grenade = converterTable()[39];  // 按钮40 "普通手雷" starts "\手雷转换.exe"
    ASSERT_EQ(grenade.control, "按钮40");
    // With nothing to start, the launch must fail.
    RunDirectory run;  // holds no converter

    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        session.click(kConverterMenuWindow.window, grenade.control);
        const auto boxes = session.messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "转换程序启动失败：手雷转换.exe");
        EXPECT_EQ(boxes[0].caption, "信息：");
        EXPECT_EQ(boxes[0].style, 0);
        // The box is answered so that the session can go on.
        session.answerMessageBox(gui::msgbox::kOk);

        // Two seconds, well past the 500 ms pause, shows that no notice comes late either.
        session.advance(2s);
        EXPECT_FALSE(session.isLoaded(kConvertDoneWindow.window));
        EXPECT_TRUE(session.isEnabled(kConverterMenuWindow.window));
        EXPECT_EQ(session.messageBoxes().size(), 1u);
        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        // The attempt is still recorded as a start, but it is marked as not started.
        EXPECT_FALSE(started[0].started);
        EXPECT_FALSE(session.ended());
    });
}

TEST(ConverterLaunch, RunDirectoryWithBlanksStillNamesOneProgram)
{
    const ConverterEntry& entry = converterTable()[13];  // 按钮14: "\红龙AK-47-S.exe", no "转换"
    RunDirectory run;
    // Blanks in the folder would split an unquoted command line into several words.
    const std::string folder = "Orvell armory 目录";
    run.placeRecorder(folder + "/" + std::string(programFileName(entry)));
    const auto runDirectory = run.path() / folder;

    Driver(makeProgram(), {.runDirectory = runDirectory}).run([&](Session& session) {
        session.click(kConverterMenuWindow.window, entry.control);
        EXPECT_TRUE(session.isLoaded(kConvertDoneWindow.window));
        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].commandLine, quoted(runDirectory, entry.program));
        EXPECT_TRUE(started[0].started);
    });
    const auto starts = run.starts();
    ASSERT_EQ(starts.size(), 1u);
    // The recorder sits in the subfolder, so its recorded program path includes that folder.
    EXPECT_EQ(starts[0].program, folder + "/" + std::string(programFileName(entry)));
    EXPECT_EQ(starts[0].cwd, runDirectory.string());
}

} // namespace
} // namespace armoryswap
