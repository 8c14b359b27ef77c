// The 37 create-room dialogs: the same controls on the dialog art, and the
// cancel button that some dialogs store outside the art.
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "RoomWindowsFixture.h"
#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost {
namespace {

using gui::ControlKind;
using testing::control;
using testing::propsOf;

// Picks the room windows whose page pair is a create-room dialog, keeping roomWindows' order.
// pairOf's result is dereferenced, so every room window needs a pair.
std::vector<const gui::WindowDefinition*> dialogs()
{
    std::vector<const gui::WindowDefinition*> found;
    for (const gui::WindowDefinition& window : testing::roomWindows()) {
        if (pairOf(window.id)->kind == PageKind::CreateRoomDialog)
            found.push_back(&window);
    }
    return found;
}

TEST(CreateRoomDialogs, StoreTheirControlsOnTheDialogArt)
{
    // One row per stored control, in stored order. inArt means the control's parent is the art box
    // 图片框1; otherwise its parent is 0, the window itself.
    const struct {
        const char* name;
        ControlKind kind;
        gui::Rect rect;
        bool inArt;
    } rows[] = {
        {"图形按钮2", ControlKind::PicBtn, {}, true},  // cancel: place checked below
        {"图形按钮1", ControlKind::PicBtn, {134, 289, 69, 27}, true},
        {"组合框2", ControlKind::ComboBox, {161, 164, 168, 19}, false},
        {"组合框1", ControlKind::ComboBox, {162, 144, 168, 19}, true},
        {"标签7", ControlKind::Label, {162, 247, 164, 19}, false},
        {"标签6", ControlKind::Label, {162, 227, 165, 19}, false},
        {"标签5", ControlKind::Label, {162, 207, 166, 19}, false},
        {"标签4", ControlKind::Label, {162, 186, 167, 19}, true},
        {"标签3", ControlKind::Label, {41, 169, 65, 16}, true},
        {"标签2", ControlKind::Label, {41, 146, 72, 19}, true},
        {"标签1", ControlKind::Label, {33, 126, 64, 16}, true},
        {"编辑框1", ControlKind::EditBox, {162, 122, 223, 17}, true},
        {"图片框1", ControlKind::PicBox, {-1, -1, 417, 329}, false},
    };
    for (const gui::WindowDefinition* dialog : dialogs()) {
        SCOPED_TRACE(::testing::Message() << std::hex << dialog->id);
        // The rows are compared by index, so an extra or missing control would shift every later
        // row; the count is asserted first.
        ASSERT_EQ(dialog->controls.size(), std::size(rows));
        // The art's id is looked up by name once per dialog, so the parent check has something to
        // compare against.
        const gui::ControlId art = control(*dialog, "图片框1").id;
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const gui::ControlDefinition& c = dialog->controls[i];
            EXPECT_EQ(c.name, rows[i].name) << "row " << i + 1;
            EXPECT_EQ(c.kind(), rows[i].kind) << c.name;
            // Row 0, the cancel button, is skipped here because its place and parent differ
            // between dialogs; the last test checks them.
            if (i > 0) {
                EXPECT_EQ(c.rect, rows[i].rect) << c.name;
                EXPECT_EQ(c.parent, rows[i].inArt ? art : 0u) << c.name;
            }
        }
        // The art's picture is dialog_bg.jpg on every dialog, and its listed size is checked
        // against this box in the asset test.
        EXPECT_EQ(propsOf<gui::PicBoxProps>(control(*dialog, "图片框1")).picture, "dialog_bg.jpg");
        // The OK button shows a hand cursor, while the cancel button keeps the arrow.
        EXPECT_EQ(control(*dialog, "图形按钮1").cursor, gui::Cursor::Hand);
        EXPECT_EQ(control(*dialog, "图形按钮2").cursor, gui::Cursor::Arrow);
    }
}

