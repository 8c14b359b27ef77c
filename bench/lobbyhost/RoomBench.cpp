// The two steps of a room that the player waits for: a choice in a mode or
// map box, until the chosen page is built and shown; and the start button,
// until the last of its three programs has been started (recorder programs
// stand in for the converters and the engine, and the start room has no
// pause). Each figure includes the driver's round trip: handing the input to
// the GUI thread and waiting until it is idle again; `inert_click_ms` is that
// round trip alone, for a click on the room's chat panel, which runs nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "LobbyBench.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace {

using namespace lobbyhost;
using bench::kEscape;
using gui::testing::Session;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the lobby to the first dialog, and on to its room when asked.
gui::WindowId openFirstPage(Session& s, PageKind kind)
{
    s.click(win::kLobby, "图形按钮19");
    if (kind == PageKind::CreateRoomDialog)
        return win::kFirstCreateRoomDialog;
    s.click(win::kFirstCreateRoomDialog, "图形按钮1");
    return *roomPageOf(0, 0);
}

// A map choice on the first dialog or the first room: the next map's page
// of the same kind is built and shown above it.
void BM_SelectorSwitch(benchmark::State& state)
{
    Session& s = bench::session();
    const auto kind = state.range(0) == 0 ? PageKind::CreateRoomDialog : PageKind::RoomPage;
    const gui::WindowId target = kind == PageKind::CreateRoomDialog ? *dialogOf(0, 1) : *roomPageOf(0, 1);
    for (auto _ : state) {
        state.PauseTiming();
        const gui::WindowId page = openFirstPage(s, kind);
        state.ResumeTiming();
        s.chooseItem(page, "组合框2", 1);
        state.PauseTiming();
        if (s.activeWindow() != target)
            state.SkipWithError("the map choice did not open the next page");
        s.pressKey(target, kEscape);  // unwinds to the lobby
        state.ResumeTiming();
    }
    state.SetLabel(kind == PageKind::CreateRoomDialog ? "create-room dialog" : "room page");
}
BENCHMARK(BM_SelectorSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartButtonToLastProgramStarted(benchmark::State& state)
{
    Session& s = bench::session();
    const auto pair = *pairOf(bench::kStartRoom);
    s.click(win::kLobby, "图形按钮19");
    s.chooseItem(win::kFirstCreateRoomDialog, "组合框1", pair.mode);
    s.click(*dialogOf(pair.mode, pair.map), "图形按钮1");
    if (s.activeWindow() != bench::kStartRoom) {
        state.SkipWithError("the start room did not open");
        return;
    }
    double inertMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = s.startedProcesses().size();
        state.ResumeTiming();
        s.click(bench::kStartRoom, "图形按钮1");
        state.PauseTiming();
        const auto started = s.startedProcesses();
        if (started.size() != before + 3 || !started.back().started)
            state.SkipWithError("the start button did not start its three programs");
        const auto inertStart = Clock::now();
        s.click(bench::kStartRoom, "图片框1");
        inertMs += millisecondsSince(inertStart);
        state.ResumeTiming();
    }
    state.counters["inert_click_ms"] = inertMs / static_cast<double>(state.iterations());
    s.pressKey(bench::kStartRoom, kEscape);
}
// Each round starts three processes: a fixed count keeps the run short.
BENCHMARK(BM_StartButtonToLastProgramStarted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
