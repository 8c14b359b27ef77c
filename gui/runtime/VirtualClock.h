#pragma once
#include <map>
#include <optional>

#include "Clock.h"

namespace gui {

// Time that moves only when told. Due timers are fired one at a time by
// whoever drives the clock (the test driver), from the event loop.
class VirtualClock final : public Clock {
public:
    std::chrono::milliseconds now() const override { return now_; }
    TimerId startTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;
    void sleep(std::chrono::milliseconds duration) override;

    // When the earliest timer is due, if any.
    std::optional<std::chrono::milliseconds> nextDue() const;
    // Fires the earliest timer if it is due at or before limit, moving the
    // time to its due time first. False when none was due.
    bool fireNext(std::chrono::milliseconds limit);
    // Moves the time forward (never back).
    void moveTo(std::chrono::milliseconds time);

private:
    struct Timer {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        bool repeat;
        std::function<void()> fire;
    };
    std::chrono::milliseconds now_{0};
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

} // namespace gui
