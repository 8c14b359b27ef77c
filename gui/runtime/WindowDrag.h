#pragma once
// Moves a window with the mouse while the left button stays down, as a
// caption-bar drag does.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace gui {

class WindowDrag final : public QObject {
public:
    // pressAt: global position of the press that starts the drag.
    void start(QWidget* window, QPoint pressAt);
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPoint pressAt_;
    QPoint startPos_;
};

} // namespace gui
