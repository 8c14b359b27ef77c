// Runs lobbyhost under the test driver in a run directory that holds
// recorder programs for the start room's three starts, enters the lobby and
// runs the benchmarks from there.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "LobbyBench.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/GameStartRecipes.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::bench {
namespace {

gui::testing::Session* g_session = nullptr;

// "\cstrike +maxplayers 16 ..." -> "cstrike.exe"; "\歼灭模式.exe" -> "歼灭模式.exe"
std::string programFile(std::string_view literal)
{
    std::string file(literal.substr(1, literal.find(' ') - 1));
    if (file.find('.') == std::string::npos)
        file += ".exe";
    return file;
}

} // namespace

gui::testing::Session& session() { return *g_session; }

} // namespace lobbyhost::bench

int main(int argc, char** argv)
{
    using namespace lobbyhost;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    gui::testing::RunDirectory run;
    const GameStartRecipe& recipe = *recipeOf(bench::kStartRoom);
    for (std::string_view literal : {recipe.modeConverter, recipe.mapConverter, recipe.engineLine})
        run.placeRecorder(bench::programFile(literal));
    gui::testing::Driver driver(makeProgram(), {.runDirectory = run.path()});
    driver.run([](gui::testing::Session& s) {
        bench::g_session = &s;
        s.click(win::kWelcome, "图形按钮4");  // into the lobby
        benchmark::RunSpecifiedBenchmarks();
        bench::g_session = nullptr;
    });
    benchmark::Shutdown();
    return 0;
}
