// Painting and input of the control kinds.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QtCore/qnamespace.h>

#include "FixtureProgram.h"
#include "gui/assets/EmbeddedAssets.h"
#include "gui/assets/Picture.h"
#include "gui/testing/Driver.h"

namespace {

using namespace fixture;
using namespace std::chrono_literals;
using gui::Operations;
using gui::Value;
using gui::testing::Driver;
using gui::testing::Session;
using Pixel = Session::Pixel;

// A pixel of an embedded picture, decoded as the runtime decodes it.
Pixel assetPixel(const std::string& name, int x, int y, int frame = 0)
{
    // Looks the picture up among the fixture's embedded assets and decodes it with the runtime's
    // own decoder, so the expected colour matches what a control paints, lossy JPEG data included.
    const auto bytes = gui::assets::findEmbedded("fixture", name);
    const auto picture = gui::assets::decodePicture(*bytes, name);
    // frame picks which decoded frame is sampled; the GIF test passes 1 to read the second frame.
    const QColor c = picture.frame(frame)->toImage().pixelColor(x, y);
    return Pixel{c.red(), c.green(), c.blue()};
}

// The colour the main window shows where a transparent label lets its background through.
const Pixel kTeal{0x00, 0x80, 0x80};
const Pixel kBlackPixel{0, 0, 0};

TEST(PicBtn, PaintsThePictureOfItsState)
{
    Driver driver(makeProgram());
    driver.run([&](Session& s) {
        // The button sits at (10, 10); sample inside its picture.
        EXPECT_EQ(s.pixel(kMain, 12, 12), assetPixel("button.jpg", 2, 2));
        // Each state is checked at the same window point; with the button at (10, 10), window
        // point (12, 12) is picture pixel (2, 2).
        s.hover(kMain, "图形按钮1");
        EXPECT_EQ(s.pixel(kMain, 12, 12), assetPixel("button_hover.jpg", 2, 2));
        s.press(kMain, "图形按钮1");
        EXPECT_EQ(s.pixel(kMain, 12, 12), assetPixel("button_down.bmp", 2, 2));
        // Releasing ends the press so the run does not finish with the mouse button held.
        s.release();
    });
}

TEST(PicBtn, ClicksOnlyWhenReleasedOverIt)
{
    int clicks = 0;
    // The map given to makeProgram binds the picture button's event to a handler that counts
    // clicks.
    Driver driver(makeProgram({{kMainPicBtn, [&](Operations&) { ++clicks; }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "图形按钮1");
        EXPECT_EQ(clicks, 1);
        s.press(kMain, "图形按钮1");
        s.moveMouseBy(100, 0);  // off the button while held
        s.release();
        // Pressing, leaving and releasing outside adds no click: the count stays at the 1 from the
        // full click.
        EXPECT_EQ(clicks, 1);
    });
}

TEST(PicBtn, DisabledWithoutPictureShowsNormalAndIgnoresClicks)
{
    int clicks = 0;
    // A click on 按钮1 runs the second handler, which sets the picture button's disabled property
    // before it is clicked.
    Driver driver(makeProgram({
        {kMainPicBtn, [&](Operations&) { ++clicks; }},
        {kMainButton, [](Operations& ops) { ops.WriteProperty(gui::ControlRef{kMain, kPicBtn}, gui::prop::kDisabled, true); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // With no picture for the disabled state, the button goes on painting its normal picture.
        EXPECT_EQ(s.pixel(kMain, 12, 12), assetPixel("button.jpg", 2, 2));
        s.click(kMain, "图形按钮1");
        EXPECT_EQ(clicks, 0);
    });
}

TEST(PicBtn, BrokenOrMissingPicturesLeaveABlackField)
{
    // The last argument, false, loads kBroken without disabling the main window, unlike the true
    // that DisabledWindowTest passes for a modal window.
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kBroken), std::nullopt, false); }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        ASSERT_TRUE(s.isLoaded(kBroken));
        EXPECT_EQ(s.pixel(kBroken, 62, 12), kBlackPixel);  // corrupt normal picture
        s.hover(kBroken, "图形按钮2");                     // truncated hover picture: partly decoded or black
        s.press(kBroken, "图形按钮2");                     // missing pressed picture: the normal one (none)
        // Hover and press both end up black at the sampled point, the same as the normal state.
        EXPECT_EQ(s.pixel(kBroken, 62, 12), kBlackPixel);
        s.release();
    });
}

