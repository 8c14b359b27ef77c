#include "ReleaseNotesWindow.h"

#include "Ids.h"
#include "ReleaseNotes.h"
#include "launch/startpad/handlers/Handlers.h"

namespace startpad {

gui::WindowDefinition releaseNotesWindow()
{
    return gui::WindowDefinition{
        .id = kReleaseNotesWindow.window,
        .unitId = kReleaseNotesWindow.unit,
        .title = "",
        .width = 581,
        .height = 632,
        .border = gui::BorderStyle::None,
        .background = gui::kBlack,
        .escCloses = true,
        .inTaskBar = true,
        .movable = true,
        .controls =
            {
                gui::ControlDefinition{
                    .id = kExitButton,
                    .name = "按钮2",
                    .rect = {312, 557, 144, 64},
                    .tabStop = true,
                    .events = {{gui::event::kClicked, handler::kExit}},
                    .props = gui::ButtonProps{.caption = "退出游戏！"},
                },
                gui::ControlDefinition{
                    .id = kStartButton,
                    .name = "按钮1",
                    .rect = {104, 557, 144, 64},
                    .tabStop = true,
                    .cursor = gui::Cursor::Hand,
                    .events = {{gui::event::kClicked, handler::kStart}},
                    .props = gui::ButtonProps{.caption = "已阅读以上说明，开始游戏！"},
                },
                gui::ControlDefinition{
                    .id = kNotesLabel,
                    .name = "标签1",
                    .rect = {43, 112, 488, 440},
                    .props =
                        gui::LabelProps{
                            .caption = releaseNotesText(),
                            .textColour = gui::Colour::rgbValue(0x00ffff),
                            .backColour = gui::kBlack,
                            .align = gui::HAlign::Left,
                            .wordWrap = true,
                        },
                },
                // Lies under the label where the two overlap (y 112..144).
                gui::ControlDefinition{
                    .id = kBanner,
                    .name = "图片框1",
                    .rect = {72, 16, 424, 128},
                    .props = gui::PicBoxProps{.picture = "banner.bmp", .mode = gui::PictureMode::Stretched},
                },
            },
    };
}

gui::Catalogue catalogue()
{
    return gui::Catalogue{.windows = {releaseNotesWindow()}, .startWindow = kReleaseNotesWindow};
}

} // namespace startpad
