/*
 * Runtime owns the program's loaded windows and carries out the Operations that handlers call.
 * LoadWindow builds a WindowState and its widget, raises the created event, then shows the window
 * centred. For a modal window it disables the other windows and runs a nested event loop until
 * that window is destroyed. destroyWindow runs either at once or from a call posted on context_.
 * Each destroyed widget moves to dying_ and is deleted from the event loop once no handler of its
 * window is running. fail and requestEnd set ending_, which turns later operations into no-ops,
 * exits every nested loop and open box, and reports the exit code through the ended hook.
 */
#include "Runtime.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <set>

#include "gui/runtime/ControlFactory.h"
#include "gui/runtime/InputGate.h"
#include "gui/runtime/NativeWindow.h"
#include "gui/runtime/SoundPlayer.h"
#include "gui/runtime/WindowDrag.h"
#include "gui/runtime/WindowWidget.h"

namespace gui {
namespace {

constexpr const char* kBadWindowData = "载入窗口模板数据段出错!";
constexpr const char* kStartWindowFailed = "载入启动窗口失败";
constexpr const char* kNotLoaded = "指定窗口或窗口组件不存在或尚未载入";

} // namespace

Runtime::Runtime(Program program, RuntimeOptions options)
    : program_(std::move(program)),
      options_(std::move(options)),
      clock_(options_.clock),
      pictures_(program_.name),
      sound_(std::make_unique<SoundPlayer>(options_.audioOutput)),
      drag_(std::make_unique<WindowDrag>()),
      context_(std::make_unique<QObject>()),
      inputGate_(std::make_unique<InputGate>())
{
    installFontSubstitutions();
}

Runtime::~Runtime()
{
    // ending_ is set first, so any handler or operation reached while widgets shut down returns at
    // once.
    ending_ = true;
    // Every queued call (deferred unloads, sweeps, first activations) has context_ as its
    // receiver, so resetting it discards them. scheduleSweep also posts nothing once it is null.
    context_.reset();  // drops posted requests
    for (auto* list : {&loaded_, &dying_})
        for (auto& state : *list)
            if (state->widget)
                state->widget->shutDown();
    // This is a second pass: all widgets are shut down before any is deleted. It also deletes
    // dying_ widgets whose sweep never ran.
    for (auto* list : {&loaded_, &dying_})
        for (auto& state : *list)
            delete state->widget.data();
    loaded_.clear();
    dying_.clear();
}

// The rules are: window ids are unique and sizes are non-negative, control ids are unique within a
// window, and a nonzero parent must name a different PicBox in the same window.
bool Runtime::validCatalogue() const
{
    std::set<WindowId> ids;
    for (const WindowDefinition& window : program_.catalogue.windows) {
        if (!ids.insert(window.id).second || window.width < 0 || window.height < 0)
            return false;
        std::set<ControlId> controls;
        for (const ControlDefinition& control : window.controls)
            if (!controls.insert(control.id).second)
                return false;
        for (const ControlDefinition& control : window.controls) {
            if (control.parent == 0)
                continue;
            const ControlDefinition* parent = window.findControl(control.parent);
            if (!parent || parent->kind() != ControlKind::PicBox || parent == &control)
                return false;
        }
    }
    return true;
}

bool Runtime::start()
{
    if (!validCatalogue()) {
        fail(kBadWindowData);
        return false;
    }
    // The !ending_ test keeps a second error from appearing when loading failed because the end
    // was already under way.
    if (!LoadWindow(program_.catalogue.startWindow, std::nullopt, false) && !ending_) {
        fail(kStartWindowFailed);
        return false;
    }
    // The created handler may have unloaded the start window at once. Before the main loop starts,
    // destroyWindow does not request the end, so it is requested here with code 0.
    if (!ending_ && loaded_.empty())
        requestEnd(0);
    // True tells the caller to mark the main loop started and run it.
    return !ending_;
}

void Runtime::end(int exitCode) { requestEnd(exitCode); }

// --- Windows ---------------------------------------------------------------

std::shared_ptr<WindowState> Runtime::findLoaded(WindowId id) const
{
    for (const auto& state : loaded_)
        if (state->def->id == id)
            return state;
    return nullptr;
}

std::shared_ptr<WindowState> Runtime::activeWindow() const
{
    // A usable window is live, enabled and visible. The search goes by most recent activation,
    // then by most recent load.
    const auto usable = [](const std::shared_ptr<WindowState>& s) {
        return s && !s->destroyed && s->widget && s->widget->windowEnabled() && s->widget->isVisible();
    };
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it)
        if (auto s = it->lock(); usable(s))
            return s;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
        if (usable(*it))
            return *it;
    return nullptr;
}

