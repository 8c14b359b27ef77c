// The script's view of the program: every call runs on the GUI thread.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>

#include "gui/runtime/MessageBoxStyle.h"
#include "gui/testing/DriverCore.h"

namespace gui::testing {
namespace {

// Delivered at once, with the global position derived from the widget and no modifiers.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Press then release with the same key and text; named keys pass empty text.
void sendKey(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

// Queues the mouse event like a window-system message: when an earlier one
// runs a handler that waits (DelayMs, a modal load), this one is handled
// inside that wait, as on the real platform.
void postMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMetaObject::invokeMethod(
        &widget,
        [target = QPointer<QWidget>(&widget), type, local, button, held] {
            // The QPointer drops the event when an earlier event already destroyed the widget, for
            // example a click that closed its window.
            if (target)
                sendMouse(*target, type, local, button, held);
        },
        Qt::QueuedConnection);
}

// Local coordinates: an 80 by 24 widget gives (40, 12).
QPoint centreOf(const QWidget& widget) { return QPoint(widget.width() / 2, widget.height() / 2); }

// The widget of a window that takes its keys: its focus widget or itself.
QWidget& keyTarget(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    return focus ? *focus : window;
}

} // namespace

// --- Observation ---

bool Session::isLoaded(WindowId id) const
{
    // Each query runs on the GUI thread and blocks the script thread for the result without
    // waiting for idle; an exception thrown there reaches the caller through the future.
    return core_.query([&] { return core_.runtime().findLoaded(id) != nullptr; });
}

std::vector<WindowId> Session::loadedWindows() const
{
    return core_.query([&] {
        std::vector<WindowId> ids;
        for (const auto& state : core_.runtime().loadedWindows())
            ids.push_back(state->def->id);
        return ids;
    });
}

WindowId Session::activeWindow() const
{
    return core_.query([&] {
        auto state = core_.runtime().activeWindow();
        // 0 stands for no active window.
        return state ? state->def->id : WindowId{0};
    });
}

bool Session::isEnabled(WindowId id) const
{
    // core_.window throws DriverError for an unloaded window, and query passes it to the script.
    return core_.query([&] { return core_.window(id)->widget->windowEnabled(); });
}

bool Session::isVisible(WindowId id) const
{
    return core_.query([&] { return core_.window(id)->widget->isVisible(); });
}

Value Session::property(WindowId id, std::string_view name, int index) const
{
    return core_.query([&] {
        const ControlInstance& instance = core_.control(id, name);
        // Read through the runtime by control id, so the value is the one the program itself would
        // see.
        return core_.runtime().ReadProperty(ControlRef{id, instance.def->id}, index);
    });
}

Value Session::windowProperty(WindowId id, int index) const
{
    return core_.query([&] {
        auto state = core_.window(id);
        return core_.runtime().ReadProperty(state->def->ref(), index);
    });
}

std::vector<std::string> Session::comboItems(WindowId id, std::string_view name) const
{
    return core_.query([&] {
        auto* combo = qobject_cast<QComboBox*>(&core_.controlWidget(id, name));
        if (!combo)
            throw DriverError("control \"" + std::string(name) + "\" is not a combo box");
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    });
}

bool Session::controlExists(WindowId id, std::string_view name) const
{
    return core_.query([&] {
        auto state = core_.runtime().findLoaded(id);
        // Unlike window, an unloaded window gives false here instead of throwing.
        return state && state->widget && state->widget->control(name) != nullptr;
    });
}

std::string Session::controlName(WindowId id, ControlId control) const
{
    return core_.query([&] {
        const ControlInstance* instance = core_.window(id)->widget->control(control);
        if (!instance)
            throw DriverError("the window has no control with id " + std::to_string(control));
        return instance->def->name;
    });
}

bool Session::ended() const { return core_.query([&] { return core_.runtime().ended(); }); }
int Session::exitCode() const { return core_.query([&] { return core_.runtime().exitCode(); }); }
// The lists are copied on the GUI thread, so the script gets a snapshot that later hooks do not
// change.
std::vector<StartedProcess> Session::startedProcesses() const { return core_.query([&] { return core_.started; }); }
std::vector<std::string> Session::openedAddresses() const { return core_.query([&] { return core_.addresses; }); }
std::vector<MessageBoxRecord> Session::messageBoxes() const { return core_.query([&] { return core_.boxes; }); }

bool Session::messageBoxOpen() const
{
    return core_.query([&] { return !core_.runtime().openMessageBoxes().empty(); });
}

bool Session::soundPlaying() const { return core_.query([&] { return core_.runtime().soundPlaying(); }); }
std::chrono::milliseconds Session::now() const { return core_.query([&] { return core_.clock().now(); }); }

Session::Pixel Session::pixel(WindowId id, int x, int y) const
{
    return core_.query([&] {
        // grab renders the window as it is now; coordinates are window pixels, and one outside
        // throws.
        const QImage image = core_.window(id)->widget->grab().toImage();
        if (!image.rect().contains(x, y))
            throw DriverError("pixel outside the window");
        const QColor c = image.pixelColor(x, y);
        return Pixel{c.red(), c.green(), c.blue()};
    });
}

bool Session::seeThrough(WindowId id, int x, int y) const
{
    return core_.query([&] {
        const QRegion mask = core_.window(id)->widget->mask();
        // An empty mask means the window is not shaped, so every point is solid and the answer is
        // false.
        return !mask.isEmpty() && !mask.contains(QPoint(x, y));
    });
}

std::pair<int, int> Session::windowPosition(WindowId id) const
{
    return core_.query([&] {
        const QPoint pos = core_.window(id)->widget->pos();
        return std::pair{pos.x(), pos.y()};
    });
}

// --- Acting ---

void Session::click(WindowId id, std::string_view name)
{
    core_.act([this, id, name = std::string(name)] {
        QWidget& widget = core_.controlWidget(id, name);
        const QPoint at = centreOf(widget);
        // Both events are posted, not sent, so act returns only after their handlers, and any
        // waits those start, have run and the GUI is idle.
        postMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        postMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    });
}

void Session::doubleClick(WindowId id, std::string_view name)
{
    core_.act([this, id, name = std::string(name)] {
        QWidget& widget = core_.controlWidget(id, name);
        const QPoint at = centreOf(widget);
        // Press, release, double-click, release: the order in which a double click is reported,
        // each event posted in turn.
        const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {
            {QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton},
            {QEvent::MouseButtonDblClick, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}};
        for (const auto& [type, held] : steps)
            postMouse(widget, type, at, Qt::LeftButton, held);
    });
}

void Session::hover(WindowId id, std::string_view name)
{
    core_.act([this, id, name = std::string(name)] {
        QWidget& widget = core_.controlWidget(id, name);
        const QPoint at = centreOf(widget);
        // Enter then move, sent directly, so hover effects see the pointer over the centre.
        QEnterEvent enter{QPointF(at), QPointF(at), QPointF(widget.mapToGlobal(at))};
        QApplication::sendEvent(&widget, &enter);
        sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    });
}

void Session::press(WindowId id, std::string_view name)
{
    core_.act([this, id, name = std::string(name)] {
        QWidget& widget = core_.controlWidget(id, name);
        const QPoint at = centreOf(widget);
        // press remembers the widget and the global point; moveMouseBy and release send to this
        // same widget, as a mouse grab would.
        core_.mouseTarget = &widget;
        core_.mouseAt = widget.mapToGlobal(at);
        sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    });
}

void Session::moveMouseBy(int dx, int dy)
{
    core_.act([this, dx, dy] {
        if (!core_.mouseTarget)
            throw DriverError("moveMouseBy: no button is held (call press first)");
        // The global point moves and is mapped back into the widget each time: pressed at global
        // (100, 50), moveMouseBy(10, -5) sends a move at global (110, 45).
        core_.mouseAt += QPoint(dx, dy);
        QWidget& widget = *core_.mouseTarget;
        sendMouse(widget, QEvent::MouseMove, widget.mapFromGlobal(core_.mouseAt), Qt::NoButton, Qt::LeftButton);
    });
}

void Session::release()
{
    core_.act([this] {
        if (!core_.mouseTarget)
            throw DriverError("release: no button is held (call press first)");
        QWidget& widget = *core_.mouseTarget;
        // Cleared before sending, so after one release a second one throws even when the handler
        // throws.
        core_.mouseTarget.clear();
        sendMouse(widget, QEvent::MouseButtonRelease, widget.mapFromGlobal(core_.mouseAt), Qt::LeftButton, Qt::NoButton);
    });
}

void Session::pressKey(int qtKey)
{
    core_.act([this, qtKey] {
        // Qt's active window is used only when it is one of the program's loaded windows;
        // otherwise the runtime's active window takes the key.
        QWidget* window = QApplication::activeWindow();
        bool ours = false;
        for (const auto& state : core_.runtime().loadedWindows())
            ours = ours || (window && state->widget == window);
        if (!ours) {
            auto active = core_.runtime().activeWindow();
            if (!active)
                throw DriverError("pressKey: no window has the focus");
            window = active->widget;
        }
        sendKey(keyTarget(*window), qtKey);
    });
}

void Session::pressKey(WindowId id, int qtKey)
{
    core_.act([this, id, qtKey] { sendKey(keyTarget(*core_.window(id)->widget), qtKey); });
}

void Session::typeText(WindowId id, std::string_view name, std::string_view text)
{
    core_.act([this, id, name = std::string(name), text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))] {
        QPointer<QWidget> widget = &core_.controlWidget(id, name);
        widget->setFocus(Qt::OtherFocusReason);
        // One press and release per code point; typing stops when a key's handler destroys the
        // widget.
        for (const uint code : text.toUcs4()) {
            if (!widget)
                break;
            const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            // ASCII gets its upper-case key code, so 'a' gives 65, which is Qt::Key_A; other
            // characters send key 0 with only the text.
            const int key = code < 0x80 ? static_cast<int>(QChar(code).toUpper().unicode()) : 0;
            sendKey(*widget, key, ch);
        }
    });
}

