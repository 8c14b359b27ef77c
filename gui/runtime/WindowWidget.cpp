#include "WindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "gui/runtime/ControlFactory.h"
#include "gui/runtime/FrameExtents.h"
#include "gui/runtime/Runtime.h"
#include "gui/widgets/PictureBox.h"

namespace gui {

namespace {

// A window manager answers a request for frame extents at once; this bounds
// the start of a window where one fails to.
constexpr std::chrono::milliseconds kFrameAnswerDeadline{1000};

} // namespace

WindowWidget::WindowWidget(Runtime& runtime, const std::shared_ptr<WindowState>& state)
    : runtime_(runtime), state_(state), def_(*state->def)
{
    Qt::WindowFlags flags = Qt::Window;
    if (def_.border == BorderStyle::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromStdString(def_.title));
    setFixedSize(clientSize());
    if (!def_.icon.empty()) {
        const auto icon = runtime.pictures().get(def_.icon);
        if (!icon->isNull())
            setWindowIcon(QIcon(icon->frames.front()));
    }
    if (!def_.backgroundPicture.empty())
        background_ = runtime.pictures().get(def_.backgroundPicture);
    ControlFactory(runtime, *this, state).buildAll();
}

WindowWidget::~WindowWidget() { shutDown(); }

QSize WindowWidget::outerSize() const { return QSize(def_.width, def_.height); }

QSize WindowWidget::clientSize() const
{
    if (def_.border == BorderStyle::None)
        return outerSize();
    const QMargins frame = frame_.isNull() ? QMargins(kFrameWidth, kFrameWidth + kCaptionHeight, kFrameWidth, kFrameWidth)
                                           : frame_;
    return QSize(std::max(0, def_.width - frame.left() - frame.right()),
                 std::max(0, def_.height - frame.top() - frame.bottom()));
}

void WindowWidget::placeCentred(const QRect& screen)
{
    const QPoint outer(screen.left() + (screen.width() - def_.width) / 2, screen.top() + (screen.height() - def_.height) / 2);
    if (def_.border != BorderStyle::None) {
        if (const auto frame = requestFrameExtents(*this, kFrameAnswerDeadline);
            frame && !frame->isNull() && plausibleFrame(*frame, outerSize())) {
            frame_ = *frame;
            setFixedSize(clientSize());
            // The client area's place: the window manager puts the frame around it.
            setGeometry(QRect(outer + QPoint(frame_.left(), frame_.top()), size()));
            return;
        }
    }
    move(outer);  // the window's place as far as the toolkit knows its frame (none, on X without a window manager)
}

// A window manager that did not answer the request for its frame reports
// the frame's extents once it has mapped the window: the client area then
// shrinks or grows so that the outer size stays the stored one (the frame
// keeps its place). Extents that leave no client area, or a larger one,
// are no report: the window keeps the size it has.
void WindowWidget::fitToFrame()
{
    if (def_.border == BorderStyle::None || !windowHandle() || !isVisible())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame == frame_ || !plausibleFrame(frame, outerSize()))
        return;
    frame_ = frame;
    setFixedSize(clientSize());
}

void WindowWidget::setWindowEnabled(bool enabled)
{
    windowEnabled_ = enabled;
    // Refused focus keeps a click from handing the keyboard to this window,
    // also where a window manager gives the focus on a click.
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !enabled);
}

ControlInstance* WindowWidget::control(ControlId id)
{
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

ControlInstance* WindowWidget::control(std::string_view name)
{
    for (auto& [id, instance] : controls_)
        if (instance.def->name == name)
            return &instance;
    return nullptr;
}

void WindowWidget::removeControl(ControlId id)
{
    auto it = controls_.find(id);
    if (it == controls_.end())
        return;
    // What a picture box contains goes with it.
    for (const ControlDefinition& def : def_.controls)
        if (def.parent == id && def.id != id)
            removeControl(def.id);
    it = controls_.find(id);
    if (it->second.timer != 0)
        runtime_.clock().stopTimer(it->second.timer);
    if (QWidget* widget = it->second.widget) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();  // its own handler may be on the stack
    }
    controls_.erase(it);
}

void WindowWidget::shutDown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    for (auto& [id, instance] : controls_) {
        if (instance.timer != 0)
            runtime_.clock().stopTimer(instance.timer);
        instance.timer = 0;
    }
    for (auto* box : findChildren<widgets::PictureBox*>())
        box->stopAnimation();
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(def_.background));
    if (background_ && !background_->isNull())  // picture mode 1: tiled from the top-left corner
        painter.drawTiledPixmap(rect(), background_->frames.front());
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (def_.escCloses) {
            if (auto state = state_.lock())
                runtime_.closeRequest(*state);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressEnter();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// With the focus on a default button, that button; otherwise the first
// enabled default button in stored order; otherwise nothing.
void WindowWidget::pressEnter()
{
    const auto isDefaultButton = [](const ControlInstance& c) {
        const auto* props = std::get_if<ButtonProps>(&c.def->props);
        return props && props->isDefault && c.widget;
    };
    const ControlInstance* chosen = nullptr;
    for (auto& [id, instance] : controls_)
        if (isDefaultButton(instance) && instance.widget->hasFocus())
            chosen = &instance;
    if (!chosen) {
        for (const ControlDefinition& def : def_.controls) {
            const ControlInstance* instance = control(def.id);
            if (instance && isDefaultButton(*instance) && instance->widget->isEnabled()) {
                chosen = instance;
                break;
            }
        }
    }
    if (chosen)
        static_cast<QPushButton*>(chosen->widget.data())->click();
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The runtime decides; Qt must not close or delete the widget itself.
    event->ignore();
    if (!windowEnabled_)
        return;  // a disabled window ignores its close box
    if (auto state = state_.lock(); state && !state->destroyed)
        runtime_.closeRequest(*state);
}

bool WindowWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (auto state = state_.lock(); state && !state->destroyed)
            runtime_.windowActivated(*state);
        break;
    case QEvent::Show:
        // A window disabled while hidden gets its native window only now.
        if (QWindow* window = windowHandle())
            window->setFlag(Qt::WindowDoesNotAcceptFocus, !windowEnabled_);
        fitToFrame();
        break;
    case QEvent::Move:  // framing moves the client area
        fitToFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace gui