bool Runtime::LoadWindow(WindowRef ref, std::optional<WindowRef> owner, bool modal)
{
    if (ending_)
        return false;
    const WindowDefinition* def = program_.catalogue.find(ref.window);
    // The reference's unit must match the definition's unit; a mismatch loads nothing and reports
    // no error.
    if (!def || def->unitId != ref.unit)
        return false;
    // A non-modal owner must be loaded, belong to the same unit and have no pending unload. For a
    // modal load the owner is not checked, and stayAbove links to the active window instead.
    if (owner && !modal) {
        auto ownerState = findLoaded(owner->window);
        if (!ownerState || ownerState->def->unitId != owner->unit || ownerState->pendingDestroy)
            return false;
    }
    // Loading a window that is already loaded only brings it to the front. A window with a queued
    // unload is destroyed now and rebuilt. Replaced keeps the momentarily empty loaded_ from
    // ending the program.
    if (auto existing = findLoaded(ref.window)) {
        if (!existing->pendingDestroy) {
            bringToFront(*existing);
            return true;
        }
        destroyWindow(*existing, AfterDestroy::Replaced);
    }

    auto state = build(*def);
    if (ending_ || state->destroyed)  // the created handler may close it or end the program
        return true;
    WindowWidget* widget = state->widget;
    // The new window is not yet visible, so activeWindow still finds the window it opens over.
    if (modal)
        stayAbove(*widget, activeWindow());
    widget->placeCentred(QGuiApplication::primaryScreen()->geometry());
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Expired entries are pruned here, so activation_ does not grow without bound across loads.
    std::erase_if(activation_, [](const std::weak_ptr<WindowState>& w) { return w.expired(); });
    activation_.push_back(state);
    if (!modal)
        return true;

    // runNested returns when destroyWindow exits modalWait, or when requestEnd exits every loop.
    // Either way LoadWindow reports true.
    disableOthers(*state);
    QEventLoop wait;
    state->modalWait = &wait;
    runNested(wait);
    state->modalWait = nullptr;
    return true;
}

std::shared_ptr<WindowState> Runtime::build(const WindowDefinition& def)
{
    auto state = std::make_shared<WindowState>();
    state->def = &def;
    state->handle = newHandle();
    state->style = native::initialStyle(def);
    state->exStyle = native::initialExStyle(def);
    // The state joins loaded_ before its widget and created handler exist, so findLoaded and
    // UnloadWindow see it from inside that handler.
    loaded_.push_back(state);

    if (!def.music.empty() && def.musicMode != MusicMode::Off)
        sound_->play(program_.name, def.music, def.musicMode == MusicMode::Loop);
    state->widget = new WindowWidget(*this, state);
    raise(state, nullptr, event::kCreated);
    return state;
}

