// Each converter button starts its own program from the run directory,
// pauses half a second and shows the done notice; a converter that cannot
// be started is reported by name instead.
#include <gtest/gtest.h>

#include <chrono>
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

std::string quoted(const std::filesystem::path& folder, std::string_view literal)
{
    return '"' + folder.string() + std::string(literal) + '"';
}

class EveryConverter : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryConverter, StartsItsLiteralThenShowsTheNoticeAfterThePause)
{
    const ConverterEntry& entry = converterTable()[GetParam()];
    RunDirectory run;
    run.placeRecorder(programFileName(entry));

    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        const auto pressedAt = session.now();
        session.click(kConverterMenuWindow.window, entry.control);
        session.advance(499ms);
        EXPECT_FALSE(session.isLoaded(kConvertDoneWindow.window)) << "notice before the pause ended";
        session.advance(1ms);
        ASSERT_TRUE(session.isLoaded(kConvertDoneWindow.window));
        EXPECT_GE(session.now() - pressedAt, 500ms);
        EXPECT_EQ(session.activeWindow(), kConvertDoneWindow.window);
        EXPECT_FALSE(session.isEnabled(kConverterMenuWindow.window));
        EXPECT_EQ(std::get<std::string>(session.property(kConvertDoneWindow.window, "标签1", gui::prop::kCaption)),
                  "转换成功，请进入游戏体验！");

        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].commandLine, quoted(run.path(), entry.program));
        EXPECT_TRUE(started[0].started);
        EXPECT_TRUE(session.messageBoxes().empty());
    });

    const auto starts = run.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(std::filesystem::path(starts[0].program).filename(), programFileName(entry));
    EXPECT_TRUE(starts[0].args.empty());
    EXPECT_EQ(std::filesystem::path(starts[0].cwd), run.path());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryConverter, testing::Range<std::size_t>(0, converterTable().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Button" + std::to_string(info.param + 1);
                         });

TEST(ConverterLaunch, MissingConverterIsReportedByNameAndNoNoticeShown)
{
    const ConverterEntry& grenade = converterTable()[39];  // 按钮40 "普通手雷" starts "\手雷转换.exe"
    ASSERT_EQ(grenade.control, "按钮40");
    RunDirectory run;  // holds no converter

    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        session.click(kConverterMenuWindow.window, grenade.control);
        const auto boxes = session.messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "转换程序启动失败：手雷转换.exe");
        EXPECT_EQ(boxes[0].caption, "信息：");
        EXPECT_EQ(boxes[0].style, 0);
        session.answerMessageBox(gui::msgbox::kOk);

        session.advance(2s);
        EXPECT_FALSE(session.isLoaded(kConvertDoneWindow.window));
        EXPECT_TRUE(session.isEnabled(kConverterMenuWindow.window));
        EXPECT_EQ(session.messageBoxes().size(), 1u);
        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_FALSE(started[0].started);
        EXPECT_FALSE(session.ended());
    });
}

TEST(ConverterLaunch, RunDirectoryWithBlanksStillNamesOneProgram)
{
    const ConverterEntry& entry = converterTable()[13];  // 按钮14: "\红龙AK-47-S.exe", no "转换"
    RunDirectory run;
    const std::string folder = "Orvell armory 目录";
    run.placeRecorder(folder + "/" + std::string(programFileName(entry)));
    const auto runDirectory = run.path() / folder;

    Driver(makeProgram(), {.runDirectory = runDirectory}).run([&](Session& session) {
        session.click(kConverterMenuWindow.window, entry.control);
        session.advance(500ms);
        EXPECT_TRUE(session.isLoaded(kConvertDoneWindow.window));
        const auto started = session.startedProcesses();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].commandLine, quoted(runDirectory, entry.program));
        EXPECT_TRUE(started[0].started);
    });
    ASSERT_EQ(run.starts().size(), 1u);
    EXPECT_EQ(std::filesystem::path(run.starts()[0].cwd), runDirectory);
}

} // namespace
} // namespace armoryswap
