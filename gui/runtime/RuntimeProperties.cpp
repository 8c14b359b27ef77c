// ReadProperty / WriteProperty of windows and controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/runtime/Runtime.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/widgets/PicButton.h"
#include "gui/widgets/TextLabel.h"

namespace gui {
namespace {

// A window's left and top count from the primary screen's top-left corner,
// as they do where the primary screen always starts at (0, 0): a handler
// that places a window from ScreenWidth and ScreenHeight puts it on that
// screen wherever the screen lies.
QRect primaryScreen() { return QGuiApplication::primaryScreen()->geometry(); }

// Gives an int as is and a bool as 1 or 0, and parses a string with std::stoi, so "12abc" gives
// 12. A string with no leading number, a number out of int range, or any other kind of value makes
// std::stoi or std::get throw, and the catch turns that into 0.
int asInt(const Value& value)
{
    if (const auto* i = std::get_if<int>(&value))
        return *i;
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    try {
        return std::stoi(std::get<std::string>(value));
    } catch (const std::exception&) {
        return 0;
    }
}

// True for any nonzero number, or for exactly the text "真". For example, "0" and "abc" give false,
// while "5" gives true.
bool asBool(const Value& value) { return asInt(value) != 0 || value == Value(std::string("真")); }

// A written property shows at once, not at the next paint event: handlers
// often block the thread right after a write (a caption, then SleepMs), and
// what they wrote must be on the screen during that time. A hidden control
// is painted over by its parent.
void showNow(QWidget* w)
{
    // Nothing is drawn while the top-level window is hidden, so the write simply waits for the
    // window's first paint.
    if (!w || !w->window()->isVisible())
        return;
    // A visible widget paints itself now. A widget that has just been hidden has its parent
    // repaint the area it covered, so it disappears before the handler blocks.
    if (w->isVisible())
        w->repaint();
    else if (QWidget* parent = w->parentWidget())
        parent->repaint(w->geometry());
}

QString asQString(const Value& value) { return QString::fromStdString(ToText(value)); }

// Position and size relative to the parent (0-3).
std::optional<int> geometryPart(const QRect& r, int index)
{
    // Any index outside 0-3 gives nullopt, so the callers go on to their property switch.
    switch (index) {
    case prop::kLeft: return r.x();
    case prop::kTop: return r.y();
    case prop::kWidth: return r.width();
    case prop::kHeight: return r.height();
    default: return std::nullopt;
    }
}

// Left and top move the rectangle and keep its size; width and height keep the top-left corner.
// For example, (10,20,100,50) with kLeft and 30 becomes (30,20,100,50).
QRect withPart(QRect r, int index, int v)
{
    switch (index) {
    case prop::kLeft: r.moveLeft(v); break;
    case prop::kTop: r.moveTop(v); break;
    case prop::kWidth: r.setWidth(v); break;
    case prop::kHeight: r.setHeight(v); break;
    default: break;
    }
    return r;
}

} // namespace

// Returns null when the window is not loaded or has no widget. The owner is filled in only when
// the window is found.
ControlInstance* Runtime::control(ControlRef ref, std::shared_ptr<WindowState>* owner)
{
    auto state = findLoaded(ref.window);
    if (!state || !state->widget)
        return nullptr;
    if (owner)
        *owner = state;
    return state->widget->control(ref.control);
}

Value Runtime::ReadProperty(WindowRef ref, int index)
{
    auto state = findLoaded(ref.window);
    if (!state || state->def->unitId != ref.unit || !state->widget)
        return 0;
    WindowWidget* w = state->widget;
    // Uses the outer size, frame included. With the primary screen at (1920,0) and the window at
    // (2020,100), left reads as 100.
    const QRect outer(w->pos() - primaryScreen().topLeft(), w->outerSize());
    if (auto part = geometryPart(outer, index))
        return *part;
    switch (index) {
    case prop::kTag: return state->tag;
    case prop::kVisible: return w->isVisible();
    case prop::kDisabled: return !w->windowEnabled();
    case prop::kCaption: return w->windowTitle().toStdString();
    // State 1 (centred) is carried out when written but never read back; a normal window reads as
    // 0.
    case prop::kPositionState: return w->isMinimized() ? 2 : w->isMaximized() ? 3 : 0;
    default: return 0;
    }
}

void Runtime::WriteProperty(WindowRef ref, int index, const Value& value)
{
    auto state = findLoaded(ref.window);
    if (ending_ || !state || state->def->unitId != ref.unit || !state->widget)
        return;
    WindowWidget* w = state->widget;
    switch (index) {
    case prop::kLeft:
    case prop::kTop: {
        // Only left and top move a window, and the other coordinate stays as it is. Width and
        // height writes reach the default case and change nothing.
        const QPoint origin = primaryScreen().topLeft();
        w->move(origin + withPart(QRect(w->pos() - origin, w->outerSize()), index, asInt(value)).topLeft());
        break;
    }
    case prop::kTag: state->tag = ToText(value); break;
    case prop::kVisible:
        // The colour-key mask is built from a grab of the widget, so it is rebuilt after the
        // window shows or hides.
        w->setVisible(asBool(value));  // hidden windows stay loaded
        if (state->colourKey)
            applyColourKey(*state);
        break;
    case prop::kDisabled: w->setWindowEnabled(!asBool(value)); break;
    case prop::kCaption: w->setWindowTitle(asQString(value)); break;
    case prop::kPositionState:
        switch (asInt(value)) {
        // Centring only moves the window on the primary screen; 0 and any other unlisted value
        // restore the normal state.
        case 1: w->placeCentred(primaryScreen()); break;
        case 2: w->showMinimized(); break;
        case 3: w->showMaximized(); break;
        default: w->showNormal(); break;
        }
        break;
    default: break;
    }
}

Value Runtime::ReadProperty(ControlRef ref, int index)
{
    ControlInstance* c = control(ref);
    if (!c)
        return 0;
    QWidget* w = c->widget;
    // A control's geometry is relative to its parent widget, not to the screen.
    if (w) {
        if (auto part = geometryPart(w->geometry(), index))
            return *part;
    }
    switch (index) {
    case prop::kTag: return c->tag;
    // isHidden is the control's own flag, so a control inside a hidden parent still reads as
    // visible. A control without a widget reads the flags from its definition.
    case prop::kVisible: return w ? !w->isHidden() : c->def->visible;
    // The control's own flag: a disabled window or picture box around it does not count.
    case prop::kDisabled: return w ? w->testAttribute(Qt::WA_ForceDisabled) : c->def->disabled;
    default: break;
    }
    // A text label is checked first, then a line edit, a button and a combo box; any other kind of
    // widget reads as 0.
    if (index == prop::kCaption) {
        if (auto* label = qobject_cast<widgets::TextLabel*>(w))
            return label->text().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText().toStdString();
    }
    if (index == prop::kCurrentSelection)
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentIndex();
    return 0;
}

void Runtime::WriteProperty(ControlRef ref, int index, const Value& value)
{
    if (ending_)
        return;
    ControlInstance* c = control(ref);
    if (!c)
        return;
    QWidget* w = c->widget;
    // Geometry writes need a widget. Without one, indices 0-3 fall through the checks below and
    // change nothing.
    if (w && index >= prop::kLeft && index <= prop::kHeight) {
        w->setGeometry(withPart(w->geometry(), index, asInt(value)));
        return;
    }
    switch (index) {
    case prop::kTag: c->tag = ToText(value); return;
    case prop::kVisible:
        if (w) {
            w->setVisible(asBool(value));
            showNow(w);
        }
        return;
    case prop::kDisabled:
        if (w)
            w->setEnabled(!asBool(value));
        return;
    default: break;
    }
    // A combo box's caption cannot be written here. showNow returns at once when w is null.
    if (index == prop::kCaption) {
        if (auto* label = qobject_cast<widgets::TextLabel*>(w))
            label->setText(asQString(value));
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(asQString(value));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(asQString(value));
        showNow(w);
        return;
    }
    if (index == prop::kNormalPicture) {
        if (auto* button = qobject_cast<widgets::PicButton*>(w)) {
            const std::string name = ToText(value);
            // An empty name clears the picture; any other name is looked up in the picture cache.
            button->setNormalPicture(name.empty() ? nullptr : pictures_.get(name));
            showNow(button);
        }
        return;
    }
    if (index == prop::kCurrentSelection) {
        // A program's write never raises the item-selected event.
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int i = asInt(value);
            // An index out of range clears the selection. For example, with 3 items a write of 5
            // sets -1.
            combo->setCurrentIndex(i >= 0 && i < combo->count() ? i : -1);
        }
    }
}

} // namespace gui