void Runtime::bringToFront(WindowState& window)
{
    WindowWidget* widget = window.widget;
    if (!widget)
        return;
    // A minimised window is only restored; it is not raised or activated.
    if (widget->isMinimized()) {
        widget->showNormal();
        return;
    }
    // A window under a modal one hands the activation on to the enabled window above it.
    auto target = widget->windowEnabled() ? nullptr : activeWindow();
    WindowWidget* front = target ? target->widget.data() : widget;
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

// A modal window is transient for the window it was opened over, so a
// window manager keeps it above that window (and what lies under it), also
// when the user clicks the window beneath. Set before the window is mapped:
// the window system reads the link then.
void Runtime::stayAbove(WindowWidget& modal, const std::shared_ptr<WindowState>& opener)
{
    if (!opener || !opener->widget)
        return;
    modal.setWindowFlag(Qt::Dialog);  // the toolkit links only dialogs to their parent window
    modal.winId();                    // the native window, to link
    opener->widget->winId();
    modal.windowHandle()->setTransientParent(opener->widget->windowHandle());
}

void Runtime::disableOthers(WindowState& window)
{
    for (const auto& other : loaded_) {
        if (other.get() == &window || other->destroyed || !other->widget)
            continue;
        // The window's previous enabled flag is kept. A window that an outer modal had already
        // disabled therefore stays disabled when this one closes.
        window.disabledWindows.emplace_back(other, other->widget->windowEnabled());
        other->widget->setWindowEnabled(false);
    }
}

void Runtime::restoreDisabled(WindowState& window)
{
    // Restoring runs in reverse order of disabling.
    for (auto it = window.disabledWindows.rbegin(); it != window.disabledWindows.rend(); ++it)
        if (auto other = it->first.lock(); other && !other->destroyed && other->widget)
            other->widget->setWindowEnabled(it->second);
    window.disabledWindows.clear();
}

void Runtime::UnloadWindow(WindowRef ref, bool atOnce)
{
    if (ending_)
        return;
    auto state = findLoaded(ref.window);
    if (!state || state->def->unitId != ref.unit) {
        fail(kNotLoaded);
        return;
    }
    // atOnce destroys the window now, even with a queued unload pending. Otherwise the unload is
    // posted, and repeated requests while it is pending are ignored.
    if (atOnce) {
        destroyWindow(*state);
        return;
    }
    if (state->pendingDestroy)
        return;
    state->pendingDestroy = true;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, weak = std::weak_ptr<WindowState>(state)] {
            // The unload is skipped if the state is gone, already destroyed, or replaced, since
            // destroyWindow clears pendingDestroy.
            if (auto s = weak.lock(); s && s->pendingDestroy)
                destroyWindow(*s);
        },
        Qt::QueuedConnection);
}

void Runtime::UnloadWindow(ControlRef ref)
{
    if (ending_)
        return;
    auto state = findLoaded(ref.window);
    if (!state || !state->widget || !state->widget->control(ref.control)) {
        fail(kNotLoaded);
        return;
    }
    state->widget->removeControl(ref.control);
}

void Runtime::closeRequest(WindowState& window)
{
    if (ending_ || window.destroyed)
        return;
    // The close-query event (1) is bound by no stored window: the close goes on.
    destroyWindow(window);
}

void Runtime::destroyWindow(WindowState& window, AfterDestroy after)
{
    if (window.destroyed)
        return;
    // Both flags are settled before anything else, so calls re-entered through shutDown or the
    // exiting loops return at the check above.
    window.destroyed = true;
    window.pendingDestroy = false;
    restoreDisabled(window);
    if (!window.def->music.empty())
        sound_->stop();
    if (window.widget) {
        window.widget->shutDown();
        window.widget->hide();
    }
    // keep holds the state alive after it leaves loaded_, because the reference passed in may be
    // its last owner.
    std::shared_ptr<WindowState> keep;
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->get() == &window) {
            keep = *it;
            loaded_.erase(it);
            break;
        }
    }
    // Exiting modalWait lets the LoadWindow that opened this window return. The delays are this
    // window's waiting DelayMsWhileLoaded loops.
    if (window.modalWait)
        window.modalWait->exit();
    for (QEventLoop* delay : window.delays)
        delay->exit();
    if (keep)
        deleteWidgetWhenIdle(keep);
    // A replaced window is about to be rebuilt, and after a failure the end is already requested,
    // so neither case goes on to end the program or reactivate a window.
    if (after == AfterDestroy::Replaced || failing_)
        return;
    if (loaded_.empty()) {
        if (mainLoopStarted_)
            requestEnd(0);
        return;
    }
    if (auto front = activeWindow(); front && front->widget)
        front->widget->activateWindow();
}

// The widget may have an event handler of its own on the stack (a button
// whose click closed the window): widgets are deleted from the event loop,
// once no handler of their window runs.
void Runtime::deleteWidgetWhenIdle(const std::shared_ptr<WindowState>& window)
{
    dying_.push_back(window);
    scheduleSweep();
}

void Runtime::scheduleSweep()
{
    // At most one sweep is posted at a time.
    if (sweepPosted_ || !context_)
        return;
    sweepPosted_ = true;
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            sweepPosted_ = false;
            std::erase_if(dying_, [](const std::shared_ptr<WindowState>& w) {
                // A widget whose window still runs a handler stays. raise posts another sweep when
                // the count drops to zero.
                if (w->runningHandlers > 0)
                    return false;  // swept again when its last handler returns
                delete w->widget.data();
                return true;
            });
        },
        Qt::QueuedConnection);
}

