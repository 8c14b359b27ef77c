#pragma once
// A program on the real toolkit and the real clock, in the test's own
// process, for what only real drawing or real waiting shows (the driver runs
// on a virtual clock). It owns the process's QApplication: one at a time.
#include <QApplication>

#include <memory>

#include "gui/runtime/Program.h"
#include "gui/runtime/RealClock.h"
#include "gui/runtime/Runtime.h"

namespace gui {
class WindowWidget;
}

namespace gui::testing {

class RealToolkitRun {
public:
    // Starts the program (its start window is loaded); throws DriverError
    // when it does not start.
    explicit RealToolkitRun(Program program);
    ~RealToolkitRun();

    Runtime& runtime() { return *runtime_; }
    RealClock& clock() { return clock_; }
    // The widget of a loaded window; throws DriverError when it is not loaded.
    WindowWidget& window(WindowId id);

private:
    int argc_ = 1;
    char arg0_[5] = "test";
    char* argv_[2] = {arg0_, nullptr};
    QApplication app_{argc_, argv_};
    RealClock clock_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace gui::testing
