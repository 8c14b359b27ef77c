// Waiting costs no processor time: DelayMs and modal waits sleep in the
// event loop on the real clock (a few hundred milliseconds of real time).
#include <gtest/gtest.h>

#include <ctime>

#include "gui/testing/RealToolkitRun.h"

namespace {

using namespace std::chrono_literals;

// Reports the calling thread's CPU time in whole milliseconds, dropping any part below a
// millisecond; for example, 1 s and 2,500,000 ns gives 1002 ms.
std::chrono::milliseconds threadCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::milliseconds(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

gui::Program quietProgram()
{
    gui::WindowDefinition main;
    main.id = 0x52010001;
    main.unitId = 0x06010001;
    main.width = 100;
    main.height = 80;
    // The modal window is a copy of main with a new id and unitId, so it has the same 100 x 80
    // size and no controls.
    gui::WindowDefinition modal = main;
    modal.id = 0x52010002;
    modal.unitId = 0x06010002;
    gui::Program program;
    program.name = "quiet";
    program.catalogue.windows = {main, modal};
    program.catalogue.startWindow = main.ref();
    return program;
}

class Idle : public ::testing::Test {
protected:
    void SetUp() override { run_.runtime().setMainLoopStarted(); }

    gui::testing::RealToolkitRun run_{quietProgram()};
    gui::Runtime& runtime_ = run_.runtime();
    gui::RealClock& clock_ = run_.clock();
};

constexpr auto kWait = 300ms;
constexpr auto kMostCpu = 60ms;  // generous: start-up work and sanitizer builds

TEST_F(Idle, DelayMsSleepsInTheEventLoop)
{
    const auto wallStart = clock_.now();
    const auto cpuStart = threadCpuTime();
    runtime_.DelayMs(static_cast<int>(kWait.count()));
    EXPECT_GE(clock_.now() - wallStart, kWait);
    // If the wait reaches 300 ms of wall time while using under 60 ms of CPU time, the runtime
    // slept instead of spinning.
    EXPECT_LT(threadCpuTime() - cpuStart, kMostCpu);
}

TEST_F(Idle, ModalWaitSleepsInTheEventLoop)
{
    // The timer is set before LoadWindow because a modal load blocks. After kWait, unloading the
    // same window ends that wait and lets the call return.
    clock_.startTimer(kWait, false, [this] { runtime_.UnloadWindow(gui::WindowRef{0x52010002, 0x06010002}); });
    const auto wallStart = clock_.now();
    const auto cpuStart = threadCpuTime();
    EXPECT_TRUE(runtime_.LoadWindow(gui::WindowRef{0x52010002, 0x06010002}, std::nullopt, true));
    EXPECT_GE(clock_.now() - wallStart, kWait);
    EXPECT_LT(threadCpuTime() - cpuStart, kMostCpu);
}

} // namespace