TEST(PicBtn, NormalPictureCanBeReplacedAtRunTime)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) {
        ops.WriteProperty(gui::ControlRef{kMain, kPicBtn}, gui::prop::kNormalPicture, std::string("button_down.bmp"));
    }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // After the write, the normal state paints the pressed-state asset at the usual sample
        // point.
        EXPECT_EQ(s.pixel(kMain, 12, 12), assetPixel("button_down.bmp", 2, 2));
    });
}

TEST(Labels, TransparentOverBackgroundOpaqueOverOwnColour)
{
    Driver driver(makeProgram());
    driver.run([&](Session& s) {
        EXPECT_EQ(s.pixel(kMain, 11, 41), kTeal);                 // 透明标签1's corner: the window shows through
        EXPECT_EQ(s.pixel(kMain, 141, 41), (Pixel{255, 255, 255}));  // 标签1: its white background
    });
}

TEST(Labels, CaptionsAreReadAndWritten)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) {
        const auto label = gui::ControlRef{kMain, kCaptionLabel};
        // ReadProperty returns a Value and ToText turns it into text so "!" can be appended; from
        // 透明 the caption becomes 透明!.
        ops.WriteProperty(label, gui::prop::kCaption, gui::ToText(ops.ReadProperty(label, gui::prop::kCaption)) + "!");
    }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_EQ(s.property(kMain, "透明标签1", gui::prop::kCaption), Value(std::string("透明!")));
    });
}

TEST(Labels, HideAndShowByTheVisibleProperty)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) {
        const auto label = gui::ControlRef{kMain, kCaptionLabel};
        // std::get<bool> needs the visible property to be held as a bool; each click flips it, so
        // two clicks hide the label and show it again.
        ops.WriteProperty(label, gui::prop::kVisible, !std::get<bool>(ops.ReadProperty(label, gui::prop::kVisible)));
    }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_EQ(s.property(kMain, "透明标签1", gui::prop::kVisible), Value(false));
        s.click(kMain, "按钮1");
        EXPECT_EQ(s.property(kMain, "透明标签1", gui::prop::kVisible), Value(true));
    });
}

TEST(Labels, LeftButtonDownRaisesTheLabelsEvent)
{
    int downs = 0;
    Driver driver(makeProgram({{kMainLabelDown, [&](Operations&) { ++downs; }}}));
    driver.run([&](Session& s) {
        s.press(kMain, "透明标签1");
        // The press alone raises the event; the release that follows only frees the mouse.
        EXPECT_EQ(downs, 1);
        s.release();
    });
}

// One typing case: the edit box, the text typed into it, and the content expected afterwards, any
// initial text included.
struct TypingCase {
    const char* control;
    const char* typed;
    const char* content;
};

class EditBoxTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(EditBoxTyping, KeepsWhatItsInputModeAllows)
{
    const TypingCase c = GetParam();
    Driver driver(makeProgram());
    driver.run([&](Session& s) {
        s.typeText(kMain, c.control, c.typed);
        EXPECT_EQ(s.property(kMain, c.control, gui::prop::kContent), Value(std::string(c.content)));
    });
}

// 编辑框1 appends to its initial 初始 and keeps everything; 编辑框2 keeps the text as typed, spaces
// included; 编辑框3 keeps only digits and '-', so "12a-3b.4" becomes "12-34".
INSTANTIATE_TEST_SUITE_P(Modes, EditBoxTyping,
                         ::testing::Values(TypingCase{"编辑框1", "玩家 a1", "初始玩家 a1"},
                                           TypingCase{"编辑框2", "pa ss", "pa ss"},
                                           TypingCase{"编辑框3", "12a-3b.4", "12-34"}));

