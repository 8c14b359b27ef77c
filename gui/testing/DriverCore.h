#pragma once
// The GUI-thread half of the test driver: owns the runtime on a virtual
// clock, records what the program did, carries out script calls and tells
// the script thread when the GUI is idle again.
#include <QObject>

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

#include "gui/runtime/Runtime.h"
#include "gui/runtime/VirtualClock.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/testing/Driver.h"

namespace gui::testing {

class DriverCore final : public QObject {
public:
    DriverCore(Program program, std::filesystem::path runDirectory);
    ~DriverCore() override;

    // --- GUI thread ---
    Runtime& runtime() { return *runtime_; }
    VirtualClock& clock() { return clock_; }
    std::shared_ptr<WindowState> window(WindowId id) const;  // throws DriverError when not loaded
    ControlInstance& control(WindowId id, std::string_view name) const;
    QWidget& controlWidget(WindowId id, std::string_view name) const;
    void shutDown();  // ends the program if it still runs; unwinds every nested wait

    std::vector<StartedProcess> started;
    std::vector<std::string> addresses;
    std::vector<MessageBoxRecord> boxes;
    // The mouse as the script moves it: where it is and what it pressed.
    QPointer<QWidget> mouseTarget;
    QPoint mouseAt;

    // --- script thread ---
    // Runs f on the GUI thread and returns its result (no waiting for idle).
    template <typename F>
    auto query(F&& f) -> decltype(f())
    {
        std::packaged_task<decltype(f())()> task(std::forward<F>(f));
        auto result = task.get_future();
        QMetaObject::invokeMethod(this, [&task] { task(); }, Qt::QueuedConnection);
        return result.get();
    }
    // Runs f on the GUI thread, lets virtual time move on by advanceBy, and
    // returns when the GUI is idle again. Rethrows what f threw.
    void act(std::function<void()> f, std::chrono::milliseconds advanceBy = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onAboutToBlock();
    void finishAction(std::exception_ptr error);

    VirtualClock clock_;
    std::unique_ptr<Runtime> runtime_;

    enum class Phase { Idle, Posted, Running, Done };
    std::mutex mutex_;
    std::condition_variable changed_;
    Phase phase_ = Phase::Idle;
    std::exception_ptr actionError_;
    std::chrono::milliseconds target_{0};
    bool firePosted_ = false;
    // Idle is confirmed by a probe: posted when the dispatcher is about to
    // sleep, and idle only if no other event was delivered after it ran
    // (window-system events such as activation arrive after that signal).
    std::uint64_t events_ = 0;
    bool probePosted_ = false;
    std::optional<std::uint64_t> eventsAfterProbe_;
};

} // namespace gui::testing
