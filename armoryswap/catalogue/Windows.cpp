/*
 * Builds armoryswap's two windows as data: a fixed-size menu with one button per converter-table
 * entry plus an exit button, and a borderless, picture-backed done notice with a label and an OK
 * picture button. Each control's id comes from its window number and a stored index. Each click
 * names a handler number that dispatch decodes later. catalogue() lists the menu first and marks
 * it as the start window.
 */
#include "Windows.h"

#include "ConverterTable.h"
#include "Ids.h"
#include "armoryswap/handlers/Handlers.h"

namespace armoryswap {
namespace {

// The window number and the stored index together produce the control id. Every menu button is a
// tab stop and binds only its click.
gui::ControlDefinition menuButton(int storedIndex, std::string_view name, gui::Rect place, std::string_view caption,
                                  ButtonFont font, gui::HandlerId handler)
{
    gui::ButtonProps props;
    props.caption = caption;
    // Only SongTi12 entries get an explicit font; Default leaves the props' font as constructed.
    if (font == ButtonFont::SongTi12)
        props.font = gui::Font{"宋体", 12, 400};

    gui::ControlDefinition button;
    button.id = gui::generatedControlId(kConverterMenuWindow.window, storedIndex);
    button.name = name;
    button.rect = place;
    button.tabStop = true;
    button.events = {{gui::event::kClicked, handler}};
    button.props = std::move(props);
    return button;
}

gui::ControlDefinition doneLabel()
{
    gui::LabelProps props;
    props.caption = "转换成功，请进入游戏体验！";
    props.textColour = gui::kWhite;
    props.backColour = gui::Colour::rgbValue(0x606060);
    props.align = gui::HAlign::Left;
    props.wordWrap = false;

    gui::ControlDefinition label;
    label.id = gui::generatedControlId(kConvertDoneWindow.window, 0);
    label.name = "标签1";
    label.rect = {83, 88, 152, 16};
    label.props = std::move(props);
    return label;
}

gui::ControlDefinition okButton()
{
    gui::PicBtnProps props;
    props.normal = "done_ok.jpg";
    props.hover = "done_ok_hover.jpg";
    props.pressed = "done_ok_pressed.jpg";

    gui::ControlDefinition button;
    button.id = gui::generatedControlId(kConvertDoneWindow.window, 1);
    button.name = "图形按钮1";
    button.rect = {122, 161, 70, 29};
    // The click unloads this notice through dispatch's close case.
    button.events = {{gui::event::kClicked, handler::kCloseNotice}};
    button.props = std::move(props);
    return button;
}

} // namespace

gui::WindowDefinition converterMenuWindow()
{
    gui::WindowDefinition window;
    window.id = kConverterMenuWindow.window;
    window.unitId = kConverterMenuWindow.unit;
    window.title = "Orvell armoryswap";
    window.width = 311;
    window.height = 468;
    window.border = gui::BorderStyle::FixedSingle;
    window.icon = "menu_icon.ico";
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;

    // Button i launches entry i, because the handler number carries the same index that dispatch
    // uses to look the entry up again.
    const auto table = converterTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConverterEntry& entry = table[i];
        window.controls.push_back(menuButton(static_cast<int>(i), entry.control, entry.place, entry.caption,
                                             entry.font, handler::converterLaunch(i)));
    }
    // The exit button takes the index after the last entry, for example 50 with a 50-entry table,
    // and its click unloads the menu.
    window.controls.push_back(menuButton(static_cast<int>(table.size()), "按钮51", {152, 392, 144, 40},
                                         "退出【Orvell】armoryswap", ButtonFont::Default, handler::kExitMenu));
    return window;
}

gui::WindowDefinition convertDoneWindow()
{
    gui::WindowDefinition window;
    window.id = kConvertDoneWindow.window;
    window.unitId = kConvertDoneWindow.unit;
    window.width = 309;
    window.height = 192;
    window.border = gui::BorderStyle::None;
    window.backgroundPicture = "done_frame.jpg";
    window.escCloses = true;
    window.inTaskBar = false;
    window.movable = true;
    window.controls = {doneLabel(), okButton()};
    return window;
}

gui::Catalogue catalogue()
{
    gui::Catalogue result;
    result.windows = {converterMenuWindow(), convertDoneWindow()};
    // Besides listing the menu first, the start window is named explicitly.
    result.startWindow = kConverterMenuWindow;
    return result;
}

} // namespace armoryswap
