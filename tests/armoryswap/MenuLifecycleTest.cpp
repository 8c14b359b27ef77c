// The notice keeps the menu disabled until it closes, and every way of
// closing the menu ends the program without starting anything.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <chrono>
#include <functional>
#include <ostream>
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

// Opens the notice by a converter that starts.
void launchFirstConverter(Session& session)
{
    // Clicking "按钮1" on the converter menu starts the first converter, and its notice
    // kConvertDoneWindow must then be loaded. An ASSERT here returns from this helper alone, so
    // the test body goes on after it.
    session.click(kConverterMenuWindow.window, "按钮1");
    ASSERT_TRUE(session.isLoaded(kConvertDoneWindow.window));
}

struct NoticeCloser {
    const char* name;
    std::function<void(Session&)> close;
};

// gtest prints a parameter through this overload. Failure messages then show the closer's name
// instead of the struct's raw bytes.
void PrintTo(const NoticeCloser& value, std::ostream* out) { *out << value.name; }

class NoticeClosing : public testing::TestWithParam<NoticeCloser> {};

TEST_P(NoticeClosing, MenuIgnoresClicksWhileOpenAndWorksAgainAfter)
{
    // Recorders stand in the run directory for the programs of the first two converter table
    // entries, so starting either one is recorded. run.starts() reads that record once the driver
    // has returned.
    RunDirectory run;
    run.placeRecorder(programFileName(converterTable()[0]));
    run.placeRecorder(programFileName(converterTable()[1]));

    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        launchFirstConverter(session);

        // While the notice is open these clicks must do nothing: "按钮2" starts no second converter,
        // and "按钮51", which MenuClosing uses as the exit button, leaves the menu loaded beside the
        // notice, two windows in all.
        session.click(kConverterMenuWindow.window, "按钮2");
        session.click(kConverterMenuWindow.window, "按钮51");
        // The clock is advanced one second so that any delayed start would have happened before
        // the counts are checked.
        session.advance(1s);
        EXPECT_EQ(session.startedProcesses().size(), 1u);
        EXPECT_TRUE(session.isLoaded(kConverterMenuWindow.window));
        EXPECT_EQ(session.loadedWindows().size(), 2u);

        // The parameter closes the notice, either with its "图形按钮1" or with Escape. Afterwards the
        // menu must be enabled and active again, and the session still running.
        GetParam().close(session);
        EXPECT_FALSE(session.isLoaded(kConvertDoneWindow.window));
        EXPECT_TRUE(session.isEnabled(kConverterMenuWindow.window));
        EXPECT_EQ(session.activeWindow(), kConverterMenuWindow.window);
        EXPECT_FALSE(session.ended());

        // The same click that was ignored while the notice was open now opens the notice again and
        // brings the count of started processes to 2.
        session.click(kConverterMenuWindow.window, "按钮2");
        EXPECT_TRUE(session.isLoaded(kConvertDoneWindow.window));
        EXPECT_EQ(session.startedProcesses().size(), 2u);
    });
    // The run directory's record must show the same two starts that the session counted.
    EXPECT_EQ(run.starts().size(), 2u);
}

// Each instance takes its name from the closer's name field, for example
// Ways/NoticeClosing.MenuIgnoresClicksWhileOpenAndWorksAgainAfter/Esc.
INSTANTIATE_TEST_SUITE_P(Ways, NoticeClosing,
                         testing::Values(NoticeCloser{"OkButton",
                                                      [](Session& s) { s.click(kConvertDoneWindow.window, "图形按钮1"); }},
                                         NoticeCloser{"Esc", [](Session& s) { s.pressKey(Qt::Key_Escape); }}),
                         [](const auto& p) { return std::string(p.param.name); });

struct MenuCloser {
    const char* name;
    std::function<void(Session&)> close;
};

void PrintTo(const MenuCloser& value, std::ostream* out) { *out << value.name; }

class MenuClosing : public testing::TestWithParam<MenuCloser> {};

TEST_P(MenuClosing, EndsTheProgramWithoutStartingAnything)
{
    // No recorder is placed here, and the session must report no started process at all.
    RunDirectory run;
    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& session) {
        // Closing the menu is the first and only step: the session must have ended with exit code
        // 0, showing no message box.
        GetParam().close(session);
        EXPECT_TRUE(session.ended());
        EXPECT_EQ(session.exitCode(), 0);
        EXPECT_TRUE(session.startedProcesses().empty());
        EXPECT_TRUE(session.messageBoxes().empty());
    });
}

// There are three ways to close the menu: "按钮51", the window's close box, and Escape. With no
// notice open, Escape closes the menu itself, while in NoticeClosing it closes only the notice.
INSTANTIATE_TEST_SUITE_P(
    Ways, MenuClosing,
    testing::Values(MenuCloser{"ExitButton", [](Session& s) { s.click(kConverterMenuWindow.window, "按钮51"); }},
                    MenuCloser{"CloseBox", [](Session& s) { s.closeBox(kConverterMenuWindow.window); }},
                    MenuCloser{"Esc", [](Session& s) { s.pressKey(Qt::Key_Escape); }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace armoryswap
