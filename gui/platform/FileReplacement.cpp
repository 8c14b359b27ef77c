#include "FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>  // renameat2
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
#include <vector>

#include "ExtendedAttributes.h"
#include "FileAccess.h"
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

// Room for size bytes of the file, taken before any of its old content is
// written over: a full disk or quota then fails the write with the old file
// whole. A file system that cannot set room aside is written without.
bool reserveRoom(int fd, off_t size)
{
    if (size == 0)
        return true;
    while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        if (errno != EINTR)
            return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
    }
    return true;
}

// Copies size bytes from the start of one file over the start of another.
bool copyContent(int from, int to, off_t size)
{
    std::vector<char> buffer(static_cast<std::size_t>(std::min<off_t>(size, kBufferBytes)));
    for (off_t at = 0; at < size;) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(size - at, static_cast<off_t>(buffer.size())));
        const ssize_t got = ::pread(from, buffer.data(), want, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = ::pwrite(to, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        at += got;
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

} // namespace

bool mayReplace(const std::string& path, const struct stat& info)
{
    return (info.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool FileReplacement::AsRead::matches(const struct stat& now) const
{
    return now.st_dev == device && now.st_ino == inode && now.st_nlink == links && now.st_size == size &&
           now.st_mtim.tv_sec == modified.tv_sec && now.st_mtim.tv_nsec == modified.tv_nsec;
}

FileReplacement::FileReplacement(FileDescriptor folder, std::string name, std::optional<AsRead> replaced)
    : folder_(std::move(folder)), name_(std::move(name)), replaced_(replaced)
{
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : folder_(std::move(other.folder_)), name_(std::move(other.name_)), temp_(std::exchange(other.temp_, {})),
      file_(std::move(other.file_)), replaced_(other.replaced_), inPlace_(other.inPlace_),
      buffer_(std::move(other.buffer_)), ok_(other.ok_)
{
}

FileReplacement::~FileReplacement() { removeCopy(); }

void FileReplacement::removeCopy()
{
    if (!temp_.empty())
        ::unlinkat(folder_.get(), std::exchange(temp_, {}).c_str(), 0);
    file_.reset();
}

std::optional<FileReplacement> FileReplacement::start(const std::string& path, const RegularFile* replaced)
{
    // A new file goes where the name is; a name that has meanwhile become
    // a link is refused below, not followed.
    const std::optional<std::string> target = replaced ? replacedFile(path) : path;
    if (!target)
        return std::nullopt;
    FileDescriptor folder(::open(folderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return std::nullopt;
    std::optional<AsRead> asRead;
    if (replaced) {
        const struct stat& info = replaced->info;
        asRead = AsRead{info.st_dev, info.st_ino, info.st_nlink, info.st_size, info.st_mtim};
    }
    FileReplacement replacement(std::move(folder), fileNameOf(*target), asRead);
    // Checked before anything is made or removed in that folder, which
    // may not be the one the file was read in; and again at the rename.
    if (!replacement.nameIsAsRead())
        return std::nullopt;
    const int folderFd = replacement.folder_.get();
    removeLeftovers(folderFd);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string temp = tempName();
        // A new file is created as any program creates one: 0666 less the
        // umask (or what the folder's default ACL says). A replacement is
        // its owner's alone until it has what the replaced file grants:
        // whoever opened it before would keep what he opened. (It is read
        // back where the file is rewritten in place.)
        const mode_t mode = replaced ? 0600 : 0666;
        FileDescriptor file(::openat(folderFd, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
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
        replacement.temp_ = std::move(temp);  // removed when anything fails from here on
        replacement.file_ = std::move(file);
        if (replaced && !replacement.takeAccessOf(*replaced))
            return std::nullopt;
        return replacement;
    }
    return std::nullopt;
}

// Whether the copy can stand in for the replaced file, and if so, the
// copy gets its group, its other attributes, then what it grants, while
// the copy is still the writer's and his to write: he may set them all
// without any right over files of others. The owner comes last; a change
// of owner clears only set-ID bits, which are not copied. Only root may
// give a file away; an owner may give it a group he belongs to. A copy
// that is not renamed keeps what it was made with, for the writer alone
// (and any attributes it got), until it is removed.
bool FileReplacement::takeAccessOf(const RegularFile& replaced)
{
    const int copy = file_.get();
    const struct stat& old = replaced.info;
    struct stat made {};
    if (::fstat(copy, &made) != 0)
        return false;
    // A second name would keep the old content; another group would let in
    // whom the file may keep out, and may be kept out itself; an attribute
    // left behind (a tag, a security label) would be lost.
    if (old.st_nlink != 1 || (made.st_gid != old.st_gid && ::fchown(copy, static_cast<uid_t>(-1), old.st_gid) != 0) ||
        !copyExtendedAttributes(replaced.fd.get(), copy)) {
        inPlace_ = true;
        return true;
    }
    if (!copyAccess(replaced.fd.get(), old.st_mode, copy))
        return false;
    // Another owner would take the file from its owner.
    inPlace_ = made.st_uid != old.st_uid && ::fchown(copy, old.st_uid, static_cast<gid_t>(-1)) != 0;
    return true;
}

// Whether the name is still the file that was read, not a link put in its
// place or another file renamed over it, and unchanged since (a copy made
// from it while another writer changed it may mix both versions); or,
// where none was read, still free.
bool FileReplacement::nameIsAsRead() const
{
    struct stat now {};
    if (::fstatat(folder_.get(), name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return !replaced_ && errno == ENOENT;
    return replaced_ && replaced_->matches(now);
}

// A new file is renamed only to a free name, in one step where the file
// system can: a file that appears there at the last moment is not
// written over.
bool FileReplacement::renameOverName()
{
    const int folder = folder_.get();
    if (!replaced_) {
        if (::renameat2(folder, temp_.c_str(), folder, name_.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
    }
    return nameIsAsRead() && ::renameat(folder, temp_.c_str(), folder, name_.c_str()) == 0;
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
    ok_ = flushBuffer() && (inPlace_ ? rewriteInPlace() : renameCopy());
    removeCopy();  // unless it was renamed
    return ok_;
}

bool FileReplacement::renameCopy()
{
    if (::fsync(file_.get()) != 0 || !renameOverName())
        return false;
    temp_.clear();
    file_.reset();  // its data is on disk; closing only drops the lock
    // The rename lives in the folder: only the folder's flush makes it last.
    // A file system that cannot flush a folder says EINVAL.
    return ::fsync(folder_.get()) == 0 || errno == EINVAL;
}

// Writes the copy's content over the file that was read, opened at its
// name in the folder held open (never through a link). Once its old
// content is written over, a failure leaves it incomplete: what can fail
// sooner (a full disk, with the room reserved first) fails before.
bool FileReplacement::rewriteInPlace()
{
    if (!nameIsAsRead())
        return false;
    const FileDescriptor old(
        ::openat(folder_.get(), name_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened {};
    struct stat copy {};
    return old && ::fstat(old.get(), &opened) == 0 && replaced_->matches(opened) &&
           ::fstat(file_.get(), &copy) == 0 && reserveRoom(old.get(), copy.st_size) &&
           copyContent(file_.get(), old.get(), copy.st_size) && ::ftruncate(old.get(), copy.st_size) == 0 &&
           ::fsync(old.get()) == 0;
}

} // namespace gui::platform
