#pragma once
#include <span>
#include <string>
#include <string_view>

namespace startpad {

// The release notes, one entry per line, as the edition ships them.
std::span<const std::string_view> releaseNoteLines();

// The lines joined by CR LF, no line break after the last.
std::string releaseNotesText();

} // namespace startpad
