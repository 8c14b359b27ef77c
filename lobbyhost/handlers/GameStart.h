#pragma once
// The start button of every room page runs that page's recipe: the mode
// converter, the map converter, the pause, the engine, then silence. One
// routine for all 38 recipes; nothing is read back from the programs, and a
// program that cannot be started is passed over without a word.
#include <string>
#include <string_view>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"
#include "lobbyhost/catalogue/GameStartRecipes.h"

namespace lobbyhost {

// The run directory and the literal's program part (up to its first blank)
// in quotes, since folder names may hold blanks; the rest of the literal, its
// arguments, follows unchanged.
std::string gameStartCommandLine(std::string_view runDirectory, std::string_view literal);

void runGameStart(gui::Operations& ops, const GameStartRecipe& recipe);

// Binds every recipe to the clicked event of its page's start button.
void bindGameStart(gui::Catalogue& catalogue);

} // namespace lobbyhost