void Runtime::raise(const std::shared_ptr<WindowState>& window, const ControlDefinition* control, int event,
                    std::optional<QPoint> pressAt)
{
    if (ending_ || failing_ || window->destroyed)
        return;
    const auto& bindings = control ? control->events : window->def->events;
    // Only the first binding for the event runs. A window or control with no binding for it does
    // nothing.
    const auto it = std::find_if(bindings.begin(), bindings.end(), [event](const EventBinding& b) { return b.event == event; });
    if (it == bindings.end() || !program_.dispatch)
        return;
    // Counts the window's running handlers, so its widget is deleted only
    // when none runs any more (a handler may close its own window).
    ++window->runningHandlers;
    // The press position is saved and restored, so a nested event raised by the handler does not
    // leave the outer handler seeing its position.
    const auto previousPress = currentPress_;
    currentPress_ = pressAt;
    try {
        program_.dispatch(*this, it->handler);
    } catch (const std::exception& e) {
        // A std::exception thrown by a handler becomes a runtime error: a box, then the end with
        // -1.
        fail(e.what());
    }
    currentPress_ = previousPress;
    if (--window->runningHandlers == 0 && window->destroyed)
        scheduleSweep();
}

void Runtime::windowActivated(WindowState& window)
{
    if (window.widget && !window.widget->windowEnabled()) {
        // A disabled window hands the activation on to the modal window above it.
        if (auto front = activeWindow(); front && front->widget) {
            front->widget->raise();
            front->widget->activateWindow();
        }
        return;
    }
    // The window moves to the end of activation_, with expired entries dropped. It is re-added
    // only while it is still in loaded_.
    std::erase_if(activation_, [&window](const std::weak_ptr<WindowState>& w) {
        auto s = w.lock();
        return !s || s.get() == &window;
    });
    for (const auto& state : loaded_) {
        if (state.get() != &window)
            continue;
        activation_.push_back(state);
        if (!window.activatedOnce) {
            window.activatedOnce = true;
            // The first-activation event runs from the event loop, once per window instance.
            QMetaObject::invokeMethod(
                context_.get(), [this, state] { raise(state, nullptr, event::kFirstActivation); }, Qt::QueuedConnection);
        }
        break;
    }
}

// --- Loops, errors, end ----------------------------------------------------

void Runtime::runNested(QEventLoop& loop)
{
    // Once ending, requestEnd has already exited the running loops, so a new loop would never be
    // exited.
    if (ending_)
        return;
    loops_.insert(&loop);
    loop.exec();
    loops_.erase(&loop);
}

void Runtime::fail(const std::string& message)
{
    if (ending_ || failing_)
        return;
    // failing_ is set before the box shows, so any error raised while it is open returns at the
    // check above.
    failing_ = true;
    std::string text = "运行时出错!\n\n";
    if (!message.empty())
        text += "错误信息：" + message + "\n";
    // Style 0x10 gives OK alone with the critical icon.
    showBox(text, "错误", 0x10);
    requestEnd(-1);
}

void Runtime::requestEnd(int exitCode)
{
    if (ending_)
        return;
    ending_ = true;
    exitCode_ = exitCode;
    sound_->stop();
    drag_->cancel();
    // Windows are closed in reverse load order. Their disabled flags are restored and their
    // widgets are left to the sweep, since handlers may still run.
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        (*it)->destroyed = true;
        restoreDisabled(**it);
        if ((*it)->widget) {
            (*it)->widget->shutDown();
            (*it)->widget->hide();
        }
        deleteWidgetWhenIdle(*it);
    }
    loaded_.clear();
    for (QEventLoop* loop : loops_)
        loop->exit();
    // Every open message box ends with -1.
    for (QMessageBox* box : boxes_)
        box->done(-1);
    // The hook lets runMain leave its main loop.
    if (options_.hooks.ended)
        options_.hooks.ended(exitCode);
}

void Runtime::EndProgram(int exitCode) { requestEnd(exitCode); }

bool Runtime::soundPlaying() const { return sound_->playing(); }

void Runtime::StopSound() { sound_->stop(); }

} // namespace gui
