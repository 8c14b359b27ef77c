#pragma once
// Window and control numbers of armoryswap.
#include <cstdint>

#include "gui/model/Ids.h"

namespace armoryswap {

inline constexpr gui::WindowRef kConverterMenuWindow{0x52010001u, 0x06010000u};
inline constexpr gui::WindowRef kConvertDoneWindow{0x5201003au, 0x0601003bu};

// Controls are numbered by window (its low 16 bits) and 1-based place in
// the window's stored order, so every id is unique in the program.
constexpr gui::ControlId controlIdOf(gui::WindowRef window, int storedIndex)
{
    return 0x16000000u | ((window.window & 0xffffu) << 8) | static_cast<std::uint32_t>(storedIndex + 1);
}

} // namespace armoryswap
