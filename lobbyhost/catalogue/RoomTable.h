#pragma once
// The rooms of lobbyhost: eight game modes, the maps of each mode, and for
// every (mode, map) pair the room page that shows it and the create-room
// dialog that offers it. Nothing about a room is computed at run time: which
// window is open is the player's choice, so this table is the one place that
// knows which window stands for which pair.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gui/model/Ids.h"
#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

enum class PageKind { RoomPage, CreateRoomDialog };

// Indexes are 0-based item positions in the pages' mode and map combo boxes.
struct RoomRow {
    int mode;
    int map;
    gui::WindowId roomPage;
    gui::WindowId dialog;  // 0: none (only the pair (6, 6) has no dialog)
};

// One row per pair, ordered by mode, then map.
std::span<const RoomRow> roomRows();

// The eight modes, in combo-box order.
const std::vector<std::string>& modeNames();

// The map list that pages of that kind show for the mode; empty for a mode
// index out of range. The two kinds differ only in modes 1 and 6.
const std::vector<std::string>& mapNames(int mode, PageKind kind);

std::optional<gui::WindowId> roomPageOf(int mode, int map);
std::optional<gui::WindowId> dialogOf(int mode, int map);

struct PagePair {
    PageKind kind;
    int mode;
    int map;
    friend bool operator==(const PagePair&, const PagePair&) = default;
};

// The kind and own pair of a room page or create-room dialog; none for any
// other window.
std::optional<PagePair> pairOf(gui::WindowId window);

// Appends the 38 room pages and the 37 create-room dialogs, without event
// bindings (navigation, selectors and start buttons are bound by their own
// tables once the catalogue is built).
void appendRoomWindows(std::vector<gui::WindowDefinition>& windows);

} // namespace lobbyhost
