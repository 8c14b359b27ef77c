#pragma once
// The two web pages that loginpad offers. Their addresses are settings of
// the installation, kept in a file beside the program:
//   loginpad.ini   [web]  HomePageAddress=...  HelpPageAddress=...
// Read at every press, so an edit takes effect at once. No address: nothing
// opens.
#include <string_view>

#include "gui/runtime/Operations.h"

namespace loginpad {

inline constexpr std::string_view kSettingsFile = "\\loginpad.ini";
inline constexpr std::string_view kSettingsSection = "web";
inline constexpr std::string_view kHomePageAddress = "HomePageAddress";
inline constexpr std::string_view kHelpPageAddress = "HelpPageAddress";

void openWebPage(gui::Operations& ops, std::string_view setting);

} // namespace loginpad