TEST(ComboBox, UserChoiceRaisesTheEventAfterTheListClosed)
{
    std::vector<int> seen;
    Driver driver(makeProgram({{kMainCombo, [&](Operations& ops) {
        // The selection is read inside the handler, so each recorded value shows the selection had
        // already changed when the event ran.
        seen.push_back(std::get<int>(ops.ReadProperty(gui::ControlRef{kMain, kCombo}, gui::prop::kCurrentSelection)));
    }}}));
    driver.run([&](Session& s) {
        EXPECT_EQ(s.comboItems(kMain, "组合框1"), (std::vector<std::string>{"团队竞技", "个人竞技", "生化模式"}));
        // Index 1 is selected before any choice is made.
        EXPECT_EQ(s.property(kMain, "组合框1", gui::prop::kCurrentSelection), Value(1));
        s.chooseItem(kMain, "组合框1", 2);
        s.chooseItem(kMain, "组合框1", 2);  // the same item again raises it again
        s.chooseItem(kMain, "组合框1", 0);
    });
    // Checked after run returns: choosing 2, 2 and then 0 gives three events, the repeated choice
    // included.
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 0}));
}

TEST(ComboBox, ProgramWritesRaiseNothing)
{
    int events = 0;
    Driver driver(makeProgram({
        {kMainCombo, [&](Operations&) { ++events; }},
        {kMainButton, [](Operations& ops) { ops.WriteProperty(gui::ControlRef{kMain, kCombo}, gui::prop::kCurrentSelection, 0); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_EQ(s.property(kMain, "组合框1", gui::prop::kCurrentSelection), Value(0));
    });
    // No event, even though the selection did change to 0.
    EXPECT_EQ(events, 0);
}

TEST(Keys, EnterPressesTheFirstEnabledDefaultButton)
{
    int defaults = 0;
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kPageA), std::nullopt, false); }},
        {kPageADefault, [&](Operations&) { ++defaults; }},
    }));
    driver.run([&](Session& s) {
        s.pressKey(kMain, Qt::Key_Return);  // no default button on the main window: nothing
        s.click(kMain, "按钮1");
        s.typeText(kPageA, "编辑框1", "x");  // focus in an edit box
        s.pressKey(kPageA, Qt::Key_Return);
        // Key_Enter is the keypad key and Key_Return the main one; each presses the default button
        // once, for a total of 2.
        s.pressKey(kPageA, Qt::Key_Enter);
    });
    EXPECT_EQ(defaults, 2);
}

TEST(Timer, TicksEveryTenMillisecondsAtTheShortest)
{
    int ticks = 0;
    Driver driver(makeProgram({{kMainTimer, [&](Operations&) { ++ticks; }}}));
    driver.run([&](Session& s) {
        // 9 ms is short of the first 10 ms interval, so nothing ticks yet.
        s.advance(9ms);
        EXPECT_EQ(ticks, 0);
        s.advance(91ms);
        // At 100 ms in total the timer has ticked at 10, 20, ... 100 ms: ten times.
        EXPECT_EQ(ticks, 10);
    });
}

TEST(PicBox, AnimatedGifMovesOnWithTime)
{
    Driver driver(makeProgram());
    driver.run([&](Session& s) {
        // The generator's frames differ in a bar along the bottom row.
        const Pixel first = s.pixel(kMain, 12, 130 + 15);
        // Window point (12, 145) is picture pixel (2, 15), taking the picture box's origin as (10,
        // 130).
        EXPECT_EQ(first, assetPixel("anim.gif", 2, 15, 0));
        // After 100 ms the second frame is showing.
        s.advance(100ms);
        EXPECT_EQ(s.pixel(kMain, 12, 130 + 15), assetPixel("anim.gif", 2, 15, 1));
        s.advance(200ms);
        // After 300 ms in total the first frame is showing again.
        EXPECT_EQ(s.pixel(kMain, 12, 130 + 15), first);
    });
}

TEST(Window, BackgroundPictureIsTiledFromTheTopLeft)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kPageB), std::nullopt, false); }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // bg.bmp is 64 x 48: the tile repeats at x = 64 and y = 48.
        EXPECT_EQ(s.pixel(kPageB, 64 + 5, 48 + 30), assetPixel("bg.bmp", 5, 30));
        // Two tiles further along each axis: 128 = 2 × 64 and 96 = 2 × 48.
        EXPECT_EQ(s.pixel(kPageB, 128 + 5, 96 + 30), assetPixel("bg.bmp", 5, 30));
    });
}

