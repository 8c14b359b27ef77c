#pragma once
// Identifiers of the window model. The top byte tells the kind of thing:
// 0x52 a window definition, 0x06 a window's own entry, 0x16 a control.
#include <cstdint>

namespace gui {

using WindowId = std::uint32_t;
using WindowUnitId = std::uint32_t;
using ControlId = std::uint32_t;

// A window is always named by the pair (window id, unit id).
struct WindowRef {
    WindowId window = 0;
    WindowUnitId unit = 0;
    friend bool operator==(const WindowRef&, const WindowRef&) = default;
};

// A control is named by its window and its own id.
struct ControlRef {
    WindowId window = 0;
    ControlId control = 0;
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// Control ids of windows whose stored data gives none: the window's low
// 16 bits, then the control's 1-based place in its window's stored order,
// so every id is unique in the program and a parent's id can be computed.
constexpr ControlId generatedControlId(WindowId window, int storedIndex)
{
    return 0x16000000u | ((window & 0xffffu) << 8) | static_cast<std::uint32_t>(storedIndex + 1);
}

} // namespace gui
