/*
 * Starts a room page's game. Three command lines built from the recipe's literals run one after
 * another without waiting, with the recipe's pause before the engine line, and then sound is
 * stopped. Binding gives each page's start button the recipe's index as its handler index.
 */
#include "GameStart.h"

#include "Binding.h"
#include "HandlerIds.h"

namespace lobbyhost {

namespace {

void start(gui::Operations& ops, std::string_view literal)
{
    // Started without waiting; whether it started is not looked at.
    ops.RunProgram(gameStartCommandLine(ops.GetRunDirectory(), literal));
}

} // namespace

// For example, run directory D:\g and literal \a.exe -m 2 give "D:\g\a.exe" -m 2, with the blank
// before the arguments kept; a literal with no blank is taken whole as the program and gets no
// arguments.
std::string gameStartCommandLine(std::string_view runDirectory, std::string_view literal)
{
    const std::size_t blank = literal.find(' ');
    const std::string_view program = literal.substr(0, blank);
    const std::string_view arguments = blank == std::string_view::npos ? std::string_view() : literal.substr(blank);
    std::string line;
    // The two extra characters are the quotes.
    line.reserve(runDirectory.size() + literal.size() + 2);
    line += '"';
    line += runDirectory;
    line += program;
    line += '"';
    line += arguments;
    return line;
}

void runGameStart(gui::Operations& ops, const GameStartRecipe& recipe)
{
    start(ops, recipe.modeConverter);
    start(ops, recipe.mapConverter);
    switch (recipe.pause) {
    case PauseKind::None:
        break;
    case PauseKind::Sleep:
        ops.SleepMs(kGameStartPauseMs);
        break;
    case PauseKind::Delay:
        ops.DelayMs(kGameStartPauseMs);
        break;
    }
    start(ops, recipe.engineLine);
    // The welcome music stays off from the first game start on.
    ops.StopSound();
}

void bindGameStart(gui::Catalogue& catalogue)
{
    const auto recipes = gameStartRecipes();
    for (std::size_t i = 0; i < recipes.size(); ++i)
        bindClicked(catalogue, recipes[i].roomPage, "图形按钮1", handlerId(HandlerFamily::Recipe, i));
}

} // namespace lobbyhost
