// PlayerPreThink runs for every player on every server frame: for an idle or
// a not-yet-due player it must not touch the heap. This test binary counts
// every malloc of the process (the plugin's included), so it is built only
// without the sanitizers, which bring their own allocator.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "rulewatch_server.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
}

namespace {
std::atomic<long> g_heapCalls{0};
}

extern "C" {
void* malloc(std::size_t size)
{
    g_heapCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    g_heapCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size)
{
    g_heapCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
void free(void* block)
{
    __libc_free(block);
}
}

namespace {

using rulewatch_test::RulewatchServer;

class PreThinkAllocationTest : public RulewatchServer {
protected:
    // Heap calls made by the plugin's own hook, called directly (the test
    // host's wrapper records each call and would count itself).
    long HeapCallsOfPreThink(int slot)
    {
        edict_t* entity = server.Entity(slot);
        const long before = g_heapCalls.load();
        server.dllHooks().pfnPlayerPreThink(entity);
        return g_heapCalls.load() - before;
    }
};

TEST_F(PreThinkAllocationTest, IdleAndNotYetDuePlayersAllocateNothing)
{
    Console("dovodevidi_check cl_a 1; dovodevidi_check cl_b 2; dovodevidi_action bad");
    server.ConnectPlayer(1, "Due later");
    engine.AddPlayer(2, "Never connected");  // idle since load
    server.ConnectPlayer(3, "Finished");
    ASSERT_GT(RunUntilSent(3, 7), 0.0f);    // verdict given: resting, not due for long
    server.ConnectPlayer(1, "Due later");   // due 2 s from now

    for (int slot : {1, 2, 3})
        EXPECT_EQ(HeapCallsOfPreThink(slot), 0) << "slot " << slot;

    Console("dovodevidi 0");  // switched off, with slot 1 overdue
    engine.SetTime(engine.Time() + 5.0f);
    EXPECT_EQ(HeapCallsOfPreThink(1), 0);

    // The counter does see the plugin's heap use: a due step builds texts.
    Console("dovodevidi 1");
    EXPECT_GT(HeapCallsOfPreThink(1), 0);
}

} // namespace
