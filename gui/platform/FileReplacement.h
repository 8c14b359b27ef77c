#pragma once
// Replacing a file as a whole. The new content goes into a temporary file in
// the same folder, which is flushed and renamed over the old name; then the
// folder is flushed too. Readers see the old file or the new one, and after
// a crash or a power loss the file is the old one or the complete new one.
//
// The temporary file is ".ini-" and six letters or digits (random, or
// where the system has no random bytes, made of the clock, the process and
// a count), locked (flock) for as long as it is written. A write that was
// killed leaves its file unlocked; the next replacement in that folder
// removes such files: only regular files of exactly that name, and only
// when it gets their lock, so a replacement going on in another process
// right now keeps its file.
//
// The folder is looked up once and then held open: the copy is made,
// renamed and removed in that folder, whatever its path leads to later.
// Every descriptor opened here is closed on exec from the moment it is
// opened: a program that another thread starts meanwhile gets none.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "FileDescriptor.h"
#include "LineReader.h"

namespace gui::platform {

// Whether the user may replace an existing file: the system lets him write
// it (its permission bits, its ACL and owner, a read-only file system, an
// immutable file), and some permission bit allows writing at all. The
// second rule is what makes a file read-only for root too, who passes
// every permission check: as a read-only attribute does, a file that
// nobody may write (0444, say) is not replaced by anyone.
bool mayReplace(const std::string& path, const struct stat& info);

class FileReplacement {
public:
    // Starts replacing the file at path by a new one. replaced is that file
    // as the writer opened it to read it, or null where he found none.
    //
    // A file made anew gets what any program's new file gets: 0666 less
    // the umask, or what the folder's default ACL gives.
    //
    // A replacement is made for its owner alone (0600, which also masks
    // whatever a default ACL of the folder would give), then, while it is
    // still the writer's, gets the replaced file's group where the writer
    // may give it, then exactly what the replaced file grants (its access
    // ACL, or its permission bits; not set-user-ID, set-group-ID or
    // sticky), and last the replaced file's owner where the writer may
    // give it. So at no moment is it open to anybody the replaced file
    // was not, and the writer needs no right to change another's file. A
    // group that could not be kept is the writer's, or a set-group-ID
    // folder's: it gets no more than the replaced file gave everybody.
    //
    // Where path is a symbolic link, the file it leads to is replaced, in
    // that file's folder, and the link stays. Nothing, when path is a link
    // that leads nowhere or into a loop, when the folder cannot take a new
    // file, when the copy cannot get what the replaced file grants, or
    // when path no longer names the file that was read (or names a file
    // where none was).
    static std::optional<FileReplacement> start(const std::string& path, const RegularFile* replaced);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    ~FileReplacement();

    // Appends to the new file; false once a write failed.
    bool write(std::string_view bytes);

    // Flushes the new file, renames it over the old one and flushes the
    // folder. Before the rename the name must still be the file that was
    // read, or still be free where there was none; otherwise nothing is
    // renamed. False when any step failed; when that happened before the
    // rename, the old file is untouched and the new one is gone.
    bool commit();

private:
    // A file as the system tells one from another.
    struct Identity {
        dev_t device;
        ino_t inode;
    };

    FileReplacement(FileDescriptor folder, std::string name, std::optional<Identity> replaced);
    bool takeAccessOf(const RegularFile& replaced);
    bool nameIsAsRead() const;
    bool renameOverName();
    bool flushBuffer();

    FileDescriptor folder_;
    std::string name_;  // the replaced file's name in folder_
    std::string temp_;  // the copy's name in folder_, empty once renamed or removed
    FileDescriptor file_;
    std::optional<Identity> replaced_;  // none for a file made anew
    std::string buffer_;
    bool ok_ = true;
};

} // namespace gui::platform
