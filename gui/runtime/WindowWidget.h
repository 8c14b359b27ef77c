#pragma once
// The widget of one loaded window: its client area with background colour
// and picture, its controls, and its keys (Esc closes, Enter presses the
// default button).
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "gui/assets/Picture.h"
#include "gui/runtime/Clock.h"
#include "gui/runtime/WindowState.h"

namespace gui {

class Runtime;

// A framed window's stored size includes its frame and caption bar. Where
// the window manager draws them, the client area is the stored size less the
// frame extents it reports; where none reports any (no window manager, the
// offscreen platform) or reports extents that cannot be a frame around that
// size, a fixed single frame and caption bar of the classic Windows metrics
// is assumed.
inline constexpr int kFrameWidth = 3;
inline constexpr int kCaptionHeight = 20;

struct ControlInstance {
    const ControlDefinition* def = nullptr;
    QPointer<QWidget> widget;  // none for a Timer
    Clock::TimerId timer = 0;
    int handle = 0;
    std::string tag;
};

class WindowWidget final : public QWidget {
    Q_OBJECT
public:
    WindowWidget(Runtime& runtime, const std::shared_ptr<WindowState>& state);
    ~WindowWidget() override;

    ControlInstance* control(ControlId id);
    ControlInstance* control(std::string_view name);
    // Removes a control at once (its widget goes when no handler runs).
    void removeControl(ControlId id);
    // Stops everything that would still run (timers, animations).
    void shutDown();

    QSize clientSize() const;
    QSize outerSize() const;
    // Before the window is first shown: its outer rectangle centred on the
    // screen. A framed window first learns the frame the window manager
    // will draw, so that it is mapped with its final client size and its
    // frame's top-left at the centred place; without a reported frame the
    // window stands there as the toolkit places it (the client area, on X
    // without a window manager).
    void placeCentred(const QRect& screen);

    // A window disabled by a modal window above it takes no input and no
    // focus, but its controls keep their look (their own disabled flags).
    void setWindowEnabled(bool enabled);
    bool windowEnabled() const { return windowEnabled_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    void pressEnter();
    void fitToFrame();

    Runtime& runtime_;
    std::weak_ptr<WindowState> state_;
    const WindowDefinition& def_;
    std::shared_ptr<const assets::Picture> background_;
    std::map<ControlId, ControlInstance> controls_;
    bool shutDown_ = false;
    bool windowEnabled_ = true;
    QMargins frame_;  // as the window manager reports it; none: the fixed metrics

    friend class ControlFactory;
};

} // namespace gui
