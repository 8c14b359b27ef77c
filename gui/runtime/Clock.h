#pragma once
// Time as the runtime sees it: the tick count, timers, and the blocking
// sleep. Programs run on the real clock; tests on a virtual one that moves
// only when the test says so. Timer callbacks always run from the event
// loop of the GUI thread, never from inside startTimer.
#include <chrono>
#include <cstdint>
#include <functional>

namespace gui {

class Clock {
public:
    using TimerId = std::uint64_t;
    virtual ~Clock() = default;

    virtual std::chrono::milliseconds now() const = 0;
    virtual TimerId startTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // Blocks the GUI thread (real) or lets the time pass at once (virtual):
    // nothing is processed meanwhile either way.
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

} // namespace gui
