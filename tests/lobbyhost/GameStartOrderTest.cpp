// The three starts of a room's start button reach the system one after
// another: each program has done its start-up work (here about 100 ms on
// the processor, then it waits for input) before the next one starts. Rooms
// without a pause are where they would otherwise overlap.
#include <gtest/gtest.h>

#include <sstream>

#include "Walk.h"
#include "lobbyhost/catalogue/GameStartRecipes.h"
#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost::testing {
namespace {

using gui::testing::RunDirectory;

std::vector<GameStartRecipe> recipesWithoutPause()
{
    std::vector<GameStartRecipe> result;
    for (const GameStartRecipe& recipe : gameStartRecipes())
        if (recipe.pause == PauseKind::None)
            result.push_back(recipe);
    return result;
}

// The file a literal names: without its backslash and arguments, ".exe" added where it has none.
std::string fileOf(std::string_view literal)
{
    std::string file(literal.substr(1, literal.find(' ') - 1));
    return file.ends_with(".exe") ? file : file + ".exe";
}

} // namespace
} // namespace lobbyhost::testing

namespace lobbyhost {
void PrintTo(const GameStartRecipe& recipe, std::ostream* os)
{
    *os << std::hex << "0x" << recipe.roomPage;
}
} // namespace lobbyhost

namespace lobbyhost::testing {
namespace {

class StartOrder : public ::testing::TestWithParam<GameStartRecipe> {};

TEST_P(StartOrder, EachProgramHasDoneItsStartUpWorkBeforeTheNextStarts)
{
    const GameStartRecipe& recipe = GetParam();
    const auto pair = pairOf(recipe.roomPage);
    ASSERT_TRUE(pair);
    RunDirectory run;
    const std::vector<std::string> files{fileOf(recipe.modeConverter), fileOf(recipe.mapConverter),
                                         fileOf(recipe.engineLine)};
    for (const std::string& file : files)
        run.placeSlowStarter(file);

    walkIn(run.path(), [&](Session& s) {
        enterLobby(s);
        openRoom(s, pair->mode, pair->map);
        s.click(recipe.roomPage, "图形按钮1");
        EXPECT_EQ(s.startedProcesses().size(), 3u);
    });

    std::vector<std::string> order;
    for (const RunDirectory::StartupNote& note : run.startupNotes())
        order.push_back(note.moment + " " + note.program);
    std::vector<std::string> expected;
    for (const std::string& file : files) {
        expected.push_back("begin " + file);
        expected.push_back("ready " + file);
    }
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(RoomsWithoutPause, StartOrder, ::testing::ValuesIn(recipesWithoutPause()),
                         [](const auto& param) {
                             std::ostringstream name;
                             name << "Page" << std::hex << param.param.roomPage;
                             return name.str();
                         });

} // namespace
} // namespace lobbyhost::testing
