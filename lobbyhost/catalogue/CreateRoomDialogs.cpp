// The 37 create-room dialogs: one layout on the dialog art; they differ in
// their pair, their map list and where their cancel button sits.
#include <algorithm>
#include <iterator>
#include <string>

#include "Ids.h"
#include "RoomTable.h"
#include "RoomWindows.h"
#include "Styles.h"

namespace lobbyhost::rooms {

namespace {

using gui::Rect;

// The dialog art is a picture box at (-1, -1) covering the whole window; most
// controls lie inside it.
const std::string kArt = "图片框1";

// Where the cancel button sits: inside the art as a rule; on some dialogs it
// is a direct child of the window, one pixel wider.
struct CancelPlace {
    gui::WindowId dialog;
    bool inArt;
    Rect rect;
};
constexpr CancelPlace kDefaultCancel = {0, true, {217, 288, 72, 32}};
constexpr CancelPlace kCancelPlaces[] = {
    {0x520106df, false, {215, 287, 73, 32}}, {0x520106ee, false, {215, 287, 73, 32}},
    {0x520106fd, false, {215, 287, 73, 32}}, {0x5201070b, false, {215, 287, 73, 32}},
    {0x52010756, false, {215, 287, 73, 32}}, {0x5201071a, false, {216, 287, 73, 32}},
    {0x52010729, false, {216, 287, 73, 32}}, {0x52010738, false, {216, 287, 73, 32}},
    {0x52010747, false, {216, 287, 73, 32}}, {0x52010765, false, {216, 287, 73, 32}},
    {0x52010774, true, {216, 288, 73, 32}},
};

// White-on-black texts naming the fields and stating the room's fixed
// conditions.
struct LabelRow {
    const char* name;
    Rect rect;
    const char* caption;
    gui::HAlign align;
    bool inArt;
};
constexpr LabelRow kLabels[] = {
    {"标签7", {162, 247, 164, 19}, "无密码", gui::HAlign::Centre, false},
    {"标签6", {162, 227, 165, 19}, "不开启观战模式", gui::HAlign::Centre, false},
    {"标签5", {162, 207, 166, 19}, "按+号添加电脑人员", gui::HAlign::Centre, false},
    {"标签4", {162, 186, 167, 19}, "击败所有对手", gui::HAlign::Centre, true},
    {"标签3", {41, 169, 65, 16}, "选择地图", gui::HAlign::Left, true},
    {"标签2", {41, 146, 72, 19}, "选择模式", gui::HAlign::Left, true},
    {"标签1", {33, 126, 64, 16}, "房间名字", gui::HAlign::Centre, true},
};

std::string parentOf(bool inArt) { return inArt ? kArt : std::string(); }

ControlSpec label(const LabelRow& row)
{
    gui::LabelProps props;
    props.caption = row.caption;
    props.textColour = style::kWhite;
    props.backColour = gui::kBlack;
    props.align = row.align;
    return {.name = row.name, .rect = row.rect, .props = std::move(props), .parent = parentOf(row.inArt)};
}

// What the player types here is never read and is gone when the dialog closes.
ControlSpec roomNameBox()
{
    gui::EditBoxProps props;
    props.content = "OrvellZand单机版专用房";
    props.border = gui::EditBorder::Sunken;
    return {.name = "编辑框1",
            .rect = {162, 122, 223, 17},
            .props = std::move(props),
            .cursor = gui::Cursor::IBeam,
            .parent = kArt,
            .tabStop = true};
}

gui::WindowDefinition dialog(const RoomRow& row)
{
    auto special = std::ranges::find(kCancelPlaces, row.dialog, &CancelPlace::dialog);
    const CancelPlace& cancel = special == std::end(kCancelPlaces) ? kDefaultCancel : *special;

    ControlList list(row.dialog);
    list.add({.name = "图形按钮2",
              .rect = cancel.rect,
              .props = style::picture("dialog_cancel.jpg"),
              .parent = parentOf(cancel.inArt)});
    list.add({.name = "图形按钮1",
              .rect = {134, 289, 69, 27},
              .props = style::pictures3("dialog_confirm"),
              .cursor = gui::Cursor::Hand,
              .parent = kArt});
    list.add(mapSelector({161, 164, 168, 19}, mapNames(row.mode, PageKind::CreateRoomDialog), row.map, 1));
    list.add(modeSelector({162, 144, 168, 19}, row.mode, kArt));
    for (const LabelRow& labelRow : kLabels)
        list.add(label(labelRow));
    list.add(roomNameBox());
    list.add({.name = kArt, .rect = {-1, -1, 417, 329}, .props = gui::PicBoxProps{"dialog_bg.jpg"}, .parent = {}});

    gui::WindowDefinition window;
    window.id = row.dialog;
    window.unitId = unitIdOf(row.dialog);
    window.width = 412;
    window.height = 325;
    window.inTaskBar = true;
    window.controls = std::move(list).finish();
    return window;
}

} // namespace

void appendCreateRoomDialogs(std::vector<gui::WindowDefinition>& windows)
{
    std::vector<gui::WindowDefinition> dialogs;
    for (const RoomRow& row : roomRows()) {
        if (row.dialog != 0)
            dialogs.push_back(dialog(row));
    }
    std::ranges::sort(dialogs, {}, &gui::WindowDefinition::id);
    std::ranges::move(dialogs, std::back_inserter(windows));
}

} // namespace lobbyhost::rooms
