/*
 * Builds each road's two launch windows, a small borderless notice and an 800 by 600 progress
 * window, and gathers every window of loginpad into the catalogue. Window events are numbered by
 * road index, so the shared handlers of LaunchHandlers.cpp know which road's windows to act on.
 */
#include "Windows.h"

#include "ControlMaker.h"
#include "Ids.h"
#include "launch/loginpad/handlers/HandlerIds.h"

namespace loginpad {
namespace {

constexpr gui::Colour kProgressTextColour = gui::Colour::rgbValue(0xececec);
constexpr gui::Font kProgressFont{"宋体", 13, 400};

// Progress texts start hidden; runProgressSequence shows them after its first wait.
gui::ControlDefinition hiddenText(gui::ControlId id, std::string_view name, gui::Rect place, std::string_view caption)
{
    gui::ControlDefinition label =
        make::control(id, name, place, make::transLabel(caption, kProgressFont, kProgressTextColour));
    label.visible = false;
    return label;
}

} // namespace

gui::WindowDefinition launchNotice(const LaunchRoad& road)
{
    // Telecom gives 0 and Netcom 1; handler::of then makes the notice's first activation call
    // kRunLaunchNotice | index, which is 0x0A01 for Netcom.
    const std::size_t index = indexOf(road.road);
    gui::WindowDefinition window;
    window.id = road.notice.window;
    window.unitId = road.notice.unit;
    window.width = 247;
    window.height = 88;
    window.border = gui::BorderStyle::None;
    window.escCloses = true;
    window.inTaskBar = false;
    window.movable = true;
    window.events = {{gui::event::kFirstActivation, handler::of(handler::kRunLaunchNotice, index)}};
    // The picture overhangs the 247 by 88 window by 2 pixels on each side.
    window.controls = {make::picBox(road.noticePicture, "图片框1", {-2, -2, 251, 92}, "notice.gif")};
    return window;
}

gui::WindowDefinition launchProgress(const LaunchRoad& road)
{
    const std::size_t index = indexOf(road.road);
    gui::WindowDefinition window;
    window.id = road.progress.window;
    window.unitId = road.progress.unit;
    window.title = "Zandline";
    window.width = 800;
    window.height = 600;
    window.border = gui::BorderStyle::None;
    window.backgroundPicture = "progress_bg.bmp";
    window.icon = "progress.ico";
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;
    window.events = {{gui::event::kCreated, handler::of(handler::kProgressCreated, index)},
                     {gui::event::kFirstActivation, handler::of(handler::kRunProgressSequence, index)}};
    const gui::ControlId first = road.progressFirstControl;
    // Order matters: the handlers find the percent text at first + 1 and the title at first + 2.
    window.controls = {
        make::picBox(first, "图片框1", {0, 0, 800, 528}, "progress.jpg", gui::PictureMode::Stretched),
        hiddenText(first + 1, kPercentLabel, {691, 540, 109, 16}, "0%"),
        hiddenText(first + 2, kProgressTitleLabel, {560, 540, 168, 16}, "Orvell1.7_zandline (    )"),
    };
    return window;
}

gui::Catalogue catalogue()
{
    gui::Catalogue result;
    // Nine windows in all: login and registration, three server windows, then a notice and a
    // progress window for each road in Road order.
    result.windows = {loginWindow(), registerDialog()};
    for (const ServerWindowData& data : serverWindows())
        result.windows.push_back(serverWindowDefinition(data));
    for (const LaunchRoad& road : launchRoads()) {
        result.windows.push_back(launchNotice(road));
        result.windows.push_back(launchProgress(road));
    }
    result.startWindow = kLoginWindow;
    return result;
}

} // namespace loginpad
