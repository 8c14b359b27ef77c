/*
 * Names each window by a WindowRef of two numbers, its window and its unit, and each control by
 * one ControlId; the trailing comments give the control's stored name and caption. Within a window
 * the numbers run one after another. The login window's 21 controls go from 0x16010004 to
 * 0x16010018, and the registration dialog's 8 go from 0x16010038 to 0x1601003F. In both, the
 * window lists its controls in that same order.
 */
#pragma once
// Window and control numbers of loginpad.
#include "gui/model/Ids.h"

namespace loginpad {

// The start window of the catalogue.
inline constexpr gui::WindowRef kLoginWindow{0x52010002u, 0x06010003u};
inline constexpr gui::WindowRef kRegisterDialog{0x52010036u, 0x06010037u};
inline constexpr gui::WindowRef kServerWindow{0x52010048u, 0x06010049u};
// The server window copies and the launch windows have no named control ids; their controls are
// numbered on from the first ids kept in Roads.cpp.
inline constexpr gui::WindowRef kServerWindowTelecom{0x5201009Du, 0x0601009Eu};
inline constexpr gui::WindowRef kServerWindowNetcom{0x520100C6u, 0x060100C7u};
inline constexpr gui::WindowRef kLaunchNoticeTelecom{0x5201007Bu, 0x0601007Cu};
inline constexpr gui::WindowRef kLaunchNoticeNetcom{0x52010116u, 0x06010117u};
inline constexpr gui::WindowRef kLaunchProgressTelecom{0x52010088u, 0x06010089u};
inline constexpr gui::WindowRef kLaunchProgressNetcom{0x52010124u, 0x06010125u};

namespace login {
inline constexpr gui::ControlId kHelpButton = 0x16010004u;      // 按钮3 "疑难解决"
inline constexpr gui::ControlId kCheckBox2 = 0x16010005u;       // 选择框2
inline constexpr gui::ControlId kCheckBox1 = 0x16010006u;       // 选择框1
inline constexpr gui::ControlId kHomeButton = 0x16010007u;      // 按钮2 "进入官网"
inline constexpr gui::ControlId kFrameBottom = 0x16010008u;     // 图片框6
inline constexpr gui::ControlId kFrameTop = 0x16010009u;        // 图片框5
inline constexpr gui::ControlId kFrameLeft = 0x1601000Au;       // 图片框4
inline constexpr gui::ControlId kFrameRight = 0x1601000Bu;      // 图片框3
// Has no place of its own; its tick event is bound to kReloadStoredAccount.
inline constexpr gui::ControlId kReloadTimer = 0x1601000Cu;     // 时钟1
inline constexpr gui::ControlId kStoredPassword = 0x1601000Du;  // 密码
inline constexpr gui::ControlId kStoredAccount = 0x1601000Eu;   // 账号
inline constexpr gui::ControlId kLogInButton = 0x1601000Fu;     // 图形按钮5
inline constexpr gui::ControlId kRegisterButton = 0x16010010u;  // 按钮1 "注册账号"
inline constexpr gui::ControlId kPasswordBox = 0x16010011u;     // 编辑框2
inline constexpr gui::ControlId kPasswordFrame = 0x16010012u;   // 图片框2
// Account boxes in both windows take InputMode::DigitsAndMinus, and password boxes take
// InputMode::Password.
inline constexpr gui::ControlId kAccountBox = 0x16010013u;      // 编辑框1
inline constexpr gui::ControlId kAccountFrame = 0x16010014u;    // 图片框1
inline constexpr gui::ControlId kMinimiseButton = 0x16010015u;  // 图形按钮2
inline constexpr gui::ControlId kCloseButton = 0x16010016u;     // 图形按钮1
inline constexpr gui::ControlId kTitleStrip = 0x16010017u;      // 透明标签1
inline constexpr gui::ControlId kBanner = 0x16010018u;          // 图片框7
} // namespace login

namespace registration {
inline constexpr gui::ControlId kCancelButton = 0x16010038u;    // 按钮2 "取消"
inline constexpr gui::ControlId kRegisterButton = 0x16010039u;  // 按钮1 "注册"
inline constexpr gui::ControlId kRepeatBox = 0x1601003Au;       // 编辑框4
inline constexpr gui::ControlId kRepeatLabel = 0x1601003Bu;     // 标签4
inline constexpr gui::ControlId kPasswordBox = 0x1601003Cu;     // 编辑框2
inline constexpr gui::ControlId kAccountBox = 0x1601003Du;      // 编辑框1
inline constexpr gui::ControlId kPasswordLabel = 0x1601003Eu;   // 标签2
inline constexpr gui::ControlId kAccountLabel = 0x1601003Fu;    // 标签1
} // namespace registration

} // namespace loginpad
