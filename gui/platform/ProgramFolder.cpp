/*
 * Gives the running program's folder from /proc/self/exe, else the current directory, else ".".
 */
#include "ProgramFolder.h"

#include <limits.h>
#include <unistd.h>

#include <vector>

#include "LocalPath.h"

namespace gui::platform {

std::string ownProgramFolder()
{
    std::vector<char> buffer(PATH_MAX);
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            break;
        // readlink adds no terminator and does not report truncation: n equal to the buffer size
        // may be a cut path, so the buffer doubles and it reads again.
        if (static_cast<std::size_t>(n) < buffer.size())
            return folderOf(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        buffer.resize(buffer.size() * 2);
    }
    if (::getcwd(buffer.data(), buffer.size()))
        return buffer.data();
    return ".";
}

} // namespace gui::platform
