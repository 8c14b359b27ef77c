#pragma once
// Collects a window's controls in stored order and numbers them.
#include <string>
#include <vector>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

struct ControlSpec {
    std::string name = {};
    gui::Rect rect = {};  // relative to the parent's client area
    gui::ControlProps props = {};
    gui::Cursor cursor = gui::Cursor::Arrow;
    std::string parent = {};  // empty: the window; else the name of a PicBox of the same window
    bool tabStop = false;
};

// Stored order is stacking order, so a picture box usually comes after the
// controls it holds: parents are resolved by name once the list is complete.
class ControlList {
public:
    explicit ControlList(gui::WindowId window) : window_(window) {}

    void add(ControlSpec spec);

    // Throws std::logic_error for a duplicate name or a parent that is not a
    // picture box of this window: both are faults of the data, found at start.
    std::vector<gui::ControlDefinition> finish() &&;

private:
    gui::WindowId window_;
    std::vector<ControlSpec> specs_;
};

} // namespace lobbyhost
