#pragma once
// Building blocks shared by the room pages and the create-room dialogs.
#include <string>
#include <vector>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost::rooms {

// One control as the room windows lay it out. The parent is named, not
// numbered: a picture box may be stored after the controls it holds.
struct ControlSpec {
    std::string name;
    gui::Rect rect;
    gui::ControlProps props;
    gui::Cursor cursor = gui::Cursor::Arrow;
    bool tabStop = false;
    std::string parent = {};  // empty: the window itself
};

// Gives each control its id from its stored place and resolves parent names.
// Throws std::logic_error for a parent that is not a picture box of the list.
void setControls(gui::WindowDefinition& window, std::vector<ControlSpec> controls);

// Both kinds of page carry the same two selectors; only place, size, row
// spacing and the map list differ.
ControlSpec modeSelector(const gui::Rect& rect, int mode, std::string parent = {});
ControlSpec mapSelector(const gui::Rect& rect, std::vector<std::string> maps, int map, int extraRowHeight);

// 宋体 at the given character height, bold unless told otherwise.
gui::Font songti(int pixelHeight, int weight = 700);

void appendRoomPages(std::vector<gui::WindowDefinition>& windows);
void appendCreateRoomDialogs(std::vector<gui::WindowDefinition>& windows);

} // namespace lobbyhost::rooms
