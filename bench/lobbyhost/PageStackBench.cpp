// How lobbyhost's page stack behaves when it grows: the time to open a room
// page, and the time and memory of a chain of 40 switches made through the
// pages' mode and map boxes (every page below the top stays loaded while
// the chain lasts).
//
// The program runs under the test driver; the benchmarks run on its script
// thread, so each measured step includes handing the input to the GUI thread
// and waiting until the GUI is idle again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "LobbyBench.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace {

using namespace lobbyhost;
using lobbyhost::bench::kEscape;
using gui::testing::Session;
using Clock = std::chrono::steady_clock;

constexpr int kSwitches = 40;

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The chain: the lobby's dialog, three dialog switches by the map box,
// confirm, then room switches through rooms not yet in the chain, in
// room-table order, so each is one choice in the mode box (the first map of
// the next mode) or in the map box: 40 switches in all.
struct Step {
    gui::WindowId from;
    const char* combo;
    int item;
};

struct Chain {
    std::vector<Step> dialogSwitches;
    gui::WindowId lastDialog = 0;
    std::vector<Step> roomSwitches;  // from the last dialog's room
};

Chain makeChain()
{
    Chain chain;
    const auto rows = roomRows();
    for (int map = 1; map < 4; ++map)
        chain.dialogSwitches.push_back({rows[static_cast<std::size_t>(map - 1)].dialog, "组合框2", map});
    chain.lastDialog = rows[3].dialog;
    const std::size_t roomSwitches = kSwitches - chain.dialogSwitches.size() - 1;  // confirm switches too
    const RoomRow* at = &rows[3];
    for (const RoomRow& row : rows) {
        if (&row == &rows[3] || chain.roomSwitches.size() == roomSwitches)
            continue;
        chain.roomSwitches.push_back(row.mode != at->mode ? Step{at->roomPage, "组合框1", row.mode}
                                                          : Step{at->roomPage, "组合框2", row.map});
        at = &row;
    }
    return chain;
}

const Chain& chain()
{
    static const Chain c = makeChain();
    return c;
}

struct ChainRun {
    std::size_t windowsLoaded = 0;
    double deepestSwitchMs = 0;
    double unwindMs = 0;
    double rssBeforeMiB = 0;
    double rssDeepMiB = 0;
    bool backInLobby = false;
};

// From the lobby: the chain of 40 switches, then Esc on its top page, which
// unwinds the whole chain back to the lobby.
ChainRun runChain(Session& s)
{
    const Chain& c = chain();
    ChainRun run;
    run.rssBeforeMiB = residentMiB();
    s.click(win::kLobby, "图形按钮19");
    for (const Step& step : c.dialogSwitches)
        s.chooseItem(step.from, step.combo, step.item);
    s.click(c.lastDialog, "图形按钮1");
    for (const Step& step : c.roomSwitches) {
        const auto switchStart = Clock::now();
        s.chooseItem(step.from, step.combo, step.item);
        run.deepestSwitchMs = millisecondsSince(switchStart);
    }
    run.rssDeepMiB = residentMiB();
    run.windowsLoaded = s.loadedWindows().size();

    const auto unwindStart = Clock::now();
    s.pressKey(s.activeWindow(), kEscape);
    run.unwindMs = millisecondsSince(unwindStart);
    run.backInLobby = s.activeWindow() == win::kLobby && s.loadedWindows().size() == 2;
    return run;
}

// Memory first, while the process has not yet held a deep stack: what the
// 41 pages of the chain (4 dialogs, 37 room pages) add to the lobby.
void BM_MemoryAfter40Switches(benchmark::State& state)
{
    for (auto _ : state) {
        const ChainRun run = runChain(bench::session());
        if (!run.backInLobby)
            state.SkipWithError("the chain did not unwind to the lobby");
        state.counters["windows_loaded"] = static_cast<double>(run.windowsLoaded);
        state.counters["rss_lobby_MiB"] = run.rssBeforeMiB;
        state.counters["rss_deep_MiB"] = run.rssDeepMiB;
        state.counters["added_per_page_KiB"] = (run.rssDeepMiB - run.rssBeforeMiB) * 1024.0 / (kSwitches + 1);
    }
}
BENCHMARK(BM_MemoryAfter40Switches)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Confirm in the lobby's dialog until the room page is built and shown.
void BM_OpenRoomPage(benchmark::State& state)
{
    Session& s = bench::session();
    const gui::WindowId dialog = win::kFirstCreateRoomDialog;
    const gui::WindowId room = *roomPageOf(0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        s.click(win::kLobby, "图形按钮19");
        state.ResumeTiming();
        s.click(dialog, "图形按钮1");
        state.PauseTiming();
        s.pressKey(room, kEscape);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRoomPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole chain and its unwinding, timed.
void BM_ChainOf40Switches(benchmark::State& state)
{
    for (auto _ : state) {
        const ChainRun run = runChain(bench::session());
        if (!run.backInLobby)
            state.SkipWithError("the chain did not unwind to the lobby");
        state.counters["deepest_switch_ms"] = run.deepestSwitchMs;
        state.counters["unwind_ms"] = run.unwindMs;
    }
}
BENCHMARK(BM_ChainOf40Switches)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
