// The gift page and the lucky-draw window. The gift page has no background
// of its own: a full-size picture box covers it and holds its top bar, the
// draw button and the packs' labels.
#include "LuckyDraw.h"
#include "PageHeader.h"
#include "SingleWindows.h"
#include "Styles.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

namespace {

const gui::Font kSong15Bold{"宋体", 15, 700};
constexpr gui::Colour kYellow = gui::Colour::rgbValue(0xffff00);
constexpr const char* kNotOpenYetText = "此礼包暂不开放，请期待1.8";

ControlSpec notOpenYetLabel(const char* name, gui::Rect rect, std::string parent)
{
    return {.name = name,
            .rect = rect,
            .props = style::text(kNotOpenYetText, kSong15Bold, style::kCyan),
            .parent = std::move(parent)};
}

ControlSpec pushButton(const char* name, gui::Rect rect, const char* caption)
{
    return {.name = name, .rect = rect, .props = gui::ButtonProps{caption, {}, false}, .tabStop = true};
}

} // namespace

gui::WindowDefinition giftPackWindow()
{
    const std::string page = "图片框1";
    ControlList list(win::kGiftPack);
    list.add({.name = "图片框2",  // a dark strip over a part of the page picture
              .rect = {306, 156, 64, 21},
              .props = gui::PicBoxProps{"gift_strip.jpg", gui::PictureMode::NaturalTopLeft},
              .parent = page});
    list.add(systemMenuIcon({751, 11, 35, 39}, page));
    list.add(backIcon({650, 11, 35, 39}, page));
    list.add(armoryIcon({408, 16, 106, 34}, page));
    list.add({.name = "透明标签3",  // the first pack
              .rect = {49, 350, 200, 24},
              .props = gui::TransLabelProps{"此礼包大部分为黄金武器", kSong15Bold, kYellow, gui::HAlign::Centre, false},
              .parent = page});
    // The draw button covers the first pack's buy button in the picture.
    ControlSpec draw = pushButton("按钮1", {104, 545, 80, 24}, "开始抽奖");
    draw.parent = page;
    list.add(std::move(draw));
    // The third pack's label is a child of the page itself, stored before the
    // picture box and so drawn above it like the others.
    list.add(notOpenYetLabel("透明标签2", {548, 345, 216, 32}, {}));
    list.add(notOpenYetLabel("透明标签1", {296, 345, 216, 32}, page));
    list.add({.name = page,
              .rect = {0, -1, 800, 600},
              .props = gui::PicBoxProps{"gift_page.jpg", gui::PictureMode::NaturalTopLeft}});
    return makeWindow({.id = win::kGiftPack, .width = 799, .height = 599, .inTaskBar = true}, std::move(list).finish());
}

gui::WindowDefinition luckyDrawWindow()
{
    ControlList list(win::kLuckyDraw);
    list.add(pushButton("按钮2", {115, 219, 96, 32}, "退出"));
    // The result line and the prize picture start empty; each draw writes them.
    list.add({.name = "透明标签1", .rect = {3, 6, 327, 24}, .props = style::text({}, style::kDefaultFont, style::kRed)});
    list.add({.name = "图形按钮1", .rect = {17, 46, 300, 120}, .props = gui::PicBtnProps{}});
    list.add(pushButton("按钮1", {116, 175, 96, 32}, "开始"));
    return makeWindow({.id = win::kLuckyDraw,
                       .title = "A礼包抽奖",
                       .width = 340,
                       .height = 289,
                       .border = gui::BorderStyle::FixedSingle,
                       .inTaskBar = true},
                      std::move(list).finish());
}

} // namespace lobbyhost
