// The armory's and the gift page's windows and handlers as data: each
// control where the design puts it, each launch control bound to its
// converter, and the exact operations of the handlers that are not launches.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DesignedContents.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/LuckyDraw.h"
#include "lobbyhost/catalogue/Windows.h"
#include "lobbyhost/handlers/ArmoryGiftActions.h"
#include "lobbyhost/handlers/ConverterLaunch.h"
#include "lobbyhost/handlers/HandlerIds.h"
#include "tests/lobbyhost/RecordingOperations.h"

namespace lobbyhost {
namespace {

using testing::Call;
using testing::ExpectedControl;
using testing::RecordingOperations;

// The program as it runs: every handler bound.
const gui::Program& lobbyhost()
{
    // Built once and shared by every test in the binary. It is const, so no test can alter the
    // definitions another test reads.
    static const gui::Program built = makeProgram();
    return built;
}

const gui::Catalogue& program() { return lobbyhost().catalogue; }

// Formats the window id in hex with a 0x prefix for trace and failure text, e.g. 0x1234 and "按钮1"
// give "0x1234 按钮1". Sixteen bytes holds 0x, eight hex digits and the terminator.
std::string where(gui::WindowId window, std::string_view control)
{
    char id[16];
    std::snprintf(id, sizeof id, "%#x", static_cast<unsigned>(window));
    return std::string(id) + " " + std::string(control);
}

TEST(ArmoryData, EachDesignedWindowHoldsExactlyItsDesignedControls)
{
    std::map<gui::WindowId, std::set<std::string>> expected;
    for (const ExpectedControl& c : testing::expectedContents())
        EXPECT_TRUE(expected[c.window].emplace(c.name).second) << "listed twice: " << where(c.window, c.name);
    // Comparing whole name sets fails on controls that are missing and on extra ones. A designed
    // window with no listed controls gets an empty set from operator[], so it must store none.
    for (gui::WindowId id : testing::designedWindows()) {
        const gui::WindowDefinition* window = program().find(id);
        ASSERT_NE(window, nullptr);
        std::set<std::string> stored;
        for (const gui::ControlDefinition& control : window->controls)
            stored.insert(control.name);
        EXPECT_EQ(stored, expected[id]) << where(id, "");
    }
}

TEST(ArmoryData, EachControlHasItsKindParentPlaceAndText)
{
    for (const ExpectedControl& e : testing::expectedContents()) {
        SCOPED_TRACE(where(e.window, e.name));
        const gui::WindowDefinition& window = *program().find(e.window);
        const gui::ControlDefinition* control = window.findControl(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind(), e.kind);
        // A control without a parent compares as the empty string, which is what top-level
        // controls list.
        const gui::ControlDefinition* parent = control->parent ? window.findControl(control->parent) : nullptr;
        EXPECT_EQ(parent ? parent->name : std::string(), e.parent);
        // Position may drift by the listed slack in each axis, but width and height must match
        // exactly.
        EXPECT_LE(std::abs(control->rect.left - e.rect.left), e.slackX);
        EXPECT_LE(std::abs(control->rect.top - e.rect.top), e.slackY);
        EXPECT_EQ(control->rect.width, e.rect.width);
        EXPECT_EQ(control->rect.height, e.rect.height);
        EXPECT_TRUE(control->visible);
        EXPECT_FALSE(control->disabled);
    }
}

// Where the menu's buttons deviate from their grid place, they must not
// overlap: an earlier button would hide a part of a later one.
TEST(ArmoryData, ConverterMenuButtonsDoNotOverlap)
{
    const auto& controls = program().find(win::kConverterMenu)->controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const gui::Rect& a = controls[i].rect;
            const gui::Rect& b = controls[j].rect;
            // Two rectangles are apart when one lies wholly left of, right of, above or below the
            // other. Shared edges count as apart: a at left 0, width 10 and b at left 10 give 0 +
            // 10 <= 10.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << controls[i].name << " overlaps " << controls[j].name;
        }
}

TEST(ArmoryData, ConverterMenuButtonsHaveTheirFontsCursorsAndTabStops)
{
    // Only these four buttons carry 12-point weight-400 宋体; every other button keeps the default
    // font.
    const std::set<std::string> song12{"按钮2", "按钮14", "按钮68", "按钮72"};
    for (const gui::ControlDefinition& c : program().find(win::kConverterMenu)->controls) {
        SCOPED_TRACE(c.name);
        // Labels have their style checked and are skipped. Anything else on the menu must hold
        // ButtonProps, or std::get throws and the test fails.
        if (const auto* label = std::get_if<gui::LabelProps>(&c.props)) {
            EXPECT_EQ(label->font, (gui::Font{"宋体", 14, 700}));
            EXPECT_EQ(label->textColour, gui::kBlack);
            EXPECT_TRUE(label->backColour.isDefault);
            EXPECT_EQ(label->align, gui::HAlign::Left);
            EXPECT_FALSE(label->wordWrap);
            continue;
        }
        const auto& button = std::get<gui::ButtonProps>(c.props);
        EXPECT_EQ(button.font, (song12.contains(c.name) ? gui::Font{"宋体", 12, 400} : gui::Font{}));
        EXPECT_FALSE(button.isDefault);
        EXPECT_TRUE(c.tabStop);
        // 按钮51 is the only button with the arrow cursor; all others show the hand.
        EXPECT_EQ(c.cursor, c.name == "按钮51" ? gui::Cursor::Arrow : gui::Cursor::Hand);
    }
}

TEST(ArmoryData, LabelsAndButtonsOfTheNoticeAndTheGiftWindowsLookAsDesigned)
{
    const auto& done = std::get<gui::LabelProps>(program().find(win::kConvertDoneNotice)->findControl("标签1")->props);
    EXPECT_EQ(done.textColour, gui::kWhite);
    EXPECT_EQ(done.backColour, gui::Colour::rgbValue(0x3c3a43));
    EXPECT_FALSE(done.wordWrap);

    const gui::WindowDefinition& gift = *program().find(win::kGiftPack);
    const auto& packs = std::get<gui::TransLabelProps>(gift.findControl("透明标签3")->props);
    EXPECT_EQ(packs.font, (gui::Font{"宋体", 15, 700}));
    EXPECT_EQ(packs.textColour, gui::Colour::rgbValue(0xffff00));
    EXPECT_EQ(packs.align, gui::HAlign::Centre);
    for (const char* name : {"透明标签1", "透明标签2"}) {
        const auto& closed = std::get<gui::TransLabelProps>(gift.findControl(name)->props);
        EXPECT_EQ(closed.font, (gui::Font{"宋体", 15, 700})) << name;
        EXPECT_EQ(closed.textColour, gui::Colour::rgbValue(0x00ffff)) << name;
        EXPECT_EQ(closed.align, gui::HAlign::Left) << name;
    }

    const gui::WindowDefinition& lucky = *program().find(win::kLuckyDraw);
    const auto& result = std::get<gui::TransLabelProps>(lucky.findControl("透明标签1")->props);
    EXPECT_EQ(result.textColour, gui::Colour::rgbValue(0xff0000));
    EXPECT_TRUE(result.font.isDefault());
    const auto& prize = std::get<gui::PicBtnProps>(lucky.findControl("图形按钮1")->props);
    // The prize button has no images and no events of its own.
    EXPECT_TRUE(prize.normal.empty() && prize.hover.empty() && prize.pressed.empty() && prize.disabled.empty());
    EXPECT_TRUE(lucky.findControl("图形按钮1")->events.empty());

    // The controls that a draw writes are the ones it names.
    EXPECT_EQ(lucky.findControl(lucky::kResultLine.control)->name, "透明标签1");
    // The draw's named targets must resolve to these two controls of the lucky-draw window.
    EXPECT_EQ(lucky.findControl(lucky::kPrizePicture.control)->name, "图形按钮1");
}

TEST(ArmoryData, EightyEightLaunchesStartEightySixProgramsEachFromItsOwnControl)
{
    const auto& expected = testing::expectedLaunches();
    const auto table = converterLaunchTable();
    ASSERT_EQ(expected.size(), 88u);
    ASSERT_EQ(table.size(), expected.size());
    std::set<std::string_view> programs;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(where(expected[i].window, expected[i].control));
        EXPECT_EQ(table[i].window, expected[i].window);
        EXPECT_EQ(table[i].control, expected[i].control);
        EXPECT_EQ(table[i].program, expected[i].program);
        programs.insert(table[i].program);

        // The literal is the whole program path: nothing may split or redirect it.
        const std::string_view literal = table[i].program;
        EXPECT_TRUE(literal.starts_with("\\") && literal.ends_with(".exe"));
        EXPECT_EQ(literal.find_first_of(" \"/", 0), std::string_view::npos);
        EXPECT_EQ(literal.find('\\', 1), std::string_view::npos);

        const gui::ControlDefinition* control = program().find(table[i].window)->findControl(table[i].control);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->events.size(), 1u);
        EXPECT_EQ(control->events[0].event, gui::event::kClicked);
        EXPECT_EQ(control->events[0].handler, handlerId(HandlerFamily::ConverterLaunch, i));
    }
    // 88 entries but 86 distinct programs, so two entries repeat a program already listed.
    EXPECT_EQ(programs.size(), 86u);
}

