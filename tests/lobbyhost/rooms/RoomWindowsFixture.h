#pragma once
// The room windows as the catalogue builds them, and small queries on them.
#include <string_view>
#include <vector>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost::testing {

// The 75 room windows, built once.
const std::vector<gui::WindowDefinition>& roomWindows();
const gui::WindowDefinition& roomWindow(gui::WindowId id);

// The control of that name; fails the test (and throws) when it is missing.
const gui::ControlDefinition& control(const gui::WindowDefinition& window, std::string_view name);

template <typename Props>
const Props& propsOf(const gui::ControlDefinition& control)
{
    return std::get<Props>(control.props);
}

// The control's place in window coordinates, following its picture-box parents.
gui::Rect windowRect(const gui::WindowDefinition& window, const gui::ControlDefinition& control);

} // namespace lobbyhost::testing
