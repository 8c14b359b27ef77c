#pragma once
// Drops the user's input to windows that a modal window has disabled. A
// disabled top-level window blocks its input without greying its controls:
// each control keeps the look of its own disabled flag. Installed on the
// application, so it sees input on its way to every widget and window,
// whether it comes from the window system or from the test driver.
#include <QObject>

namespace gui {

class InputGate final : public QObject {
public:
    InputGate();
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace gui
