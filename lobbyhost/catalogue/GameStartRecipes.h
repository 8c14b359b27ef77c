#pragma once
// What the start button of each room page starts: the converter of the
// page's mode, the converter of its map, then, after the page's pause, the
// engine start program with the map's command line. Each literal begins with
// a backslash and names a program in the run directory; only the engine
// lines carry arguments (everything from their first blank on).
#include <span>
#include <string_view>

#include "gui/model/Ids.h"

namespace lobbyhost {

// How the start pauses between the map converter and the engine. Sleep
// freezes the program; Delay keeps it handling clicks and repaints. Which
// one a page uses is per-page data, not a rule.
enum class PauseKind { None, Sleep, Delay };

inline constexpr int kGameStartPauseMs = 500;

struct GameStartRecipe {
    gui::WindowId roomPage;
    std::string_view modeConverter;  // "\<mode name>.exe"
    std::string_view mapConverter;   // often spelt differently from the engine's map name
    PauseKind pause;
    std::string_view engineLine;     // "\cstrike +maxplayers N +map <map>.exe"
};

// One recipe per room page, in room-table order.
std::span<const GameStartRecipe> gameStartRecipes();

// Nothing for a window that is not a room page.
const GameStartRecipe* recipeOf(gui::WindowId roomPage);

} // namespace lobbyhost
