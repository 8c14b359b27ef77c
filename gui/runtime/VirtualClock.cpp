/*
 * Keeps timers in a map keyed by increasing ids, with a virtual time that moves only through
 * sleep, moveTo and fireNext, and never backwards.
 */
#include "VirtualClock.h"

#include <algorithm>

namespace gui {

Clock::TimerId VirtualClock::startTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire)
{
    // Intervals below 1 ms become 1 ms, so a repeating timer never stays due at the same instant.
    interval = std::max(interval, std::chrono::milliseconds(1));
    const TimerId id = nextId_++;
    timers_.emplace(id, Timer{now_ + interval, interval, repeat, std::move(fire)});
    return id;
}

void VirtualClock::stopTimer(TimerId id) { timers_.erase(id); }

void VirtualClock::sleep(std::chrono::milliseconds duration)
{
    if (duration.count() > 0)
        now_ += duration;
}

std::optional<std::chrono::milliseconds> VirtualClock::nextDue() const
{
    std::optional<std::chrono::milliseconds> due;
    for (const auto& [id, timer] : timers_)
        if (!due || timer.due < *due)
            due = timer.due;
    return due;
}

bool VirtualClock::fireNext(std::chrono::milliseconds limit)
{
    auto earliest = timers_.end();
    // Strict < keeps the first of equal due times in map order, which is the lowest id.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)  // ties: the older timer first
        if (earliest == timers_.end() || it->second.due < earliest->second.due)
            earliest = it;
    if (earliest == timers_.end() || earliest->second.due > limit)
        return false;
    // An overdue timer leaves the time where it is instead of moving it back.
    now_ = std::max(now_, earliest->second.due);
    // The callback is copied before any erase. A repeating timer with interval 10 that fires at
    // now 35 is next due at 45.
    std::function<void()> fire = earliest->second.fire;
    if (earliest->second.repeat)
        earliest->second.due = now_ + earliest->second.interval;  // missed ticks merge into one, as on Windows
    else
        timers_.erase(earliest);
    // It runs after the bookkeeping, so it may start or stop timers, including its own.
    fire();
    return true;
}

void VirtualClock::moveTo(std::chrono::milliseconds time) { now_ = std::max(now_, time); }

} // namespace gui
