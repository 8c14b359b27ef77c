#pragma once
// The run directory: the folder of the running program's own file, as the
// bytes the system gives (a folder name may hold bytes that are not UTF-8,
// such as GBK names unpacked from an archive made on Windows, blanks, a
// backslash). Never empty.
#include <string>
#include <string_view>

namespace gui::platform {

// The path cut at its last '/': "/a/b/prog" gives "/a/b", "/prog" gives "/".
// A path without '/' gives ".".
std::string folderOf(std::string_view programPath);

// folderOf the running program (/proc/self/exe); the current directory
// when the system does not say.
std::string ownProgramFolder();

} // namespace gui::platform
