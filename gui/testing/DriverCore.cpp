/*
 * Runs the program's Runtime on the GUI thread under a VirtualClock and lets a script thread drive
 * it through act, which posts work to the GUI thread and blocks until the GUI has gone idle. The
 * hooks set in the constructor append to started, addresses and boxes, and an application-wide
 * event filter counts delivered events in events_. act moves phase_ to Posted, the posted lambda
 * moves it to Running, and onAboutToBlock, called each time the dispatcher is about to sleep, then
 * fires due virtual timers one per pass, posts a probe to confirm no event arrived, and finally
 * moves the clock to target_ and marks Done through finishAction. mutex_ and changed_ guard phase_
 * and actionError_ between the two threads.
 */
#include "DriverCore.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <sstream>

namespace gui::testing {
namespace {

// Bound on how long act waits for Done; a program still busy after it makes act throw instead of
// hanging the test.
constexpr auto kIdleTimeout = std::chrono::seconds(60);

// Formats a window id for error messages, for example 255 becomes "0xFF".
std::string hex(WindowId id)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << id;
    return out.str();
}

} // namespace

DriverCore::DriverCore(Program program, std::filesystem::path runDirectory)
{
    RuntimeOptions options;
    options.runDirectory = std::move(runDirectory);
    // The runtime reads time from clock_, so its timers fire only when onAboutToBlock fires them;
    // clock_ is declared before runtime_, so it is destroyed after it.
    options.clock = &clock_;
    options.audioOutput = false;
    // The hooks record instead of acting: started processes, opened addresses and message boxes go
    // into public lists that Session copies out.
    options.hooks.processStarted = [this](const std::string& line, bool ok) { started.push_back({line, ok}); };
    options.hooks.webAddressOpened = [this](const std::string& address) { addresses.push_back(address); };
    options.hooks.messageBoxShown = [this](const std::string& text, const std::string& caption, int style) {
        boxes.push_back({text, caption, style});
    };
    runtime_ = std::make_unique<Runtime>(std::move(program), std::move(options));
    // The dispatcher is about to sleep: nothing is pending. That is when a
    // due virtual timer fires, or else the script's call is complete.
    connect(QAbstractEventDispatcher::instance(QThread::currentThread()), &QAbstractEventDispatcher::aboutToBlock, this,
            &DriverCore::onAboutToBlock, Qt::DirectConnection);
    // An application-wide filter sees the delivered events, so events_ can tell the idle probe
    // whether anything arrived after it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DriverCore::eventFilter(QObject* watched, QEvent* event)
{
    // Counts and passes on; the base filter returns false, so no event is swallowed.
    ++events_;
    return QObject::eventFilter(watched, event);
}

DriverCore::~DriverCore() = default;

void DriverCore::shutDown()
{
    // Ends with code 0 only while the program still runs, so a second call does nothing.
    if (!runtime_->ended())
        runtime_->end(0);
}

std::shared_ptr<WindowState> DriverCore::window(WindowId id) const
{
    // Requires both a loaded state and its widget; the shared_ptr keeps the state alive while the
    // caller uses it.
    auto state = runtime_->findLoaded(id);
    if (!state || !state->widget)
        throw DriverError("window " + hex(id) + " is not loaded");
    return state;
}

ControlInstance& DriverCore::control(WindowId id, std::string_view name) const
{
    auto state = window(id);
    ControlInstance* instance = state->widget->control(name);
    if (!instance)
        throw DriverError("window " + hex(id) + " has no control named \"" + std::string(name) + "\"");
    return *instance;
}

QWidget& DriverCore::controlWidget(WindowId id, std::string_view name) const
{
    ControlInstance& instance = control(id, name);
    if (!instance.widget)
        throw DriverError("control \"" + std::string(name) + "\" has no window (a timer)");
    return *instance.widget;
}

void DriverCore::act(std::function<void()> f, std::chrono::milliseconds advanceBy)
{
    {
        std::lock_guard lock(mutex_);
        // Posted is set before the work is queued; onAboutToBlock and finishAction act only in
        // Running, so a dispatcher sleep before the lambda runs is ignored.
        phase_ = Phase::Posted;
        actionError_ = nullptr;
    }
    QMetaObject::invokeMethod(
        this,
        [this, f = std::move(f), advanceBy] {
            {
                std::lock_guard lock(mutex_);
                phase_ = Phase::Running;
            }
            // The target is taken when f starts: with now at 1000 ms and advanceBy 500, timers due
            // by 1500 fire during this call and the clock ends at 1500.
            target_ = clock_.now() + advanceBy;
            try {
                f();  // may enter a nested loop; the call is complete once the GUI idles
            } catch (...) {
                // Only an exception finishes the action here; a normal return leaves the finish to
                // onAboutToBlock once the GUI idles.
                finishAction(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, kIdleTimeout, [this] { return phase_ == Phase::Done; }))
        throw DriverError("the program did not become idle");
    // Back to Idle before rethrowing, and std::exchange clears the stored error, so the next act
    // starts clean.
    phase_ = Phase::Idle;
    if (actionError_)
        std::rethrow_exception(std::exchange(actionError_, nullptr));
}

void DriverCore::finishAction(std::exception_ptr error)
{
    std::lock_guard lock(mutex_);
    // Only the first finish counts: after an error finish, the later idle finish returns here.
    if (phase_ != Phase::Running)
        return;
    actionError_ = error;
    phase_ = Phase::Done;
    changed_.notify_all();
}

void DriverCore::onAboutToBlock()
{
    {
        std::lock_guard lock(mutex_);
        if (phase_ != Phase::Running)
            return;
    }
    // A queued fire or probe means the loop still has work, so nothing is decided until it has
    // run.
    if (firePosted_ || probePosted_)
        return;
    // Time moves to the next due timer, which fires from the event loop
    // (never from inside the dispatcher's own signal).
    if (const auto due = clock_.nextDue(); due && *due <= std::max(target_, clock_.now())) {
        firePosted_ = true;
        // A fired timer may post further events, so any earlier probe result is dropped.
        eventsAfterProbe_.reset();
        QMetaObject::invokeMethod(
            this,
            [this] {
                firePosted_ = false;
                clock_.fireNext(std::max(target_, clock_.now()));
            },
            Qt::QueuedConnection);
        return;
    }
    // The probe's own queued call passes the event filter before its lambda snapshots events_;
    // idle is confirmed only when the next sleep finds events_ still equal to that snapshot,
    // otherwise a new probe is posted.
    if (!eventsAfterProbe_ || *eventsAfterProbe_ != events_) {
        probePosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                probePosted_ = false;
                eventsAfterProbe_ = events_;
            },
            Qt::QueuedConnection);
        return;
    }
    eventsAfterProbe_.reset();
    // On idle the clock jumps to target_ even without timers, so advance(500) moves time by 500
    // ms.
    clock_.moveTo(target_);
    finishAction(nullptr);
}

} // namespace gui::testing
