/*
 * Builds the ServerWindow and its two road copies from one ServerWindowData row. All three share
 * the background, buttons and entry labels, numbered on from firstControl, and a copy adds one
 * label naming its chosen road. Every handler is numbered by the row's position in
 * serverWindows(), so the shared server handlers can tell the three windows apart.
 */
#include "Windows.h"

#include "ControlMaker.h"
#include "Ids.h"
#include "launch/loginpad/handlers/HandlerIds.h"

namespace loginpad {
namespace {

constexpr gui::Colour kGreen = gui::Colour::rgbValue(0x00ff00);

// An entry label: pressing it opens the copy of its road, except in that
// copy itself, which binds only the other road's entries.
gui::ControlDefinition entry(gui::ControlId id, std::string_view name, gui::Rect place, Road road,
                             const ServerWindowData& window, std::size_t windowIndex)
{
    const std::string_view caption = road == Road::Telecom ? kTelecomEntry : kNetcomEntry;
    const gui::HandlerId family = road == Road::Telecom ? handler::kTelecomEntry : handler::kNetcomEntry;
    std::vector<gui::EventBinding> events;
    // For ServerWindow itself the road is none, so every entry is bound; in the Telecom copy the
    // two Telecom entries get no event.
    if (window.road != road)
        events = make::onPress(handler::of(family, windowIndex));
    return make::control(id, name, place, make::transLabel(caption, gui::Font{"宋体", 21, 400}, kGreen),
                         gui::Cursor::Hand, std::move(events));
}

} // namespace

gui::WindowDefinition serverWindowDefinition(const ServerWindowData& data)
{
    // data must be an element of the serverWindows() table itself, as the index comes from its
    // address; a copy of a row would give a meaningless index.
    const std::size_t index = static_cast<std::size_t>(&data - serverWindows().data());
    const auto on = [index](gui::HandlerId family) { return handler::of(family, index); };

    gui::WindowDefinition window;
    window.id = data.window.window;
    window.unitId = data.window.unit;
    window.title = "ZandSelWorld";
    window.width = data.width;
    window.height = data.height;
    window.border = gui::BorderStyle::None;
    window.backgroundPicture = "server_bg.bmp";
    window.icon = kIcon;
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;
    window.events = {{gui::event::kCreated, on(handler::kServerCreated)}};

    // Ids are handed out in push order: ServerWindow gets 12 controls, 0x1601004A to 0x16010055,
    // and each copy gets 13, one more for the chosen label.
    gui::ControlId next = data.firstControl;
    auto& controls = window.controls;
    controls.push_back(make::picBox(next++, "图片框1", {541, 138, 223, data.listHeight}, "server_list.jpg"));
    // With the extra label, every later control shifts by one: in the Telecom copy 透明标签8 is
    // 0x160100A0 and 透明标签7 is 0x160100A1.
    if (data.road) {
        const std::string_view chosen = *data.road == Road::Telecom ? kTelecomEntry : kNetcomEntry;
        controls.push_back(make::control(next++, "透明标签8", {569, 449, 191, 32},
                                         make::transLabel(chosen, gui::Font{"宋体", 16, 400}, kGreen),
                                         gui::Cursor::Hand));
    }
    controls.push_back(entry(next++, "透明标签7", {152, 192, 248, 24}, Road::Netcom, data, index));
    controls.push_back(entry(next++, "透明标签5", {64, 451, 248, 24}, Road::Netcom, data, index));
    controls.push_back(entry(next++, "透明标签4", {152, 164, 248, 32}, Road::Telecom, data, index));
    // A blank transparent label with no events.
    controls.push_back(make::control(next++, "透明标签3", {120, 24, 64, 184}, gui::TransLabelProps{}));
    controls.push_back(entry(next++, "透明标签2", {64, 272, 248, 40}, Road::Telecom, data, index));
    // The back button runs kServerBack and the enter button kServerLogIn, each with this window's
    // index.
    controls.push_back(make::picButton(next++, "图形按钮4", {563, 540, 141, 40},
                                       {"back.bmp", "back_hover.bmp", "back_pressed.bmp", {}},
                                       on(handler::kServerBack)));
    controls.push_back(make::picButton(next++, "图形按钮3", {563, 492, 141, 40},
                                       {"enter.bmp", "enter_hover.bmp", "enter_pressed.bmp", {}},
                                       on(handler::kServerLogIn)));
    controls.push_back(make::control(next++, "透明标签6", {572, 422, 72, 24},
                                     make::transLabel("V 1.7", gui::Font{"宋体", 19, 700},
                                                      gui::Colour::rgbValue(0xffff00)),
                                     gui::Cursor::Hand));
    controls.push_back(make::picButton(next++, "图形按钮2", {634, 3, 31, 31}, minimisePictures(),
                                       on(handler::kServerMinimise)));
    controls.push_back(make::picButton(next++, "图形按钮1", {664, 3, 32, 30}, closePictures(),
                                       on(handler::kServerClose)));
    // Only ServerWindow itself can be dragged by its title strip.
    std::vector<gui::EventBinding> drag;
    if (!data.road)
        drag = make::onPress(on(handler::kServerDrag));
    // In the copies the title strip has no events.
    controls.push_back(make::control(next++, "透明标签1", {0, 0, 784, 104},
                                     make::transLabel("", gui::Font{}, gui::kBlack), gui::Cursor::Arrow, drag));
    return window;
}

} // namespace loginpad
