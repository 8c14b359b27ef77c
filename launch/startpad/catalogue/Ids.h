#pragma once
// Window and control numbers of startpad.
#include "gui/model/Ids.h"

namespace startpad {

inline constexpr gui::WindowRef kReleaseNotesWindow{0x52010001u, 0x06010000u};

inline constexpr gui::ControlId kExitButton = 0x16010005u;   // 按钮2
inline constexpr gui::ControlId kStartButton = 0x16010004u;  // 按钮1
inline constexpr gui::ControlId kNotesLabel = 0x16010002u;   // 标签1
inline constexpr gui::ControlId kBanner = 0x16010003u;       // 图片框1

} // namespace startpad
