#include "Windows.h"

#include "ConverterTable.h"
#include "Ids.h"
#include "armoryswap/handlers/Handlers.h"

namespace armoryswap {
namespace {

gui::ControlDefinition menuButton(int storedIndex, std::string_view name, gui::Rect place, std::string_view caption,
                                  ButtonFont font, gui::HandlerId handler)
{
    gui::ButtonProps props{.caption = std::string(caption)};
    if (font == ButtonFont::SongTi12)
        props.font = gui::Font{"宋体", 12, 400};
    return gui::ControlDefinition{
        .id = controlIdOf(kConverterMenuWindow, storedIndex),
        .name = std::string(name),
        .rect = place,
        .tabStop = true,
        .events = {{gui::event::kClicked, handler}},
        .props = std::move(props),
    };
}

} // namespace

gui::WindowDefinition converterMenuWindow()
{
    gui::WindowDefinition window{
        .id = kConverterMenuWindow.window,
        .unitId = kConverterMenuWindow.unit,
        .title = "Orvell armoryswap",
        .width = 311,
        .height = 468,
        .border = gui::BorderStyle::FixedSingle,
        .icon = "menu_icon.ico",
        .escCloses = true,
        .inTaskBar = true,
        .movable = true,
    };
    const auto table = converterTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConverterEntry& entry = table[i];
        window.controls.push_back(menuButton(static_cast<int>(i), entry.control, entry.place, entry.caption,
                                             entry.font, handler::converterLaunch(i)));
    }
    window.controls.push_back(menuButton(static_cast<int>(table.size()), "按钮51", {152, 392, 144, 40},
                                         "退出【Orvell】armoryswap", ButtonFont::Default, handler::kExitMenu));
    return window;
}

gui::WindowDefinition convertDoneWindow()
{
    return gui::WindowDefinition{
        .id = kConvertDoneWindow.window,
        .unitId = kConvertDoneWindow.unit,
        .width = 309,
        .height = 192,
        .border = gui::BorderStyle::None,
        .backgroundPicture = "done_frame.jpg",
        .escCloses = true,
        .inTaskBar = false,
        .movable = true,
        .controls =
            {
                gui::ControlDefinition{
                    .id = controlIdOf(kConvertDoneWindow, 0),
                    .name = "标签1",
                    .rect = {83, 88, 152, 16},
                    .props =
                        gui::LabelProps{
                            .caption = "转换成功，请进入游戏体验！",
                            .textColour = gui::kWhite,
                            .backColour = gui::Colour::rgbValue(0x606060),
                            .align = gui::HAlign::Left,
                            .wordWrap = false,
                        },
                },
                gui::ControlDefinition{
                    .id = controlIdOf(kConvertDoneWindow, 1),
                    .name = "图形按钮1",
                    .rect = {122, 161, 70, 29},
                    .events = {{gui::event::kClicked, handler::kCloseNotice}},
                    .props =
                        gui::PicBtnProps{
                            .normal = "done_ok.jpg",
                            .hover = "done_ok_hover.jpg",
                            .pressed = "done_ok_pressed.jpg",
                        },
                },
            },
    };
}

gui::Catalogue catalogue()
{
    return gui::Catalogue{
        .windows = {converterMenuWindow(), convertDoneWindow()},
        .startWindow = kConverterMenuWindow,
    };
}

} // namespace armoryswap
