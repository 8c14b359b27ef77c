#pragma once
// A file's extended attributes (a tag of the user's, a security label),
// copied from one open file to another.

namespace gui::platform {

// Gives file to every extended attribute of file from that the writer can
// list, with its value, but for from's ACL (FileAccess.h copies that). An
// attribute that to already has with the same value is left as it is.
// False where one of them could not be read or given: a security label the
// writer may not set, say. A file system that keeps none has none to give.
bool copyExtendedAttributes(int from, int to);

} // namespace gui::platform
