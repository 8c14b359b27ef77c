// What the player's most common round trips leave behind: the heap in use
// (malloc's own count, not the resident size, which the allocator keeps)
// over thousands of rounds after a warm-up, which fills the picture and
// glyph caches. A window that is built, painted and destroyed must leave
// nothing: the figure per round should be about zero.
//
// Rounds, each from the lobby and back to it:
//   - dialog: the create-room dialog, then its cancel button;
//   - room:   the dialog, its confirm button, the room page, Esc.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "LobbyBench.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace {

using namespace lobbyhost;
using gui::testing::Session;

constexpr int kWarmUpRounds = 500;

double heapInUseBytes() { return static_cast<double>(mallinfo2().uordblks); }

bool dialogRound(Session& s)
{
    s.click(win::kLobby, "图形按钮19");
    s.click(win::kFirstCreateRoomDialog, "图形按钮2");  // cancel
    return s.activeWindow() == win::kLobby;
}

bool roomRound(Session& s)
{
    s.click(win::kLobby, "图形按钮19");
    s.click(win::kFirstCreateRoomDialog, "图形按钮1");  // confirm
    const gui::WindowId room = *roomPageOf(0, 0);
    if (s.activeWindow() != room)
        return false;
    s.pressKey(room, bench::kEscape);
    return s.activeWindow() == win::kLobby;
}

void BM_HeapPerRound(benchmark::State& state)
{
    Session& s = bench::session();
    const bool room = state.range(0) == 1;
    const auto round = room ? roomRound : dialogRound;
    for (int i = 0; i < kWarmUpRounds; ++i) {
        if (!round(s)) {
            state.SkipWithError("a warm-up round did not end in the lobby");
            return;
        }
    }
    const double before = heapInUseBytes();
    for (auto _ : state) {
        if (!round(s)) {
            state.SkipWithError("a round did not end in the lobby");
            return;
        }
    }
    const double grown = heapInUseBytes() - before;
    state.counters["heap_grown_KiB"] = grown / 1024.0;
    state.counters["per_round_B"] = grown / static_cast<double>(state.iterations());
    state.SetLabel(room ? "dialog, confirm, room page, Esc" : "dialog, cancel");
}
// A fixed count: the figure is a difference over the same number of rounds.
BENCHMARK(BM_HeapPerRound)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
