// The armory's two pages, its converter menu and its done notice. The use
// buttons and the menu's buttons are laid out from the armory tables, which
// also name the converter each of them starts.
#include "ArmoryTables.h"
#include "PageHeader.h"
#include "SingleWindows.h"
#include "Styles.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

using gui::Cursor;

namespace {

constexpr const char* kMoreWeaponsText = "更多武器请点此处";

// The armory's top bar has no armory icon; page 2 carries copies of it.
void appendArmoryTopBar(ControlList& list)
{
    list.add(giftIcon("图形按钮10", {295, 14, 103, 30}, "armory_gift.jpg"));
    list.add(systemMenuIcon({751, 10, 35, 39}));
    list.add(backIcon({649, 10, 35, 39}));
}

// Every item's use button: the same size and pictures on both pages.
ControlSpec useButton(std::string_view name, int left, int top, std::string parent = {})
{
    return {.name = std::string(name),
            .rect = {left, top, 71, 26},
            .props = gui::PicBtnProps{"armory_use_n.jpg", "armory_use_h.jpg", {}, {}},
            .cursor = Cursor::Hand,
            .parent = std::move(parent)};
}

// The ten use buttons over the item slots of the background, and the picture
// of the one item the background lacks (its slot is empty in the art).
void appendWeaponSlots(ControlList& list, gui::AssetName lastItemPicture)
{
    for (const armory::WeaponSlot& slot : armory::weaponSlots())
        list.add(useButton(slot.control, slot.left, slot.top));
    list.add({.name = "图片框4",
              .rect = {532, 510, 120, 58},
              .props = gui::PicBoxProps{std::move(lastItemPicture), gui::PictureMode::NaturalTopLeft}});
}

ControlSpec moreWeaponsButton(int left)
{
    return {.name = "按钮1",
            .rect = {left, 107, 128, 24},
            .props = gui::ButtonProps{kMoreWeaponsText, {}, false},
            .cursor = Cursor::Hand,
            .tabStop = true};
}

// A slot box of the characters tab with its portrait, name and use button.
// The box's contents come before it: a picture box covers what follows it.
void appendCharacterSlot(ControlList& list, const armory::CharacterSlot& slot)
{
    const std::string box(slot.box);
    list.add(useButton(slot.useButton, slot.useLeft, slot.useTop, box));
    list.add({.name = std::string(slot.nameLabel),
              .rect = slot.namePlace,
              .props = style::text(std::string(slot.name), style::kSong12Bold, style::kWhite),
              .parent = box});
    list.add({.name = std::string(slot.portrait),
              .rect = slot.portraitPlace,
              .props = gui::PicBoxProps{std::string(slot.portraitPicture), gui::PictureMode::NaturalTopLeft},
              .parent = box});
    list.add({.name = box,
              .rect = slot.boxPlace,
              .props = gui::PicBoxProps{std::string(slot.frame), gui::PictureMode::NaturalTopLeft},
              .parent = std::string(slot.boxParent)});
}

gui::WindowDefinition armoryPage(gui::WindowId id, ControlList list)
{
    return makeWindow({.id = id, .width = 798, .height = 598, .backgroundPicture = "armory_bg.jpg"},
                      std::move(list).finish());
}

ControlSpec seriesLabel(const armory::MenuSeries& series)
{
    return {.name = std::string(series.label),
            .rect = series.labelPlace,
            .props = gui::LabelProps{std::string(series.caption), style::kSong14Bold, gui::kBlack,
                                     gui::Colour::systemDefault(), gui::HAlign::Left, false}};
}

ControlSpec menuButton(const armory::MenuButton& button)
{
    const gui::Font font = button.font == armory::MenuFont::Song12 ? gui::Font{"宋体", 12, 400} : gui::Font{};
    return {.name = std::string(button.control),
            .rect = armory::menuPlace(button),
            .props = gui::ButtonProps{armory::menuCaption(button), font, false},
            .cursor = button.cursor,
            .tabStop = true};
}

} // namespace

gui::WindowDefinition armoryWindow()
{
    ControlList list(win::kArmory);
    appendWeaponSlots(list, "armory_xmas_axe.bmp");
    list.add({.name = "图形按钮11",  // the characters tab
              .rect = {331, 106, 61, 24},
              .props = style::picture("armory_characters_tab.jpg"),
              .cursor = Cursor::Hand});
    list.add(moreWeaponsButton(600));
    appendArmoryTopBar(list);
    appendPageHeader(list, {300, 80, 484, 16});
    return armoryPage(win::kArmory, std::move(list));
}

gui::WindowDefinition armoryPage2()
{
    ControlList list(win::kArmoryPage2);
    // Above the characters-tab picture, so the header line and the more-weapons
    // button stay visible where they reach into it.
    appendPageHeader(list, {300, 80, 484, 16});
    appendArmoryTopBar(list);
    list.add(moreWeaponsButton(656));

    const auto slots = armory::characterSlots();
    appendCharacterSlot(list, slots[0]);  // a child of the page, laid over the tab picture
    // The characters tab: the weapons tab that leads back to page 1, the right slot.
    list.add({.name = "图形按钮14",
              .rect = {2, 17, 64, 32},
              .props = style::picture("armory2_weapons_tab.jpg"),
              .cursor = Cursor::Hand,
              .parent = "图片框2"});
    appendCharacterSlot(list, slots[1]);
    list.add({.name = "图片框2",
              .rect = {260, 81, 540, 511},
              .props = gui::PicBoxProps{"armory2_characters.jpg", gui::PictureMode::NaturalTopLeft}});
    list.add({.name = "图片框1",  // character preview in the left panel
              .rect = {17, 265, 232, 307},
              .props = gui::PicBoxProps{"armory2_preview.jpg", gui::PictureMode::NaturalTopLeft}});
    // Copies of page 1's use buttons, hidden under the characters-tab picture.
    appendWeaponSlots(list, "armory2_xmas_axe.jpg");
    return armoryPage(win::kArmoryPage2, std::move(list));
}

gui::WindowDefinition converterMenu()
{
    // Series by series: the label, then its buttons in grid order, which is
    // also the keyboard order.
    ControlList list(win::kConverterMenu);
    const auto series = armory::menuSeries();
    for (std::size_t s = 0; s < series.size(); ++s) {
        list.add(seriesLabel(series[s]));
        for (const armory::MenuButton& button : armory::menuButtons())
            if (static_cast<std::size_t>(button.series) == s)
                list.add(menuButton(button));
    }
    return makeWindow({.id = win::kConverterMenu,
                       .title = "Orvell armoryswap",
                       .width = 608,
                       .height = 543,
                       .border = gui::BorderStyle::FixedSingle,
                       .icon = "converter_menu.ico",
                       .inTaskBar = true},
                      std::move(list).finish());
}

gui::WindowDefinition convertDoneNotice()
{
    ControlList list(win::kConvertDoneNotice);
    list.add({.name = "标签1",
              .rect = {83, 88, 152, 16},
              .props = gui::LabelProps{"转换成功，请进入游戏体验！", {}, style::kWhite, gui::Colour::rgbValue(0x3c3a43),
                                       gui::HAlign::Left, false}});
    list.add({.name = "图形按钮1",
              .rect = {122, 161, 70, 29},
              .props = style::pictures3("notice_ok"),
              .cursor = Cursor::Hand});
    return makeWindow(
        {.id = win::kConvertDoneNotice, .width = 309, .height = 192, .backgroundPicture = "convert_done_bg.jpg"},
        std::move(list).finish());
}

} // namespace lobbyhost