// The slot button stored without a handler, and the use-button copies
// hidden on page 2, do nothing.
TEST(ArmoryData, UnboundSlotAndHiddenCopiesHaveNoHandler)
{
    // Clicks on these controls reach no handler because their event lists are empty.
    EXPECT_TRUE(program().find(win::kArmory)->findControl("图形按钮2")->events.empty());
    for (const char* copy : {"图形按钮1", "图形按钮2", "图形按钮3", "图形按钮4", "图形按钮5", "图形按钮6", "图形按钮7",
                             "图形按钮8", "图形按钮9", "图形按钮13"})
        EXPECT_TRUE(program().find(win::kArmoryPage2)->findControl(copy)->events.empty()) << copy;
}

// A launch as a sequence of operations: the pause that follows a started
// converter blocks the program (SleepMs), and a failed start shows a box
// instead of pausing and claiming success.
class LaunchOperations : public RecordingOperations {
public:
    // RunProgram and ShowMessageBox are recorded here; every other operation falls through to
    // RecordingOperations::calls. The run directory holds a space, so an unquoted command line
    // would split.
    explicit LaunchOperations(bool starts) : starts_(starts) {}
    std::vector<std::string> commandLines;
    std::vector<std::pair<std::string, std::string>> boxes;

    std::string GetRunDirectory() const override { return "C:\\Orvell 单机版"; }
    bool RunProgram(std::string_view commandLine, bool wait, int showMode) override
    {
        // A launch must not wait for the converter, and must use show mode 2.
        EXPECT_FALSE(wait);
        EXPECT_EQ(showMode, 2);
        commandLines.emplace_back(commandLine);
        // Returns the constructor flag, standing for a converter that starts or one that fails to.
        return starts_;
    }
    int ShowMessageBox(const gui::Value& value, int style, std::string_view caption) override
    {
        EXPECT_EQ(style, 0);
        boxes.emplace_back(std::get<std::string>(value), caption);
        // Answers OK so the handler continues as after a dismissed box.
        return gui::msgbox::kOk;
    }

private:
    bool starts_;
};

