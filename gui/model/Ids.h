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

} // namespace gui
