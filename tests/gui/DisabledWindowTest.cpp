// A window disabled under a modal window blocks its input but keeps its
// look: its controls are drawn as before, and each control's disabled
// property is its own flag.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include "FixtureProgram.h"
#include "gui/testing/Driver.h"

namespace {

using namespace fixture;
using gui::Operations;
using gui::Value;
using gui::testing::Driver;
using gui::testing::Session;

constexpr int kDisabled = 6;

// The pixels along one row of the main window, from x0 to x1 (exclusive).
std::vector<Session::Pixel> row(Session& s, int y, int x0, int x1)
{
    std::vector<Session::Pixel> pixels;
    for (int x = x0; x < x1; ++x)
        pixels.push_back(s.pixel(kMain, x, y));
    return pixels;
}

TEST(DisabledWindow, KeepsItsControlsLookAndTheirOwnFlags)
{
    gui::Program program = makeProgram({{kMainPicBtn, [](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, true); }}});
    for (gui::ControlDefinition& control : program.catalogue.windows.front().controls)
        control.disabled = control.name == "编辑框3";
    Driver driver(std::move(program));
    driver.run([&](Session& s) {
        // Through the caption of 按钮1 and the text of 组合框1.
        const auto buttonBefore = row(s, 22, 60, 140);
        const auto comboBefore = row(s, 110, 10, 130);
        s.click(kMain, "图形按钮1");
        ASSERT_EQ(s.activeWindow(), kPageA);
        EXPECT_FALSE(s.isEnabled(kMain));
        EXPECT_EQ(s.windowProperty(kMain, kDisabled), Value(true));
        EXPECT_EQ(s.property(kMain, "按钮1", kDisabled), Value(false));
        EXPECT_EQ(s.property(kMain, "组合框1", kDisabled), Value(false));
        EXPECT_EQ(s.property(kMain, "编辑框3", kDisabled), Value(true));
        EXPECT_TRUE(row(s, 22, 60, 140) == buttonBefore) << "the button is drawn differently";
        EXPECT_TRUE(row(s, 110, 10, 130) == comboBefore) << "the combo box is drawn differently";
    });
}

TEST(DisabledWindow, DropsInputToEveryControl)
{
    int clicks = 0;
    int picks = 0;
    Driver driver(makeProgram({{kMainPicBtn, [](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, true); }},
                               {kMainButton, [&](Operations&) { ++clicks; }},
                               {kMainCombo, [&](Operations&) { ++picks; }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        ASSERT_EQ(s.activeWindow(), kPageA);
        s.click(kMain, "按钮1");
        s.chooseItem(kMain, "组合框1", 2);
        s.typeText(kMain, "编辑框1", "x");
        s.closeBox(kMain);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(picks, 0);
        EXPECT_EQ(s.property(kMain, "编辑框1", 8), Value(std::string("初始")));
        EXPECT_TRUE(s.isLoaded(kMain));
        s.pressKey(kPageA, Qt::Key_Escape);
        s.click(kMain, "按钮1");
        EXPECT_EQ(clicks, 1);
    });
}

} // namespace
