// The gift page and the lucky-draw window. The gift page has no background
// of its own: a full-size picture box covers it and holds its top bar. The
// draw button, the pack labels and the lucky draw's contents come with the
// lucky draw.
#include "PageHeader.h"
#include "SingleWindows.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

gui::WindowDefinition giftPackWindow()
{
    ControlList list(win::kGiftPack);
    list.add(systemMenuIcon({751, 11, 35, 39}, "图片框1"));
    list.add(backIcon({650, 11, 35, 39}, "图片框1"));
    list.add(armoryIcon({408, 16, 106, 34}, "图片框1"));
    list.add({.name = "图片框1",
              .rect = {0, -1, 800, 600},
              .props = gui::PicBoxProps{"gift_page.jpg", gui::PictureMode::NaturalTopLeft}});
    return makeWindow({.id = win::kGiftPack, .width = 799, .height = 599, .inTaskBar = true}, std::move(list).finish());
}

gui::WindowDefinition luckyDrawWindow()
{
    return makeWindow({.id = win::kLuckyDraw,
                       .title = "A礼包抽奖",
                       .width = 340,
                       .height = 289,
                       .border = gui::BorderStyle::FixedSingle,
                       .inTaskBar = true});
}

} // namespace lobbyhost
