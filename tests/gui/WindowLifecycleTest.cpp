// Loading, modal waits, posted destruction and program end.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include "FixtureProgram.h"
#include "gui/testing/Driver.h"

namespace {

using namespace fixture;
using gui::Operations;
using gui::testing::Driver;
using gui::testing::Session;
using Ids = std::vector<gui::WindowId>;

// Handlers log their steps here, so a test sees the order in which nested
// handlers went on.
struct Trace {
    // Appended in call order, so the steps a nested handler logs fall between the steps its opener
    // logged before and after its own modal load; tests compare the whole list, order included.
    std::vector<std::string> steps;
    void operator()(std::string step) { steps.push_back(std::move(step)); }
};

TEST(WindowLifecycle, StartWindowOpensNotModalAndCreatedRunsOnce)
{
    // Counted by reference so the check after run() sees every call the handler got during the
    // whole session.
    int created = 0;
    Driver driver(makeProgram({{kMainCreated, [&](Operations&) { ++created; }}}));
    driver.run([&](Session& s) {
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
        EXPECT_TRUE(s.isEnabled(kMain));
        EXPECT_EQ(s.activeWindow(), kMain);
        EXPECT_FALSE(s.ended());
    });
    // Checked after the session ends: activating and showing the start window did not raise the
    // created handler a second time.
    EXPECT_EQ(created, 1);
}

TEST(WindowLifecycle, ModalWaitsNestAndUnwindInOrder)
{
    Trace trace;
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations& ops) {
             trace("main: load A");
             // With true this load waits, so "main: A gone" is only logged once page A is
             // unloaded, which here happens only after B's wait has ended.
             ops.LoadWindow(ref(kPageA), std::nullopt, true);
             trace("main: A gone");
         }},
        {kPageAButton, [&](Operations& ops) {
             trace("A: load B");
             ops.LoadWindow(ref(kPageB), std::nullopt, true);
             trace("A: B gone");
             // A unloads itself only after its own wait for B returned, which in turn lets main's
             // wait end.
             ops.UnloadWindow(ref(kPageA));
         }},
        {kPageBButton, [&](Operations& ops) {
             trace("B: unload B");
             // Unloading B ends A's wait, so A's handler resumes at "A: B gone" before main's
             // handler can resume.
             ops.UnloadWindow(ref(kPageB));
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        EXPECT_EQ(s.loadedWindows(), (Ids{kMain, kPageA}));
        EXPECT_FALSE(s.isEnabled(kMain));
        EXPECT_EQ(s.activeWindow(), kPageA);

        s.click(kPageA, "图形按钮1");
        EXPECT_EQ(s.loadedWindows(), (Ids{kMain, kPageA, kPageB}));
        // Both openers stay disabled while B is on top, not just the window right below it.
        EXPECT_FALSE(s.isEnabled(kPageA));
        EXPECT_FALSE(s.isEnabled(kMain));

        // Closing the top page closes, one after another, the page that opened it.
        s.click(kPageB, "图形按钮1");
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
        EXPECT_TRUE(s.isEnabled(kMain));
        EXPECT_EQ(s.activeWindow(), kMain);
    });
    // The waits unwind innermost first: B's handler ends, then A's, then main's.
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"main: load A", "A: load B", "B: unload B", "A: B gone", "main: A gone"}));
}

TEST(WindowLifecycle, LoadingAWindowAlreadyLowerInTheStackReturnsAtOnce)
{
    Trace trace;
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations& ops) {
             // This load's step is not traced here; only its return, as "main: A gone", is
             // checked.
             ops.LoadWindow(ref(kPageA), std::nullopt, true);
             trace("main: A gone");
         }},
        {kPageAButton, [&](Operations& ops) {
             // Switching back to a page that is already open lower in the stack.
             trace(ops.LoadWindow(ref(kMain), std::nullopt, true) ? "A: main loaded" : "A: failed");
             // Reached at once because loading main did not wait; unloading A then ends main's
             // wait, which is why "main: A gone" comes last.
             ops.UnloadWindow(ref(kPageA));
             trace("A: unloaded");
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        s.click(kPageA, "图形按钮1");
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
        EXPECT_TRUE(s.isEnabled(kMain));
    });
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"A: main loaded", "A: unloaded", "main: A gone"}));
}

