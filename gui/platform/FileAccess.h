#pragma once
// What a file grants its users, copied from one open file to another.
#include <sys/types.h>

namespace gui::platform {

// Gives file to exactly what file from grants: from's access ACL, or where
// from has none, its permission bits (and then to keeps no ACL of its
// own, such as one a folder's default ACL gave it). On a file system
// without ACLs, only the permission bits (fromMode) are copied.
// Set-user-ID, set-group-ID and sticky bits are not. The caller must own
// to. False where to could not get it, or from's ACL could not be read.
bool copyAccess(int from, mode_t fromMode, int to);

} // namespace gui::platform
