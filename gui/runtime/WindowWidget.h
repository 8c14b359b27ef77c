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

// A framed window's stored size includes a fixed single frame and caption
// bar; the client area is smaller by these (the classic Windows metrics).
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

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    void pressEnter();

    Runtime& runtime_;
    std::weak_ptr<WindowState> state_;
    const WindowDefinition& def_;
    std::shared_ptr<const assets::Picture> background_;
    std::map<ControlId, ControlInstance> controls_;
    bool shutDown_ = false;

    friend class ControlFactory;
};

} // namespace gui
