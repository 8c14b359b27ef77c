/*
 * Builds the room windows once through appendRoomWindows and gives tests lookups into them: a
 * window by id, a control by name, and a control's rectangle in window coordinates. A lookup that
 * misses records a non-fatal gtest failure and then throws std::out_of_range. The throw is needed
 * because the functions return references and have nothing to return.
 */
#include "RoomWindowsFixture.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost::testing {

const std::vector<gui::WindowDefinition>& roomWindows()
{
    // The function-local static is initialised on the first call and then shared by every test in
    // the process.
    static const std::vector<gui::WindowDefinition> windows = [] {
        std::vector<gui::WindowDefinition> built;
        appendRoomWindows(built);
        return built;
    }();
    return windows;
}

const gui::WindowDefinition& roomWindow(gui::WindowId id)
{
    for (const gui::WindowDefinition& window : roomWindows()) {
        if (window.id == id)
            return window;
    }
    ADD_FAILURE() << std::hex << "no room window 0x" << id;
    // ADD_FAILURE does not stop the test, so the throw is what ends it, with the failure already
    // reported.
    throw std::out_of_range("room window");
}

const gui::ControlDefinition& control(const gui::WindowDefinition& window, std::string_view name)
{
    if (const gui::ControlDefinition* found = window.findControl(name))
        return *found;
    ADD_FAILURE() << std::hex << "window 0x" << window.id << " has no control " << name;
    throw std::out_of_range(std::string(name));
}

gui::Rect windowRect(const gui::WindowDefinition& window, const gui::ControlDefinition& control)
{
    gui::Rect rect = control.rect;
    // Adds the left and top of each ancestor until findControl finds no control for the parent id;
    // width and height are left unchanged. Example: a control at (10, 5) inside a picture box at
    // (100, 200) that has no parent ends up at (110, 205).
    for (const gui::ControlDefinition* parent = window.findControl(control.parent); parent;
         parent = window.findControl(parent->parent)) {
        rect.left += parent->rect.left;
        rect.top += parent->rect.top;
    }
    return rect;
}

} // namespace lobbyhost::testing