TEST(CreateRoomDialogs, LabelsAndRoomNameAreTheSameOnEveryDialog)
{
    // Each label's caption and horizontal alignment. All seven labels also share white text on
    // black and the default font.
    const std::map<std::string, std::pair<std::string, gui::HAlign>> labels = {
        {"标签7", {"无密码", gui::HAlign::Centre}},         {"标签6", {"不开启观战模式", gui::HAlign::Centre}},
        {"标签5", {"按+号添加电脑人员", gui::HAlign::Centre}}, {"标签4", {"击败所有对手", gui::HAlign::Centre}},
        {"标签3", {"选择地图", gui::HAlign::Left}},          {"标签2", {"选择模式", gui::HAlign::Left}},
        {"标签1", {"房间名字", gui::HAlign::Centre}},
    };
    for (const gui::WindowDefinition* dialog : dialogs()) {
        SCOPED_TRACE(::testing::Message() << std::hex << dialog->id);
        for (const auto& [name, expected] : labels) {
            const auto& props = propsOf<gui::LabelProps>(control(*dialog, name));
            EXPECT_EQ(props.caption, expected.first) << name;
            EXPECT_EQ(props.align, expected.second) << name;
            EXPECT_EQ(props.textColour, gui::kWhite) << name;
            EXPECT_EQ(props.backColour, gui::kBlack) << name;
            EXPECT_TRUE(props.font.isDefault()) << name;
        }
        // The room-name edit box starts with the same default name and normal input on every
        // dialog. Its border may be any kind but None.
        const auto& name = control(*dialog, "编辑框1");
        const auto& props = propsOf<gui::EditBoxProps>(name);
        EXPECT_EQ(props.content, "OrvellZand单机版专用房");
        EXPECT_EQ(props.inputMode, gui::InputMode::Normal);
        EXPECT_NE(props.border, gui::EditBorder::None);
        EXPECT_EQ(props.textColour, gui::kBlack);
        EXPECT_EQ(props.backColour, gui::kWhite);
        EXPECT_TRUE(name.tabStop);
    }
}

// The art lies at (-1, -1), so a cancel button inside it at (217, 288) stands
// at (216, 287) of the window; the ten outside it stand there or 1 px left.
TEST(CreateRoomDialogs, CancelButtonStandsAtTheSamePlaceInsideOrOutsideTheArt)
{
    // These are the dialogs whose cancel button differs from the usual one, which lies inside the
    // art at (217, 288, 72, 32). Each maps to whether its button lies in the art and to its stored
    // rect; all of these are 73 px wide.
    const std::map<gui::WindowId, std::pair<bool, gui::Rect>> exceptions = {
        {0x520106df, {false, {215, 287, 73, 32}}}, {0x520106ee, {false, {215, 287, 73, 32}}},
        {0x520106fd, {false, {215, 287, 73, 32}}}, {0x5201070b, {false, {215, 287, 73, 32}}},
        {0x52010756, {false, {215, 287, 73, 32}}}, {0x5201071a, {false, {216, 287, 73, 32}}},
        {0x52010729, {false, {216, 287, 73, 32}}}, {0x52010738, {false, {216, 287, 73, 32}}},
        {0x52010747, {false, {216, 287, 73, 32}}}, {0x52010765, {false, {216, 287, 73, 32}}},
        {0x52010774, {true, {216, 288, 73, 32}}},
    };
    std::set<gui::AssetName> pictures;
    for (const gui::WindowDefinition* dialog : dialogs()) {
        SCOPED_TRACE(::testing::Message() << std::hex << dialog->id);
        const auto& cancel = control(*dialog, "图形按钮2");
        const auto it = exceptions.find(dialog->id);
        // Take a dialog that is not listed: it gives inArt true and left 217, so with the art at
        // -1 it stands at 216. 0x520106df stores 215 outside the art and stands at 215. 0x52010774
        // stores 216 inside the art and stands at 215.
        const auto [inArt, rect] = it == exceptions.end() ? std::pair(true, gui::Rect{217, 288, 72, 32}) : it->second;
        EXPECT_EQ(cancel.rect, rect);
        EXPECT_EQ(cancel.parent, inArt ? control(*dialog, "图片框1").id : 0u);
        // windowRect gives the button's place in window coordinates, so every variant must end at
        // top 287 and at left 215 or 216.
        const gui::Rect placed = testing::windowRect(*dialog, cancel);
        EXPECT_EQ(placed.top, 287);
        EXPECT_TRUE(placed.left == 216 || placed.left == 215) << placed.left;
        const auto& props = propsOf<gui::PicBtnProps>(cancel);
        // Cancel shows only its normal picture, with no hover or pressed state.
        EXPECT_TRUE(props.hover.empty() && props.pressed.empty());
        pictures.insert(props.normal);
    }
    // The set collapses equal names, so size 1 means every dialog's cancel button uses one and the
    // same normal picture.
    EXPECT_EQ(pictures.size(), 1u);
}

} // namespace
} // namespace lobbyhost
