#pragma once
// What the room pages and the create-room dialogs share.
#include <string>
#include <vector>

#include "ControlList.h"

namespace lobbyhost::rooms {

// Both kinds of page carry the same two selectors; only place, parent, row
// spacing and the map list differ.
ControlSpec modeSelector(gui::Rect rect, int mode, std::string parent = {});                     // 组合框1
ControlSpec mapSelector(gui::Rect rect, std::vector<std::string> maps, int map, int extraRowHeight);  // 组合框2

void appendRoomPages(std::vector<gui::WindowDefinition>& windows);
void appendCreateRoomDialogs(std::vector<gui::WindowDefinition>& windows);

} // namespace lobbyhost::rooms
