// The armory's two pages, its converter menu and its done notice. Only the
// frames and the page navigation live here; the weapon and character items,
// the characters tab and the converter buttons come with the converter
// launches that they run.
#include "PageHeader.h"
#include "SingleWindows.h"
#include "Styles.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

namespace {

// The armory's top bar has no armory icon; page 2 carries copies of it.
void appendArmoryTopBar(ControlList& list)
{
    list.add(giftIcon("图形按钮10", {295, 14, 103, 30}, "armory_gift.jpg"));
    list.add(systemMenuIcon({751, 10, 35, 39}));
    list.add(backIcon({649, 10, 35, 39}));
}

gui::WindowDefinition armoryPage(gui::WindowId id, ControlList list)
{
    return makeWindow({.id = id, .width = 798, .height = 598, .backgroundPicture = "armory_bg.jpg"},
                      std::move(list).finish());
}

} // namespace

gui::WindowDefinition armoryWindow()
{
    ControlList list(win::kArmory);
    appendArmoryTopBar(list);
    appendPageHeader(list, {300, 80, 484, 16});
    return armoryPage(win::kArmory, std::move(list));
}

gui::WindowDefinition armoryPage2()
{
    ControlList list(win::kArmoryPage2);
    // The weapons tab lies inside the characters-tab picture and leads back to page 1.
    list.add({.name = "图形按钮14",
              .rect = {2, 17, 64, 32},
              .props = style::picture("armory2_weapons_tab.jpg"),
              .cursor = gui::Cursor::Hand,
              .parent = "图片框2"});
    list.add({.name = "图片框2",
              .rect = {260, 81, 540, 511},
              .props = gui::PicBoxProps{"armory2_characters.jpg", gui::PictureMode::NaturalTopLeft}});
    // Copies of page 1's top bar, stored without handlers.
    appendArmoryTopBar(list);
    appendPageHeader(list, {300, 80, 484, 16});
    return armoryPage(win::kArmoryPage2, std::move(list));
}

gui::WindowDefinition converterMenu()
{
    return makeWindow({.id = win::kConverterMenu,
                       .title = "Orvell armoryswap",
                       .width = 608,
                       .height = 543,
                       .border = gui::BorderStyle::FixedSingle,
                       .icon = "converter_menu.ico",
                       .inTaskBar = true});
}

gui::WindowDefinition convertDoneNotice()
{
    return makeWindow(
        {.id = win::kConvertDoneNotice, .width = 309, .height = 192, .backgroundPicture = "convert_done_bg.jpg"});
}

} // namespace lobbyhost
