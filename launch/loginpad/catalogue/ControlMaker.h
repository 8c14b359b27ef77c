/*
 * Builds gui::ControlDefinition values from a few arguments: control fills every common field, and
 * the other builders fix the props, cursor, events and tab stop that each kind of control gets
 * before passing them on to it. transLabel and onPress return only parts, props and event lists,
 * which callers then hand to control.
 */
#pragma once
// Small builders for loginpad's stored controls, so each window reads as
// its table: id, name, place, data, event.
#include <string_view>
#include <utility>
#include <vector>

#include "gui/model/WindowDefinition.h"

namespace loginpad::make {

// The font of the login window's edit boxes, set in loginEdit.
inline constexpr gui::Font kHeiTi16{"黑体", 16, 400};

// Fields not set here, such as visible, keep the ControlDefinition defaults; callers change them
// on the returned value, as hiddenText does. A control is a tab stop only when the caller asks for
// one.
inline gui::ControlDefinition control(gui::ControlId id, std::string_view name, gui::Rect place,
                                      gui::ControlProps props, gui::Cursor cursor = gui::Cursor::Arrow,
                                      std::vector<gui::EventBinding> events = {}, bool tabStop = false)
{
    gui::ControlDefinition c;
    c.id = id;
    c.name = name;
    c.rect = place;
    c.tabStop = tabStop;
    c.cursor = cursor;
    c.events = std::move(events);
    c.props = std::move(props);
    return c;
}

// Every Button of loginpad is a default button with a hand cursor.
inline gui::ControlDefinition button(gui::ControlId id, std::string_view name, gui::Rect place,
                                     std::string_view caption, gui::HandlerId clicked)
{
    gui::ButtonProps props;
    props.caption = caption;
    props.isDefault = true;
    // One binding from clicked to the given handler, and a tab stop, unlike picButton and picBox.
    return control(id, name, place, std::move(props), gui::Cursor::Hand, {{gui::event::kClicked, clicked}}, true);
}

inline gui::ControlDefinition picButton(gui::ControlId id, std::string_view name, gui::Rect place,
                                        gui::PicBtnProps pictures, gui::HandlerId clicked)
{
    return control(id, name, place, std::move(pictures), gui::Cursor::Hand, {{gui::event::kClicked, clicked}});
}

// Picture boxes get no events here; pictures that react to presses are built with control and
// onPress instead.
inline gui::ControlDefinition picBox(gui::ControlId id, std::string_view name, gui::Rect place,
                                     std::string_view picture, gui::PictureMode mode = gui::PictureMode::NaturalTopLeft)
{
    return control(id, name, place, gui::PicBoxProps{std::string(picture), mode});
}

inline gui::TransLabelProps transLabel(std::string_view caption, gui::Font font, gui::Colour colour)
{
    gui::TransLabelProps props;
    props.caption = caption;
    props.font = std::move(font);
    props.textColour = colour;
    return props;
}

// Left button down on a label or picture box.
inline std::vector<gui::EventBinding> onPress(gui::HandlerId handler)
{
    return {{gui::event::kLeftButtonDown, handler}};
}

} // namespace loginpad::make
