#pragma once
// What loginpad tells the user, in message boxes captioned "信息：".
#include <string_view>

namespace loginpad::message {

// The log-in check; each ends with a full-width "！".
inline constexpr std::string_view kEnterAccount = "请输入账号！";
inline constexpr std::string_view kEnterPassword = "请输入密码！";
inline constexpr std::string_view kNoSuchAccount = "账号不存在！";
inline constexpr std::string_view kWrongPassword = "密码错误！";

// The registration. The third names the account although its box holds
// the repeated password; that is the program's text.
inline constexpr std::string_view kRegisterEnterAccount = "请输入账号";
inline constexpr std::string_view kRegisterEnterPassword = "请输入密码";
inline constexpr std::string_view kRegisterRepeat = "请重复输入账号";
inline constexpr std::string_view kRegisterMismatch = "两次输入密码不同";
inline constexpr std::string_view kRegistered = "注册成功！";
inline constexpr std::string_view kRegisterFailed = "注册失败：无法写入账号文件！";

// The log-in image button of ServerWindow itself.
inline constexpr std::string_view kChooseServer = "请选择服务器！";

} // namespace loginpad::message
