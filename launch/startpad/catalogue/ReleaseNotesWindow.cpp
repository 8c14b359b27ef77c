/*
 * Builds startpad's only window: the release notes in a word-wrapped label that covers the foot of
 * a stretched banner, with a start button and an exit button whose clicks run the handlers named
 * here. catalogue() wraps that window and makes it the one the runtime opens first.
 */
#include "ReleaseNotesWindow.h"

#include "Ids.h"
#include "ReleaseNotes.h"
#include "launch/startpad/handlers/Handlers.h"

namespace startpad {
namespace {

// Every button built here is a tab stop and runs its handler on a click; only the name, place,
// caption and cursor differ.
gui::ControlDefinition button(gui::ControlId id, std::string_view name, gui::Rect place, std::string_view caption,
                              gui::Cursor cursor, gui::HandlerId handler)
{
    gui::ButtonProps props;
    props.caption = caption;

    gui::ControlDefinition control;
    control.id = id;
    control.name = name;
    control.rect = place;
    control.tabStop = true;
    control.cursor = cursor;
    control.events = {{gui::event::kClicked, handler}};
    control.props = std::move(props);
    return control;
}

gui::ControlDefinition notesLabel()
{
    gui::LabelProps props;
    // The caption is the whole notes text with CR LF breaks; word wrap folds the longer lines
    // inside the label's 488-pixel width.
    props.caption = releaseNotesText();
    props.textColour = gui::Colour::rgbValue(0x00ffff);
    props.backColour = gui::kBlack;
    props.align = gui::HAlign::Left;
    props.wordWrap = true;

    gui::ControlDefinition label;
    label.id = kNotesLabel;
    label.name = "标签1";
    // Spans y 112 to 552, which ends above the buttons at 557; the banner above reaches down to
    // 144.
    label.rect = {43, 112, 488, 440};
    label.props = std::move(props);
    return label;
}

// Stored after the label, so the label covers it where the two overlap.
gui::ControlDefinition banner()
{
    gui::PicBoxProps props;
    props.picture = "banner.bmp";
    props.mode = gui::PictureMode::Stretched;

    gui::ControlDefinition box;
    box.id = kBanner;
    box.name = "图片框1";
    box.rect = {72, 16, 424, 128};
    box.props = std::move(props);
    return box;
}

} // namespace

gui::WindowDefinition releaseNotesWindow()
{
    gui::WindowDefinition window;
    window.id = kReleaseNotesWindow.window;
    window.unitId = kReleaseNotesWindow.unit;
    window.width = 581;
    window.height = 632;
    window.border = gui::BorderStyle::None;
    window.background = gui::kBlack;
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;
    // Only the start button shows a hand cursor; both buttons sit on the same row, 144 by 64,
    // ending at y 621 inside the 632-pixel window.
    window.controls = {
        button(kExitButton, "按钮2", {312, 557, 144, 64}, "退出游戏！", gui::Cursor::Arrow, handler::kExit),
        button(kStartButton, "按钮1", {104, 557, 144, 64}, "已阅读以上说明，开始游戏！", gui::Cursor::Hand,
               handler::kStart),
        notesLabel(),
        banner(),
    };
    return window;
}

gui::Catalogue catalogue()
{
    gui::Catalogue result;
    result.windows = {releaseNotesWindow()};
    // The start window must name a window in windows, here the only one.
    result.startWindow = kReleaseNotesWindow;
    return result;
}

} // namespace startpad
