/*
 * Rewrites handler-built paths into local form and cuts them at their last '/'. folderOf and
 * fileNameOf see only '/', so they expect localPath's output.
 */
#include "LocalPath.h"

#include <algorithm>

namespace gui::platform {

std::string localPath(std::string_view path, std::string_view runDirectory)
{
    // With runDirectory "/x\y" and path "/x\y\p", the first four bytes stay and "\p" becomes "/p";
    // an empty runDirectory keeps no bytes.
    const std::size_t kept = !runDirectory.empty() && path.starts_with(runDirectory) ? runDirectory.size() : 0;
    std::string local(path);
    std::replace(local.begin() + static_cast<std::ptrdiff_t>(kept), local.end(), '\\', '/');
    return local;
}

std::string folderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

std::string fileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace gui::platform
