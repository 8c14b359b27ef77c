/*
 * Builds a Runtime on the class's RealClock with audio off, starts it at construction, and hands
 * tests the widgets of loaded windows.
 */
#include "RealToolkitRun.h"

#include "Driver.h"
#include "gui/runtime/WindowWidget.h"

namespace gui::testing {

RealToolkitRun::RealToolkitRun(Program program)
{
    RuntimeOptions options;
    options.clock = &clock_;
    options.audioOutput = false;
    runtime_ = std::make_unique<Runtime>(std::move(program), options);
    // A failed start throws from the constructor, so no half-started run is ever returned.
    if (!runtime_->start())
        throw DriverError("the program did not start");
}

RealToolkitRun::~RealToolkitRun() = default;

WindowWidget& RealToolkitRun::window(WindowId id)
{
    const auto state = runtime_->findLoaded(id);
    if (!state || !state->widget)
        throw DriverError("the window is not loaded");
    return *state->widget;
}

} // namespace gui::testing
