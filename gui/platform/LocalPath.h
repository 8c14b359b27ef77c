#pragma once
// Paths as the handlers build them: the run directory, as the system gave
// it, followed by a literal in Windows form ("\Orv_zandline\Orv_Data.dll").
// The run directory is bytes and may hold anything a folder name can,
// a backslash included; only the literal's backslashes are separators.
#include <string>
#include <string_view>

namespace gui::platform {

// The path on this system: when path begins with runDirectory, that part is
// kept byte for byte and only the rest has its '\' turned into '/'; any
// other path has all of its '\' turned into '/'.
std::string localPath(std::string_view path, std::string_view runDirectory);

// The folder of a file: the path cut at its last '/' ("/a/b/prog" gives
// "/a/b", "/prog" gives "/"); a path without '/' gives ".".
std::string folderOf(std::string_view path);

// The name of a file in its folder: the path after its last '/'.
std::string fileNameOf(std::string_view path);

} // namespace gui::platform
