#pragma once
#include <QElapsedTimer>

#include <map>
#include <memory>

#include "Clock.h"

class QTimer;

namespace gui {

// Wall-clock time with Qt timers: an idle program sleeps in the event loop.
class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;

    std::chrono::milliseconds now() const override;
    TimerId startTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;
    void sleep(std::chrono::milliseconds duration) override;

private:
    QElapsedTimer elapsed_;
    TimerId nextId_ = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
};

} // namespace gui
