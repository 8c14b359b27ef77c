#pragma once
// What may stand in a file's place instead of a file, for tests of code
// that reads and writes files users and other programs can change: things
// that must read as missing and must not be written over.
#include <filesystem>
#include <string>
#include <vector>

namespace gui::testing {

enum class StandIn {
    Fifo,             // opening it for reading waits for a writer
    CharacterDevice,  // a device node (as root; otherwise a link to /dev/null, which only root may create)
    LinkToDevZero,    // endless bytes
    Socket,           // cannot be opened at all
    DanglingLink,     // a link to a name that nothing has
    LinkLoop,         // a link to itself
};

struct StandInCase {
    const char* name;
    StandIn kind;
};

// Every kind, for a table of cases.
const std::vector<StandInCase>& allStandIns();

// Puts the thing at path, which must not exist.
void placeStandIn(StandIn kind, const std::filesystem::path& path);

// Whether path still is that thing, untouched.
bool isStandIn(StandIn kind, const std::filesystem::path& path);

// What a folder holds: each entry's name, type, permission bits and, for a
// regular file, its bytes; for a link, its target. Equal snapshots before
// and after an operation show that it changed nothing there.
std::vector<std::string> snapshotFolder(const std::filesystem::path& folder);

} // namespace gui::testing
