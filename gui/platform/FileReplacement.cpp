#include "FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "LocalPath.h"

namespace gui::platform {
namespace {

constexpr std::string_view kTempPrefix = ".ini-";
constexpr std::size_t kTempRandomChars = 6;
constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr int kAttempts = 100;  // names taken, or files a cleaner removed under us

bool isAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isTempName(std::string_view name)
{
    if (name.size() != kTempPrefix.size() + kTempRandomChars || !name.starts_with(kTempPrefix))
        return false;
    name.remove_prefix(kTempPrefix.size());
    return std::all_of(name.begin(), name.end(), isAlphanumeric);
}

// Bits for a name where the system gives no random ones (a sandbox or an
// old kernel refuses getrandom): the clock, the process and a count of
// the names made here, mixed. The count makes every try's bits differ
// even where the clock has not moved on.
std::uint64_t bitsWithoutRandomness()
{
    static std::atomic<std::uint64_t> made{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t x = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
    x ^= static_cast<std::uint64_t>(::getpid()) << 32;
    x += made.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15u;
    // splitmix64's finish: every bit of x reaches every bit of the result.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// A name no other file is likely to have; the exclusive create decides.
// Random where the system has random bytes at once: early at boot it may
// not, and a write does not wait for them.
std::string tempName()
{
    static constexpr std::string_view kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits))
        bits = bitsWithoutRandomness();
    std::string name(kTempPrefix);
    for (std::size_t i = 0; i < kTempRandomChars; ++i, bits /= kChars.size())
        name += kChars[bits % kChars.size()];
    return name;
}

// The file that a replacement of path replaces: path itself, or the file a
// symbolic link at path leads to, so that the link stays and its target
// gets the new content. Nothing for a link that leads nowhere or into a
// loop: writing a file in its place would cut the link.
std::optional<std::string> replacedFile(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr), &std::free);
    if (!target)
        return std::nullopt;
    return std::string(target.get());
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Removes what killed replacements left in the folder. A file whose lock
// is held belongs to a replacement that is running; it is removed while
// its lock is held here, so its writer, should it lock it after all, finds
// it gone (no links) and takes another one.
void removeLeftovers(int folder)
{
    const int scanFd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (scanFd < 0)
        return;
    DIR* dir = ::fdopendir(scanFd);
    if (!dir) {
        ::close(scanFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (!isTempName(name) || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN))
            continue;
        struct stat named {};
        if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            continue;
        FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        if (!fd || ::fstat(fd.get(), &opened) != 0 || !sameFile(opened, named))
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat still {};
        if (::fstatat(folder, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, opened))
            ::unlinkat(folder, name, 0);
    }
    ::closedir(dir);
}

// Gives the new file the replaced one's owner and group where the writer
// may (root may give any), else its group alone, where he belongs to it.
void takeOwner(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0)
        return;
    if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0)
        return;
    // Neither: the file stays the writer's, as one he makes would be.
}

} // namespace

bool mayReplace(const std::string& path, const struct stat& info)
{
    return (info.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

FileReplacement::FileReplacement(std::string path, std::string temp, FileDescriptor folder, FileDescriptor file)
    : path_(std::move(path)), temp_(std::move(temp)), folder_(std::move(folder)), file_(std::move(file))
{
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)), temp_(std::exchange(other.temp_, {})), folder_(std::move(other.folder_)),
      file_(std::move(other.file_)), buffer_(std::move(other.buffer_)), ok_(other.ok_)
{
}

FileReplacement::~FileReplacement()
{
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

std::optional<FileReplacement> FileReplacement::start(const std::string& path, const struct stat* replaced)
{
    const std::optional<std::string> target = replacedFile(path);
    if (!target)
        return std::nullopt;
    const std::string folderPath = folderOf(*target);
    FileDescriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return std::nullopt;
    removeLeftovers(folder.get());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string temp = folderPath + "/" + tempName();
        // A new file is created as any program creates one: 0666 less the
        // umask (or what the folder's default ACL says). A replacement is
        // its owner's alone until it has the replaced file's owner and
        // bits: whoever opened it before would keep what he opened.
        const mode_t mode = replaced ? 0600 : 0666;
        FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            return std::nullopt;
        // Held by a cleaner that took it for a leftover: it removes it.
        // Where locks are not supported, nobody can lock it and the file
        // is written without one.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            continue;
        struct stat info {};
        if (::fstat(file.get(), &info) == 0 && info.st_nlink == 0)
            continue;  // removed by a cleaner before we locked it
        FileReplacement replacement(*target, std::move(temp), std::move(folder), std::move(file));
        if (!replaced)
            return replacement;
        // The owner before the bits, so that a change of owner clears none
        // of them. Set-ID and sticky bits are not carried over: the
        // content is new.
        takeOwner(replacement.file_.get(), *replaced);
        if (::fchmod(replacement.file_.get(), replaced->st_mode & 0777) != 0)
            return std::nullopt;
        return replacement;
    }
    return std::nullopt;
}

bool FileReplacement::flushBuffer()
{
    ok_ = ok_ && writeAll(file_.get(), buffer_);
    buffer_.clear();
    return ok_;
}

bool FileReplacement::write(std::string_view bytes)
{
    if (!ok_)
        return false;
    if (buffer_.size() + bytes.size() <= kBufferBytes) {
        buffer_.append(bytes);
        return true;
    }
    return flushBuffer() && (ok_ = writeAll(file_.get(), bytes));
}

bool FileReplacement::commit()
{
    if (!flushBuffer() || ::fsync(file_.get()) != 0 || ::rename(temp_.c_str(), path_.c_str()) != 0)
        return ok_ = false;
    temp_.clear();
    file_.reset();  // its data is on disk; closing only drops the lock
    // The rename lives in the folder: only the folder's flush makes it last.
    // A file system that cannot flush a folder says EINVAL.
    return ok_ = ::fsync(folder_.get()) == 0 || errno == EINVAL;
}

} // namespace gui::platform
