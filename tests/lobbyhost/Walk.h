#pragma once
// Runs lobbyhost under the test driver and walks it as a player does: by
// its buttons and through the real mode and map boxes.
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "gui/testing/Driver.h"

namespace lobbyhost::testing {

using namespace std::chrono_literals;
using gui::testing::Session;

inline constexpr int kEscape = 0x01000000;  // Qt::Key_Escape

void walk(const std::function<void(Session&)>& script);

// The same with the program's run directory (and current directory) there.
void walkIn(const std::filesystem::path& runDirectory, const std::function<void(Session&)>& script);

// Chooses an item of a page's mode box (组合框1) or map box (组合框2).
void chooseMode(Session& s, gui::WindowId page, int mode);
void chooseMap(Session& s, gui::WindowId page, int map);

// From the bare welcome window into the lobby.
void enterLobby(Session& s);

// From the lobby to the create-room dialog of (mode, map): the lobby's
// create-room button, then the dialogs' mode and map boxes. The dialog is
// then on top.
void openDialog(Session& s, int mode, int map);

// From the lobby to the room page of (mode, map): to its dialog, confirm,
// and for the pair without a dialog on through the room's map box. The room
// is then on top.
void openRoom(Session& s, int mode, int map);

} // namespace lobbyhost::testing