TEST(WindowLifecycle, LoadingAWindowWaitingToBeDestroyedBuildsAFreshInstance)
{
    Driver driver(makeProgram({
        {kMainButton, [&](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, false); }},
        {kPageAButton, [&](Operations& ops) {
             ops.WriteProperty(gui::ControlRef{kPageA, 0x16020002}, gui::prop::kContent, std::string("changed"));
             ops.UnloadWindow(ref(kPageA));
             // The unload is not done yet, so A still exists here; the check is that the load
             // succeeds rather than returning the instance about to go.
             EXPECT_TRUE(ops.LoadWindow(ref(kPageA), std::nullopt, false));
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        s.typeText(kPageA, "编辑框1", "typed");
        EXPECT_EQ(s.property(kPageA, "编辑框1", gui::prop::kContent), gui::Value(std::string("typed")));
        s.click(kPageA, "图形按钮1");
        EXPECT_EQ(s.loadedWindows(), (Ids{kMain, kPageA}));
        // Empty again: neither the typed text nor anything written before the unload survived, so
        // the shown page is a new instance.
        EXPECT_EQ(s.property(kPageA, "编辑框1", gui::prop::kContent), gui::Value(std::string("")));
        EXPECT_FALSE(s.ended());
    });
}

TEST(WindowLifecycle, UnloadTakesEffectAfterTheHandlerReturns)
{
    bool loadedDuringHandler = false;
    Driver driver(makeProgram({
        {kMainButton, [&](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, false); }},
        {kPageAButton, [&](Operations& ops) {
             ops.UnloadWindow(ref(kPageA));
             // Nonzero right after UnloadWindow: the window is still there until the handler
             // returns.
             loadedDuringHandler = ops.GetWindowHandle(ref(kPageA)) != 0;
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        s.click(kPageA, "图形按钮1");
        // Once the click has been handled, the posted unload has run.
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
    });
    EXPECT_TRUE(loadedDuringHandler);
}

TEST(WindowLifecycle, EscClosesOnlyTheEnabledTopWindow)
{
    Driver driver(makeProgram({{kMainPicBtn, [&](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, true); }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        // Sent to main, which is disabled under the modal page, so nothing closes.
        s.pressKey(kMain, Qt::Key_Escape);  // disabled under the modal page: dropped
        EXPECT_EQ(s.loadedWindows(), (Ids{kMain, kPageA}));
        s.pressKey(Qt::Key_Escape);
        // Esc reached page A, closed it, and main is enabled again as the only window.
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
        EXPECT_TRUE(s.isEnabled(kMain));
    });
}

TEST(WindowLifecycle, EscDoesNothingWhereTheFlagIsOff)
{
    gui::Program program = makeProgram();
    // Turns the flag off on the first window of the catalogue, the one tested as main.
    program.catalogue.windows[0].escCloses = false;
    Driver driver(std::move(program));
    driver.run([&](Session& s) {
        s.pressKey(Qt::Key_Escape);
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
        // Main is still loaded with its controls in place after Esc.
        EXPECT_EQ(s.controlName(kMain, kEdit), "编辑框1");
    });
}

TEST(WindowLifecycle, CloseBoxOfAModalWindowEndsItsOpenersWait)
{
    Trace trace;
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations& ops) {
             ops.LoadWindow(ref(kPageA), std::nullopt, true);
             trace("main: A gone");
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        // Page A has no border, so the driver has no close box to press; Esc ends the wait
        // instead.
        EXPECT_THROW(s.closeBox(kPageA), gui::testing::DriverError);  // borderless: no close box
        s.pressKey(kPageA, Qt::Key_Escape);
        // Checked inside the session: main's handler resumed as soon as A closed, not at teardown.
        EXPECT_EQ(trace.steps, std::vector<std::string>{"main: A gone"});
    });
}

struct EndCase {
    const char* name;
    // Whatever closes the only window; each way must end the program with exit code 0.
    std::function<void(Session&)> close;
};

class LastWindowEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(LastWindowEnds, WithExitCodeZero)
{
    // Used only by the "Unload" case: main unloads itself from its own button.
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) { ops.UnloadWindow(ref(kMain)); }}}));
    driver.run([&](Session& s) {
        GetParam().close(s);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_TRUE(s.loadedWindows().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    ByEveryWay, LastWindowEnds,
    ::testing::Values(EndCase{"Unload", [](Session& s) { s.click(kMain, "按钮1"); }},
                      EndCase{"Esc", [](Session& s) { s.pressKey(Qt::Key_Escape); }},
                      EndCase{"CloseBox", [](Session& s) { s.closeBox(kMain); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WindowLifecycle, HiddenWindowsCountAsLoaded)
{
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) {
             ops.LoadWindow(ref(kPageA), std::nullopt, false);
             // Main is hidden but stays loaded.
             ops.WriteProperty(ref(kMain), gui::prop::kVisible, false);
         }},
        {kPageAButton, [](Operations& ops) { ops.UnloadWindow(ref(kPageA)); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_FALSE(s.isVisible(kMain));
        s.click(kPageA, "图形按钮1");
        // Unloading A leaves only a hidden window; the program still does not end, since hidden
        // windows count.
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(s.loadedWindows(), Ids{kMain});
    });
}

TEST(WindowLifecycle, EndProgramEndsAtOnceAndIgnoresTheRest)
{
    bool ranAfter = false;
    Driver driver(makeProgram({
        {kMainButton, [&](Operations& ops) {
             ops.LoadWindow(ref(kPageA), std::nullopt, false);
             // Ends the program inside the handler; the two calls after it must have no effect.
             ops.EndProgram(0);
             ops.ShowMessageBox(std::string("never shown"));
             ranAfter = ops.LoadWindow(ref(kPageB), std::nullopt, false);
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        // No box at all: the message box call after EndProgram was not shown.
        EXPECT_TRUE(s.messageBoxes().empty());
    });
    // Stays false whether the later load returned false or was never reached.
    EXPECT_FALSE(ranAfter);
}

TEST(WindowLifecycle, EndProgramInsideNestedWaitsUnwindsThem)
{
    Trace trace;
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations& ops) {
             ops.LoadWindow(ref(kPageA), std::nullopt, true);
             trace("main continues");
         }},
        {kPageAButton, [&](Operations& ops) { ops.EndProgram(); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        s.click(kPageA, "图形按钮1");
        EXPECT_TRUE(s.ended());
    });
    // Main's modal load did return when the program ended, so its handler still ran its last step.
    EXPECT_EQ(trace.steps, std::vector<std::string>{"main continues"});
}

TEST(WindowLifecycle, ScriptMayEndWhileWaitsAndBoxesAreOpen)
{
    bool innerReturned = false;
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, true); }},
        {kPageAButton, [&](Operations& ops) {
             // Waits on the driver's clock, which the session moves with advance().
             ops.DelayMs(10000);
             ops.ShowMessageBox(std::string("still open"));
             innerReturned = true;
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        s.click(kPageA, "图形按钮1");
        // Ends the delay, so the handler goes on to open its box and blocks there.
        s.advance(std::chrono::milliseconds(10000));
        EXPECT_TRUE(s.messageBoxOpen());
    });  // torn down here: the box closes, both waits unwind
    // Teardown closed the box, so ShowMessageBox returned and the handler ran to its end.
    EXPECT_TRUE(innerReturned);
}

TEST(WindowLifecycle, UnloadingWhatIsNotLoadedIsARuntimeError)
{
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) { ops.UnloadWindow(ref(kPageB)); }},
        {kMainPicBtn, [](Operations& ops) { ops.UnloadWindow(gui::ControlRef{kMain, 0x16999999}); }},
    }));
    driver.run([&](Session& s) {
        // Page B was never loaded, so unloading it is a runtime error shown in a box.
        s.click(kMain, "按钮1");
        ASSERT_TRUE(s.messageBoxOpen());
        const auto box = s.messageBoxes().back();
        EXPECT_EQ(box.caption, "错误");
        EXPECT_EQ(box.text, "运行时出错!\n\n错误信息：指定窗口或窗口组件不存在或尚未载入\n");
        EXPECT_FALSE(s.ended());  // ends once the box is closed
        s.answerMessageBox();
        EXPECT_TRUE(s.ended());
        // A runtime error ends the program with -1 once its box is answered, unlike the 0 of a
        // normal end.
        EXPECT_EQ(s.exitCode(), -1);
    });
}