void Session::chooseItem(WindowId id, std::string_view name, int index)
{
    core_.act([this, id, name = std::string(name), index] {
        auto* combo = qobject_cast<QComboBox*>(&core_.controlWidget(id, name));
        if (!combo)
            throw DriverError("control \"" + name + "\" is not a combo box");
        if (index < 0 || index >= combo->count())
            throw DriverError("combo box \"" + name + "\" has no item " + std::to_string(index));
        const auto* window = qobject_cast<const WindowWidget*>(combo->window());
        // A disabled combo box or window makes the call return without change or error.
        if (!combo->isEnabled() || (window && !window->windowEnabled()))
            return;  // a disabled combo box cannot be opened
        // Open the list, move to the item and confirm it with Enter, as a user does.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The index is built in the combo's model column and root, so it names the same item as
        // index in the combo.
        view->setCurrentIndex(combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
        sendKey(*view, Qt::Key_Return);
        // Return confirms the current item; if the list is still showing afterwards, it is closed
        // here.
        if (view->isVisible())
            combo->hidePopup();
    });
}

void Session::closeBox(WindowId id)
{
    core_.act([this, id] {
        auto state = core_.window(id);
        // A borderless window throws instead of closing.
        if (state->def->border == BorderStyle::None)
            throw DriverError("closeBox: a borderless window has no close box");
        state->widget->close();  // a disabled window ignores its close box
    });
}

void Session::answerMessageBox(int result)
{
    core_.act([this, result] {
        // The box opened last is answered.
        const auto boxes = core_.runtime().openMessageBoxes();
        if (boxes.empty())
            throw DriverError("answerMessageBox: no message box is open");
        for (QAbstractButton* button : boxes.back()->buttons()) {
            // Buttons are matched by the result stored in their property, not by their text.
            if (button->property(kMessageBoxResultProperty).toInt() == result) {
                button->click();
                return;
            }
        }
        throw DriverError("answerMessageBox: the open box has no button for result " + std::to_string(result));
    });
}

void Session::advance(std::chrono::milliseconds duration)
{
    // A negative duration throws before anything is posted; zero only waits for idle.
    if (duration.count() < 0)
        throw DriverError("advance: time does not go back");
    // An empty action: only timers due by now plus duration fire, and the clock ends at that
    // point.
    core_.act([] {}, duration);
}

} // namespace gui::testing
