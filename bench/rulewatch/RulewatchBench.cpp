// What rulewatch_mm costs a server: the pre-think that runs for every player
// on every frame while nothing is due, and a whole dialogue of 32 players
// with 10 rules each (plugin, engine stand-in and client console models).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "client_console.h"
#include "test_server.h"

namespace {

constexpr int kPlayers = 32;
constexpr int kRules = 10;
constexpr float kFrame = 0.1f;

// The operator's texts and kRules rules; drops whatever rules were there.
void LoadRules(testhost::TestEngine& engine)
{
    std::string rules = "dovodevidi_load none; dovodevidi_action \"echo %s\"; dovodevidi_success ok";
    for (int rule = 0; rule < kRules; ++rule)
        rules += "; dovodevidi_check cl_rule" + std::to_string(rule) + " " + std::to_string(rule);
    engine.RunServerConsole(rules);
}

testhost::TestServer& Server()
{
    static testhost::TestServer* server = [] {
        auto* s = new testhost::TestServer;
        s->engine().SetClientFactory([](int) {
            auto console = std::make_unique<testhost::ClientConsole>();
            console->SetFile("config.cfg", "alias cl_rule9 \"echo own\"\n");
            for (int rule = 0; rule < kRules; ++rule)
                console->SetCvar("cl_rule" + std::to_string(rule), "0");
            return console;
        });
        if (!s->Load(RULEWATCH_PATH, PT_CHANGELEVEL, "5:8")) {
            std::fprintf(stderr, "cannot load %s: %s\n", RULEWATCH_PATH, s->LoadError().c_str());
            std::abort();
        }
        LoadRules(s->engine());
        s->engine().SetTime(100.0f);
        return s;
    }();
    return *server;
}

void ConnectAll(testhost::TestServer& server)
{
    for (int slot = 1; slot <= kPlayers; ++slot)
        server.ConnectPlayer(slot, "player" + std::to_string(slot));
    server.host().Hooks().clear();
    server.host().GameCalls().clear();
}

// The plugin's hook itself, without the test host's bookkeeping.
void PreThinkAll(testhost::TestServer& server)
{
    for (int slot = 1; slot <= kPlayers; ++slot)
        server.dllHooks().pfnPlayerPreThink(server.Entity(slot));
}

// One pre-think of a player whose next step is not due yet.
void BM_PreThinkNotYetDue(benchmark::State& state)
{
    testhost::TestServer& server = Server();
    ConnectAll(server);  // first steps due 2 s from now
    edict_t* entity = server.Entity(1);
    for (auto _ : state)
        server.dllHooks().pfnPlayerPreThink(entity);
}
BENCHMARK(BM_PreThinkNotYetDue);

// One pre-think of a player whose dialogue is over (or never started).
void BM_PreThinkIdle(benchmark::State& state)
{
    testhost::TestServer& server = Server();
    ConnectAll(server);
    LoadRules(server.engine());  // idles every slot
    edict_t* entity = server.Entity(1);
    for (auto _ : state)
        server.dllHooks().pfnPlayerPreThink(entity);
}
BENCHMARK(BM_PreThinkIdle);

// 32 players connect at once and run their whole dialogue to the verdict.
void BM_FullDialogue32Players10Rules(benchmark::State& state)
{
    testhost::TestServer& server = Server();
    testhost::TestEngine& engine = server.engine();
    long frames = 0;
    for (auto _ : state) {
        ConnectAll(server);
        bool done = false;
        while (!done) {
            engine.SetTime(engine.Time() + kFrame);
            PreThinkAll(server);
            for (int slot = 1; slot <= kPlayers; ++slot) {
                for (const std::string& line : engine.PlayerAt(slot).client->TakeCommandsForServer()) {
                    engine.SetCurrentCommand(line);
                    server.dllHooks().pfnClientCommand(server.Entity(slot));
                }
            }
            ++frames;
            done = engine.PlayerAt(kPlayers).consoleTexts.size() == 3 * kRules + 1;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["texts_per_player"] = 3 * kRules + 1;
}
BENCHMARK(BM_FullDialogue32Players10Rules)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
