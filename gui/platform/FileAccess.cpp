#include "FileAccess.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <type_traits>

namespace gui::platform {
namespace {

struct AclFree {
    void operator()(void* acl) const { ::acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

} // namespace

bool copyAccess(int from, mode_t fromMode, int to)
{
    // A file without an ACL reads as the one its permission bits make.
    const Acl acl(::acl_get_fd(from));
    if (!acl)
        return errno == ENOTSUP && ::fchmod(to, fromMode & 0777) == 0;
    // One step, with no moment in between where to grants more than either
    // its old ACL or the new one. The system keeps an ACL that says no more
    // than permission bits as those bits, and to then has no ACL.
    return ::acl_set_fd(to, acl.get()) == 0;
}

} // namespace gui::platform
