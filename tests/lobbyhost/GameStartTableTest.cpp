// The game-start recipes as data, the command-line rule, and the routine's
// exact operations.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "RecordingOperations.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/handlers/GameStart.h"
#include "lobbyhost/handlers/HandlerIds.h"

namespace lobbyhost {
namespace {

using testing::Call;
using testing::RecordingOperations;

// Recipes and room rows run in parallel, with the same length and order. Each mode converter is a
// backslash, the mode's name and ".exe". recipeOf must map each row's page to the recipe at the
// same index.
TEST(GameStartRecipes, OnePerRoomPageWithTheConverterOfItsMode)
{
    const auto recipes = gameStartRecipes();
    const auto rows = roomRows();
    ASSERT_EQ(recipes.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(recipes[i].roomPage, rows[i].roomPage);
        EXPECT_EQ(recipes[i].modeConverter, "\\" + modeNames()[static_cast<std::size_t>(rows[i].mode)] + ".exe");
        EXPECT_EQ(recipeOf(rows[i].roomPage), &recipes[i]);
    }
    // Pages that are not room pages have no recipe.
    EXPECT_EQ(recipeOf(0x52010037), nullptr);  // the lobby
    EXPECT_EQ(recipeOf(0x520106cd), nullptr);  // a create-room dialog
}

TEST(GameStartRecipes, LiteralsHaveTheirFixedForm)
{
    // A converter literal is one backslash, then a name with no blank or backslash, then ".exe",
    // with nothing else. In the engine regex, group 1 captures the player count, which is 12 or
    // 16.
    const std::regex converter(R"(\\[^ \\]+\.exe)");
    const std::regex engine(R"(\\cstrike \+maxplayers (12|16) \+map Orv[_-][A-Za-z0-9_-]+\.exe)");
    std::set<std::string_view> mapConverters, engineLines;
    std::map<PauseKind, int> pauses;
    std::set<gui::WindowId> twelvePlayers;
    for (const GameStartRecipe& recipe : gameStartRecipes()) {
        EXPECT_TRUE(std::regex_match(std::string(recipe.modeConverter), converter)) << recipe.modeConverter;
        EXPECT_TRUE(std::regex_match(std::string(recipe.mapConverter), converter)) << recipe.mapConverter;
        std::smatch match;
        const std::string line(recipe.engineLine);
        ASSERT_TRUE(std::regex_match(line, match, engine)) << line;
        if (match[1] == "12")
            twelvePlayers.insert(recipe.roomPage);
        mapConverters.insert(recipe.mapConverter);
        engineLines.insert(recipe.engineLine);
        ++pauses[recipe.pause];
    }
    // The 38 recipes share map converters and engine lines, which leaves 31 and 32 distinct
    // values. The pause counts 15 + 16 + 7 add up to that 38.
    EXPECT_EQ(mapConverters.size(), 31u);
    EXPECT_EQ(engineLines.size(), 32u);
    EXPECT_EQ(pauses[PauseKind::Delay], 15);
    EXPECT_EQ(pauses[PauseKind::Sleep], 16);
    EXPECT_EQ(pauses[PauseKind::None], 7);
    // 13号地区 of 生化模式 and 救世主模式, and 椰岛之巅.
    EXPECT_EQ(twelvePlayers, (std::set<gui::WindowId>{0x520100df, 0x52010ad1, 0x52010213}));
}

// 救世主模式 shares six maps with 生化模式, and starts them the same way.
TEST(GameStartRecipes, SaviourRoomsShareTheZombieRoomsMapStarts)
{
    // Mode indexes 5 and 6 with maps 0 to 5 must give the same map converter and the same engine
    // line.
    for (int map = 0; map < 6; ++map) {
        const GameStartRecipe* zombie = recipeOf(*roomPageOf(5, map));
        const GameStartRecipe* saviour = recipeOf(*roomPageOf(6, map));
        ASSERT_TRUE(zombie && saviour);
        EXPECT_EQ(zombie->mapConverter, saviour->mapConverter) << map;
        EXPECT_EQ(zombie->engineLine, saviour->engineLine) << map;
    }
}

// Each room page's start button has exactly one binding: the clicked event, bound to the Recipe
// handler whose index is the recipe's position in the list.
TEST(GameStartRecipes, EveryStartButtonRunsItsPagesRecipe)
{
    const gui::Program program = makeProgram();
    const auto recipes = gameStartRecipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const gui::ControlDefinition* button = program.catalogue.find(recipes[i].roomPage)->findControl("图形按钮1");
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->events.size(), 1u);
        EXPECT_EQ(button->events[0].event, gui::event::kClicked);
        EXPECT_EQ(button->events[0].handler, handlerId(HandlerFamily::Recipe, i));
    }
}