TEST(Window, FramedWindowsHaveTheirTitleAndCentredPosition)
{
    Driver driver(makeProgram());
    driver.run([&](Session& s) {
        EXPECT_EQ(s.windowProperty(kMain, gui::prop::kCaption), Value(std::string("主窗口")));
        EXPECT_EQ(s.windowProperty(kMain, gui::prop::kWidth), Value(406));
        EXPECT_EQ(s.windowProperty(kMain, gui::prop::kHeight), Value(326));
        // Centred on an 800 x 800 screen: x = (800 − 406) / 2 = 197 and y = (800 − 326) / 2 = 237.
        EXPECT_EQ(s.windowPosition(kMain), (std::pair{(800 - 406) / 2, (800 - 326) / 2}));
    });
}

} // namespace

namespace {

TEST(Mouse, SecondClickOfADoubleClickIsHandledInsideTheFirstHandlersWait)
{
    std::vector<std::string> trace;
    // Each click's handler waits 100 ms with DelayMs and records a trace line before and after the
    // wait.
    Driver driver(makeProgram({{kMainPicBtn, [&](Operations& ops) {
        trace.push_back("click");
        ops.DelayMs(100);
        trace.push_back("delay over");
    }}}));
    driver.run([&](Session& s) {
        s.doubleClick(kMain, "图形按钮1");
        // 200 ms lets both 100 ms waits run out.
        s.advance(200ms);
    });
    // Both "click" entries come before either "delay over": the second click is handled while the
    // first handler still waits, and the inner wait ends first.
    EXPECT_EQ(trace, (std::vector<std::string>{"click", "click", "delay over", "delay over"}));
}

} // namespace

namespace {

// What the window system shows of the start window now: its last flushed
// contents, not a fresh rendering.
QImage shownContents()
{
    // Takes the first exposed top-level window; with none exposed the result is a null image.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed())
            return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    }
    return {};
}

// One write to show: name labels the test instance, and value is written to property of control on
// the main window.
struct ShownWrite {
    const char* name;
    gui::ControlId control;
    int property;
    Value value;
};

// Prints only the name, so gtest reports the case by name rather than by the bytes of the Value.
void PrintTo(const ShownWrite& write, std::ostream* os) { *os << write.name; }

class WrittenPropertyShows : public ::testing::TestWithParam<ShownWrite> {};

} // namespace

// Handlers block the thread right after a write (a waiting text, then
// SleepMs): the write must be on the screen before the handler goes on.
TEST_P(WrittenPropertyShows, BeforeTheHandlerGoesOn)
{
    const ShownWrite write = GetParam();
    bool changedAtOnce = false;
    Driver driver(makeProgram({{kMainButton, [&](Operations& ops) {
        // Both grabs happen inside the handler, with no return to the event loop between them, so
        // a difference means the write was painted and flushed at once.
        const QImage before = shownContents();
        ops.WriteProperty(gui::ControlRef{kMain, write.control}, write.property, write.value);
        const QImage after = shownContents();
        // A null first grab, with no exposed window, counts as no change rather than a pass.
        changedAtOnce = !before.isNull() && before != after;
    }}}));
    driver.run([&](Session& s) { s.click(kMain, "按钮1"); });
    EXPECT_TRUE(changedAtOnce);
}

// The last argument names each instance after its name field, which must be letters, digits and
// underscores for gtest.
INSTANTIATE_TEST_SUITE_P(
    Writes, WrittenPropertyShows,
    ::testing::Values(ShownWrite{"LabelCaption", kCaptionLabel, gui::prop::kCaption, std::string("正在抽取中......")},
                      ShownWrite{"LabelHidden", kCaptionLabel, gui::prop::kVisible, false},
                      ShownWrite{"PicBtnPicture", kPicBtn, gui::prop::kNormalPicture, std::string("button_down.bmp")}),
    [](const auto& param) { return std::string(param.param.name); });
