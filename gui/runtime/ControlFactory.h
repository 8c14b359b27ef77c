#pragma once
// Builds a window's controls from their definitions: one widget per kind,
// placed in its parent, stacked so that an earlier control covers a later
// one, and wired to raise the events that definitions bind.
#include <QColor>
#include <QFont>

#include <memory>

#include "gui/model/WindowDefinition.h"

class QWidget;

namespace gui {

class Runtime;
class WindowWidget;
struct WindowState;
struct ControlInstance;

// The stored windows name Windows font faces (宋体, 黑体); maps them to
// faces present here with the same glyph coverage. Once per process.
void installFontSubstitutions();
QFont toQFont(const Font& font);
QColor toQColor(const Colour& colour);

class ControlFactory {
public:
    ControlFactory(Runtime& runtime, WindowWidget& window, const std::shared_ptr<WindowState>& state)
        : runtime_(runtime), window_(window), state_(state)
    {
    }
    void buildAll();

private:
    QWidget* create(const ControlDefinition& def, ControlInstance& instance);

    Runtime& runtime_;
    WindowWidget& window_;
    std::weak_ptr<WindowState> state_;
};

} // namespace gui
