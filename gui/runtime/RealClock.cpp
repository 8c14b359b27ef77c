#include "RealClock.h"

#include <QTimer>

#include <thread>

namespace gui {

RealClock::RealClock() { elapsed_.start(); }
RealClock::~RealClock() = default;

std::chrono::milliseconds RealClock::now() const { return std::chrono::milliseconds(elapsed_.elapsed()); }

Clock::TimerId RealClock::startTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire)
{
    const TimerId id = nextId_++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);  // a delay never ends early
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, repeat, fire = std::move(fire)] {
        if (!repeat)
            timers_.erase(id);  // the callback may start new timers
        fire();
    });
    timer->start(interval);
    timers_.emplace(id, std::move(timer));
    return id;
}

void RealClock::stopTimer(TimerId id)
{
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        // May be called from the timer's own callback: delete later.
        it->second.release()->deleteLater();
        timers_.erase(it);
    }
}

void RealClock::sleep(std::chrono::milliseconds duration)
{
    if (duration.count() > 0)
        std::this_thread::sleep_for(duration);
}

} // namespace gui