struct CommandLineCase {
    const char* name;
    const char* runDirectory;
    const char* literal;
    const char* commandLine;
};

class GameStartCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// Only the part before the first blank is quoted, joined to the run directory. For example, "C:"
// with "\x +a b" gives "\"C:\x\" +a b". A literal with no blank is quoted whole.
TEST_P(GameStartCommandLine, QuotesTheProgramPartAndKeepsTheArguments)
{
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(gameStartCommandLine(c.runDirectory, c.literal), c.commandLine);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, GameStartCommandLine,
    ::testing::Values(
        CommandLineCase{"Converter", R"(C:\Games\Orv)", R"(\团队竞技模式.exe)", R"("C:\Games\Orv\团队竞技模式.exe")"},
        CommandLineCase{"FolderWithBlanks", R"(D:\OrvellZand单机版V1.7 新版《Ashfall》)", R"(\YeDaoZhiDian.exe)",
                        R"("D:\OrvellZand单机版V1.7 新版《Ashfall》\YeDaoZhiDian.exe")"},
        CommandLineCase{"EngineLine", R"(D:\OrvellZand单机版V1.7 新版《Ashfall》)",
                        R"(\cstrike +maxplayers 12 +map Orv_YeDaoZhiDian.exe)",
                        R"("D:\OrvellZand单机版V1.7 新版《Ashfall》\cstrike" +maxplayers 12 +map Orv_YeDaoZhiDian.exe)"},
        CommandLineCase{"RootFolder", "C:", R"(\cstrike +map x.exe)", R"("C:\cstrike" +map x.exe)"}),
    [](const auto& p) { return std::string(p.param.name); });

struct RoutineCase {
    const char* name;
    gui::WindowId page;
    std::vector<Call> pause;
};

class GameStartRoutine : public ::testing::TestWithParam<RoutineCase> {};

// The five steps in order, whether or not the programs start.
TEST_P(GameStartRoutine, StartsBothConvertersPausesStartsTheEngineAndStopsTheSound)
{
    const RoutineCase& c = GetParam();
    const GameStartRecipe& recipe = *recipeOf(c.page);
    // The routine runs once with starts succeeding and once with them failing. The same call list
    // is expected both times, so a failed start never skips or reorders the later steps.
    for (const bool programsStart : {true, false}) {
        RecordingOperations ops;
        // The run directory contains a blank, which is why each expected call text goes through
        // gameStartCommandLine.
        ops.runDirectory = "/run dir";
        ops.programsStart = programsStart;
        runGameStart(ops, recipe);
        // The expected calls in order: the mode converter, the map converter, the case's pause
        // calls (none for None), the engine line, then StopSound.
        std::vector<Call> expected{{.op = "RunProgram", .text = gameStartCommandLine("/run dir", recipe.modeConverter)},
                                   {.op = "RunProgram", .text = gameStartCommandLine("/run dir", recipe.mapConverter)}};
        expected.insert(expected.end(), c.pause.begin(), c.pause.end());
        expected.push_back({.op = "RunProgram", .text = gameStartCommandLine("/run dir", recipe.engineLine)});
        expected.push_back({.op = "StopSound"});
        EXPECT_EQ(ops.calls, expected) << (programsStart ? "programs start" : "no program starts");
    }
}

// One room page for each pause kind. Delay and Sleep each expect a single 500 ms call.
INSTANTIATE_TEST_SUITE_P(Pauses, GameStartRoutine,
                         ::testing::Values(RoutineCase{"Delay", 0x52010213, {{"DelayMs", 500}}},
                                           RoutineCase{"Sleep", 0x52010455, {{"SleepMs", 500}}},
                                           RoutineCase{"None", 0x520101a2, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace lobbyhost
