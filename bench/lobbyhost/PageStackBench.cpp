// How lobbyhost's page stack behaves when it grows: the time to open a room
// page, and the time and memory of a chain of 40 switches (every page below
// the top stays loaded while the chain lasts).
//
// The program runs under the test driver; the benchmarks run on its script
// thread, so each measured step includes handing the input to the GUI thread
// and waiting until the GUI is idle again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gui/testing/Driver.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"
#include "tests/lobbyhost/ExtraActions.h"

namespace {

using namespace lobbyhost;
using gui::testing::Session;
using Clock = std::chrono::steady_clock;

constexpr int kEscape = 0x01000000;  // Qt::Key_Escape
constexpr int kSwitches = 40;

Session* g_session = nullptr;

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

// The chain: the lobby's dialog, three dialog switches, confirm, then room
// switches through rooms not yet in the chain: 40 switches in all.
struct Chain {
    std::vector<gui::WindowId> dialogs;
    gui::WindowId firstRoom = 0;
    std::vector<gui::WindowId> rooms;  // after firstRoom
    std::vector<NavigationAction> switches;
};

Chain makeChain()
{
    Chain chain;
    const auto rows = roomRows();
    for (int i = 0; i < 4; ++i)
        chain.dialogs.push_back(rows[static_cast<std::size_t>(i)].dialog);
    chain.firstRoom = rows[3].roomPage;
    for (const RoomRow& row : rows)
        if (row.roomPage != chain.firstRoom && chain.rooms.size() < kSwitches - 4)
            chain.rooms.push_back(row.roomPage);
    for (std::size_t i = 0; i + 1 < chain.dialogs.size(); ++i)
        chain.switches.push_back(testing::selectorSwitch(chain.dialogs[i], chain.dialogs[i + 1]));
    gui::WindowId from = chain.firstRoom;
    for (gui::WindowId room : chain.rooms) {
        chain.switches.push_back(testing::selectorSwitch(from, room));
        from = room;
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
    for (std::size_t i = 0; i + 1 < c.dialogs.size(); ++i)
        s.chooseItem(c.dialogs[i], "组合框2", 0);
    s.click(c.dialogs.back(), "图形按钮1");
    gui::WindowId top = c.firstRoom;
    for (gui::WindowId room : c.rooms) {
        const auto switchStart = Clock::now();
        s.chooseItem(top, "组合框2", 0);
        run.deepestSwitchMs = millisecondsSince(switchStart);
        top = room;
    }
    run.rssDeepMiB = residentMiB();
    run.windowsLoaded = s.loadedWindows().size();

    const auto unwindStart = Clock::now();
    s.pressKey(top, kEscape);
    run.unwindMs = millisecondsSince(unwindStart);
    run.backInLobby = s.activeWindow() == win::kLobby && s.loadedWindows().size() == 2;
    return run;
}

// Memory first, while the process has not yet held a deep stack: what the
// 41 pages of the chain (4 dialogs, 37 room pages) add to the lobby.
void BM_MemoryAfter40Switches(benchmark::State& state)
{
    for (auto _ : state) {
        const ChainRun run = runChain(*g_session);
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
    Session& s = *g_session;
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
        const ChainRun run = runChain(*g_session);
        if (!run.backInLobby)
            state.SkipWithError("the chain did not unwind to the lobby");
        state.counters["deepest_switch_ms"] = run.deepestSwitchMs;
        state.counters["unwind_ms"] = run.unwindMs;
    }
}
BENCHMARK(BM_ChainOf40Switches)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    gui::testing::Driver driver(testing::withActions(makeProgram(), chain().switches));
    driver.run([](Session& s) {
        g_session = &s;
        s.click(win::kWelcome, "图形按钮4");  // into the lobby
        benchmark::RunSpecifiedBenchmarks();
        g_session = nullptr;
    });
    benchmark::Shutdown();
    return 0;
}
