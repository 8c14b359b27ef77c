#include "InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "gui/runtime/WindowWidget.h"

namespace gui {
namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:  // no hover look either; a Leave still ends one
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The runtime's window that an input event is headed for: a widget of it,
// or its native window (input from the window system passes there first,
// before it reaches a widget and moves the focus on a press).
const WindowWidget* targetWindow(QObject* watched)
{
    if (watched->isWidgetType())
        return qobject_cast<const WindowWidget*>(static_cast<QWidget*>(watched)->window());
    if (auto* window = qobject_cast<QWindow*>(watched); window && window->handle())
        return qobject_cast<const WindowWidget*>(QWidget::find(window->winId()));
    return nullptr;
}

} // namespace

InputGate::InputGate() { QCoreApplication::instance()->installEventFilter(this); }

InputGate::~InputGate()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()))
        return false;
    const WindowWidget* window = targetWindow(watched);
    return window && !window->windowEnabled();
}

} // namespace gui
