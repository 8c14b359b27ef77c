/*
 * Moves a window with the mouse through an application-wide event filter. start records the press
 * point and the window's position; each mouse move or release then moves the window by the offset
 * from the press. A release, or a move without the left button held, removes the filter.
 */
#include "WindowDrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace gui {

void WindowDrag::start(QWidget* window, QPoint pressAt)
{
    // Cancelling first keeps a second start from installing the filter twice.
    cancel();
    window_ = window;
    pressAt_ = pressAt;
    startPos_ = window->pos();
    QCoreApplication::instance()->installEventFilter(this);
}

void WindowDrag::cancel()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    window_.clear();
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A window that has been destroyed ends the drag, and the event passes on.
    if (!window_) {
        cancel();
        return false;
    }
    // Example: start pos (100,100), press at (500,300), mouse at (520,310), so the window moves to
    // (120,110).
    window_->move(startPos_ + (mouse->globalPosition().toPoint() - pressAt_));
    if (event->type() == QEvent::MouseButtonRelease || !(mouse->buttons() & Qt::LeftButton))
        cancel();
    return true;  // the drag owns the mouse until the release
}

} // namespace gui
