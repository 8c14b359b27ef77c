#pragma once
// Window numbers of armoryswap (its controls use the generated control ids).
#include "gui/model/Ids.h"

namespace armoryswap {

inline constexpr gui::WindowRef kConverterMenuWindow{0x52010001u, 0x06010000u};
inline constexpr gui::WindowRef kConvertDoneWindow{0x5201003au, 0x0601003bu};

} // namespace armoryswap
