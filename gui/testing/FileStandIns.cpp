/*
 * Creates and checks things other than regular files at a path, fifos, device nodes, links and
 * sockets, and records folder contents so tests can show that code left them alone. allStandIns
 * lists every StandIn kind with a name for table-driven tests; placeStandIn creates one and throws
 * DriverError when it cannot; isStandIn checks, with stat following links, that the path is still
 * that kind; snapshotFolder renders a folder as sorted lines that compare equal when nothing there
 * changed.
 */
#include "FileStandIns.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Driver.h"

namespace gui::testing {

namespace fs = std::filesystem;

// A relative target, so the dangling link points at "nowhere" in the link's own folder; isStandIn
// compares the link's text with this same value.
constexpr const char* kNowhere = "nowhere";  // beside the link

const std::vector<StandInCase>& allStandIns()
{
    // Built once; each name labels its kind in a table of test cases.
    static const std::vector<StandInCase> cases{{"Fifo", StandIn::Fifo},
                                                {"CharacterDevice", StandIn::CharacterDevice},
                                                {"LinkToDevZero", StandIn::LinkToDevZero},
                                                {"Socket", StandIn::Socket},
                                                {"DanglingLink", StandIn::DanglingLink},
                                                {"LinkLoop", StandIn::LinkLoop}};
    return cases;
}

void placeStandIn(StandIn kind, const fs::path& path)
{
    bool placed = false;
    switch (kind) {
    case StandIn::Fifo: placed = ::mkfifo(path.c_str(), 0666) == 0; break;
    case StandIn::CharacterDevice:
        // Only root may call mknod for a character device, so others get a link to /dev/null;
        // isStandIn's stat follows the link, so both forms pass the same check.
        if (::geteuid() == 0) {
            placed = ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;  // the null device
        } else {
            // create_symlink throws filesystem_error on failure rather than leaving placed false.
            fs::create_symlink("/dev/null", path);
            placed = true;
        }
        break;
    case StandIn::LinkToDevZero:
        fs::create_symlink("/dev/zero", path);
        placed = true;
        break;
    case StandIn::DanglingLink:
        fs::create_symlink(kNowhere, path);
        placed = true;
        break;
    case StandIn::LinkLoop:
        // The link names its own file, relative, so resolving it loops and stat fails on it.
        fs::create_symlink(path.filename(), path);
        placed = true;
        break;
    case StandIn::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path must hold the path and its terminating zero, so a path of exactly sizeof
        // sun_path bytes is rejected as well.
        if (path.native().size() >= sizeof address.sun_path)
            throw DriverError("socket path too long: " + path.native());
        std::strcpy(address.sun_path, path.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // placed only when both the socket and the bind succeed; bind is what creates the socket
        // file.
        placed = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);  // the socket file stays
        break;
    }
    }
    if (!placed)
        throw DriverError("cannot place a stand-in at " + path.native());
}

bool isStandIn(StandIn kind, const fs::path& path)
{
    struct stat info {};
    // stat follows links, so leadsSomewhere is false for the dangling link and the loop and
    // reflects the target for the other links.
    const bool leadsSomewhere = ::stat(path.c_str(), &info) == 0;
    const auto linkTo = [&path](const fs::path& target) {
        // The target text must match exactly: a link to the same file written another way, for
        // example as an absolute path, does not count.
        return fs::is_symlink(path) && fs::read_symlink(path) == target;
    };
    switch (kind) {
    case StandIn::Fifo: return leadsSomewhere && S_ISFIFO(info.st_mode);
    case StandIn::CharacterDevice:
        return leadsSomewhere && S_ISCHR(info.st_mode) && info.st_rdev == ::makedev(1, 3);
    case StandIn::LinkToDevZero: return leadsSomewhere && linkTo("/dev/zero");
    case StandIn::Socket: return leadsSomewhere && S_ISSOCK(info.st_mode);
    case StandIn::DanglingLink: return !leadsSomewhere && linkTo(kNowhere);
    case StandIn::LinkLoop: return !leadsSomewhere && linkTo(path.filename());
    }
    // Reached only for a value outside the enumerators.
    return false;
}

std::vector<std::string> snapshotFolder(const fs::path& folder)
{
    std::vector<std::string> entries;
    // A missing folder or a non-folder gives an empty snapshot, the same as an empty folder.
    if (!fs::is_directory(folder))
        return entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        // Type and permission bits are printed as decimal numbers: a regular file with mode 0644
        // gives "type 32768 mode 420".
        std::string line = entry.path().filename().string() + " type " + std::to_string(info.st_mode & S_IFMT) +
                           " mode " + std::to_string(info.st_mode & 07777);
        if (S_ISREG(info.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            // The whole content is appended raw, so a change of any byte makes the snapshots
            // differ.
            line += " bytes " + std::string(std::istreambuf_iterator<char>(in), {});
        } else if (S_ISLNK(info.st_mode)) {
            line += " to " + fs::read_symlink(entry.path()).string();
        }
        entries.push_back(std::move(line));
    }
    // Sorted because directory_iterator gives no set order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace gui::testing