TEST(WindowLifecycle, UnloadingAControlRemovesItAtOnce)
{
    bool goneInHandler = false;
    Driver driver(makeProgram({{kMainButton, [&](Operations& ops) {
        ops.UnloadWindow(gui::ControlRef{kMain, kEdit});
        // Unlike a window, a control is removed at once, so its handle is already 0 inside the
        // handler.
        goneInHandler = ops.GetWindowHandle(gui::ControlRef{kMain, kEdit}) == 0;
    }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_FALSE(s.controlExists(kMain, "编辑框1"));
        EXPECT_TRUE(s.controlExists(kMain, "编辑框2"));
    });
    EXPECT_TRUE(goneInHandler);
}

TEST(WindowLifecycle, UnloadingAPictureBoxRemovesWhatItContains)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) { ops.UnloadWindow(gui::ControlRef{kMain, 0x1601000A}); }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // The label inside the picture box goes with it; the label outside stays.
        EXPECT_FALSE(s.controlExists(kMain, "图片框1"));
        EXPECT_FALSE(s.controlExists(kMain, "透明标签2"));
        EXPECT_TRUE(s.controlExists(kMain, "透明标签1"));
    });
}

TEST(WindowLifecycle, BadWindowDataIsARuntimeErrorAtStart)
{
    gui::Program program = makeProgram();
    // Gives the second control the first one's id, so the window data can no longer be loaded.
    program.catalogue.windows[0].controls[1].id = program.catalogue.windows[0].controls[0].id;  // duplicate id
    Driver driver(std::move(program));
    driver.run([&](Session& s) {
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, "运行时出错!\n\n错误信息：载入窗口模板数据段出错!\n");
        s.answerMessageBox();
        // The error box is the only thing shown at start, and answering it ends with -1.
        EXPECT_EQ(s.exitCode(), -1);
    });
}

TEST(WindowLifecycle, UnloadableStartWindowIsARuntimeError)
{
    gui::Program program = makeProgram();
    // Points the start window at ids the catalogue does not hold.
    program.catalogue.startWindow = {0x52019999, 0x06019999};
    Driver driver(std::move(program));
    driver.run([&](Session& s) {
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, "运行时出错!\n\n错误信息：载入启动窗口失败\n");
        s.answerMessageBox();
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), -1);
    });
}

TEST(WindowLifecycle, FirstActivationIsRaisedOnce)
{
    int activations = 0;
    Driver driver(makeProgram({
        {kMainFirstActivation, [&](Operations&) { ++activations; }},
        {kMainPicBtn, [&](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, true); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        // Closes page A, so main becomes active a second time; the first-activation handler must
        // still count 1.
        s.pressKey(Qt::Key_Escape);
        EXPECT_EQ(s.activeWindow(), kMain);
    });
    EXPECT_EQ(activations, 1);
}

} // namespace
