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

// The owning group's bits lose whatever the bits for everybody else lack.
mode_t narrowedBits(mode_t bits, OwningGroup group)
{
    bits &= 0777;
    if (group == OwningGroup::Other)
        bits &= ~(070 & ~((bits & 07) << 3));
    return bits;
}

// The same for the owning group's entry of an ACL. (Where the ACL has a
// mask, that entry is not what the permission bits show.)
bool narrowOwningGroup(acl_t acl)
{
    acl_entry_t owningGroup = nullptr;
    acl_entry_t everybody = nullptr;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (::acl_get_tag_type(entry, &tag) != 0)
            return false;
        if (tag == ACL_GROUP_OBJ)
            owningGroup = entry;
        else if (tag == ACL_OTHER)
            everybody = entry;
    }
    acl_permset_t granted = nullptr;
    acl_permset_t limit = nullptr;
    if (!owningGroup || !everybody || ::acl_get_permset(owningGroup, &granted) != 0 ||
        ::acl_get_permset(everybody, &limit) != 0)
        return false;
    for (const acl_perm_t perm : {ACL_READ, ACL_WRITE, ACL_EXECUTE})
        if (::acl_get_perm(limit, perm) == 0 && ::acl_delete_perm(granted, perm) != 0)
            return false;
    return ::acl_set_permset(owningGroup, granted) == 0;
}

} // namespace

bool copyAccess(int from, mode_t fromMode, int to, OwningGroup group)
{
    // A file without an ACL reads as the one its permission bits make.
    const Acl acl(::acl_get_fd(from));
    if (!acl)
        return errno == ENOTSUP && ::fchmod(to, narrowedBits(fromMode, group)) == 0;
    if (group == OwningGroup::Other && !narrowOwningGroup(acl.get()))
        return false;
    // One step, with no moment in between where to grants more than either
    // its old ACL or the new one. The system keeps an ACL that says no more
    // than permission bits as those bits, and to then has no ACL.
    return ::acl_set_fd(to, acl.get()) == 0;
}

} // namespace gui::platform
