#include "ExtendedAttributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace gui::platform {
namespace {

// What the system allows at most for the list of a file's attribute names,
// and for one value.
constexpr std::size_t kMaxListBytes = 64 * 1024;
constexpr std::size_t kMaxValueBytes = 64 * 1024;

// The ACLs are attributes too; they are copied as what the file grants.
bool isAcl(std::string_view name)
{
    return name == "system.posix_acl_access" || name == "system.posix_acl_default";
}

} // namespace

bool copyExtendedAttributes(int from, int to)
{
    std::vector<char> names(kMaxListBytes);
    const ssize_t listed = ::flistxattr(from, names.data(), names.size());
    if (listed < 0)
        return errno == ENOTSUP;
    std::vector<char> value(kMaxValueBytes);
    std::vector<char> present(kMaxValueBytes);
    for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        if (isAcl(name))
            continue;
        const ssize_t size = ::fgetxattr(from, name, value.data(), value.size());
        if (size < 0 && errno == ENODATA)
            continue;  // removed since it was listed
        if (size < 0)
            return false;
        const ssize_t has = ::fgetxattr(to, name, present.data(), present.size());
        if (has == size && std::memcmp(present.data(), value.data(), static_cast<std::size_t>(size)) == 0)
            continue;
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0)
            return false;
    }
    return true;
}

} // namespace gui::platform
