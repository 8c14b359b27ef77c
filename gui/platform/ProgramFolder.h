#pragma once
// The run directory: the folder of the running program's own file, as the
// bytes the system gives (a folder name may hold bytes that are not UTF-8,
// such as GBK names unpacked from an archive made on Windows, blanks, a
// backslash). Never empty.
#include <string>

namespace gui::platform {

// The folder of the running program (/proc/self/exe, cut by folderOf in
// LocalPath.h); the current directory when the system does not say.
std::string ownProgramFolder();

} // namespace gui::platform