TEST(ArmoryData, LaunchStartsTheQuotedProgramThenBlocksHalfASecondBeforeTheNotice)
{
    const ConverterLaunchEntry& knife = converterLaunchTable()[0];
    ASSERT_EQ(knife.control, "图形按钮1");

    LaunchOperations started(true);
    // On success the whole quoted path is run, followed by a 500 ms SleepMs and then the done
    // notice.
    runConverterLaunch(started, knife);
    EXPECT_EQ(started.commandLines, std::vector<std::string>{"\"C:\\Orvell 单机版\\小刀转换.exe\""});
    EXPECT_EQ(started.calls, (std::vector<Call>{{"SleepMs", 500},
                                                {"LoadWindow", win::kConvertDoneNotice, 0x06010278, true}}));
    EXPECT_TRUE(started.boxes.empty());

    LaunchOperations missing(false);
    // On failure the same command line is tried, but no operation is recorded and one box names
    // the program under the 信息： caption.
    runConverterLaunch(missing, knife);
    EXPECT_EQ(missing.commandLines, started.commandLines);
    EXPECT_TRUE(missing.calls.empty()) << "no pause and no notice after a failed start";
    EXPECT_EQ(missing.boxes, (std::vector<std::pair<std::string, std::string>>{
                                 {"转换程序启动失败：小刀转换.exe", "信息："}}));
}

struct ActionCase {
    gui::WindowId window;
    const char* control;
    std::vector<Call> calls;
};

TEST(ArmoryData, ArmoryAndGiftActionsRunTheirExactOperations)
{
    // Page 2 and the converter menu take their unit ids from refOf; the other windows' unit ids
    // are written as literals.
    const gui::WindowUnitId page2 = refOf(win::kArmoryPage2).unit;
    const gui::WindowUnitId menu = refOf(win::kConverterMenu).unit;
    const std::vector<ActionCase> cases{
        {win::kArmory, "图形按钮11", {{"LoadWindow", win::kArmoryPage2, page2, true}}},
        {win::kArmory, "按钮1", {{"SleepMs", 500}, {"LoadWindow", win::kConverterMenu, menu, true}}},
        {win::kArmoryPage2, "按钮1", {{"LoadWindow", win::kConverterMenu, menu, true}}},
        {win::kConvertDoneNotice, "图形按钮1", {{"UnloadWindow", win::kConvertDoneNotice, 0x06010278}}},
        {win::kArmoryPage2, "图形按钮10", {{"LoadWindow", win::kGiftPack, 0x0601063c, true}}},
        {win::kArmoryPage2, "图形按钮16", {{"LoadWindow", win::kSystemMenu, 0x0601001f, true}}},
        {win::kArmoryPage2, "图形按钮15", {{"SleepMs", 500}, {"UnloadWindow", win::kArmoryPage2, page2}}},
        {win::kGiftPack, "按钮1", {{"LoadWindow", win::kLuckyDraw, 0x06010644, true}}},
        {win::kLuckyDraw, "按钮2", {{"UnloadWindow", win::kLuckyDraw, 0x06010644}}},
    };
    const auto table = armoryGiftActionTable();
    // With nine cases, the matching size means the table holds no action beyond those listed here.
    ASSERT_EQ(table.size(), cases.size());
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(where(c.window, c.control));
        const gui::ControlDefinition* control = program().find(c.window)->findControl(c.control);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->events.size(), 1u);
        // A fresh recorder per case keeps calls from one action out of the next.
        RecordingOperations ops;
        // Dispatching through the program's bound handler id checks the control's binding as well
        // as the operations.
        lobbyhost().dispatch(ops, control->events[0].handler);
        EXPECT_EQ(ops.calls, c.calls);
    }
}

} // namespace
} // namespace lobbyhost
