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
// Every descriptor opened here is closed on exec from the moment it is
// opened: a program that another thread starts meanwhile gets none.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "FileDescriptor.h"

namespace gui::platform {

// Whether the user may replace an existing file: the system lets him write
// it (its permission bits and owner, a read-only file system, an immutable
// file), and some permission bit allows writing at all. The second rule is
// what makes a file read-only for root too, who passes every permission
// check: as a read-only attribute does, a file that nobody may write
// (0444, say) is not replaced by anyone.
bool mayReplace(const std::string& path, const struct stat& info);

class FileReplacement {
public:
    // Starts replacing path by a new file. replaced is what fstat says of
    // the file it replaces (through a link, the file the link leads to), or
    // null for a file made anew, which gets what any program's new file
    // gets (0666 less the umask). A replacement is made for its owner alone
    // (0600), then gets the replaced file's owner and group where the
    // writer may give them, else its group where he belongs to it, else
    // stays his; then exactly the replaced file's permission bits (not
    // set-user-ID, set-group-ID or sticky). So it is at no moment open to
    // more users than the file it replaces. Where path is a symbolic link,
    // the file it leads to is replaced, in that file's folder, and the link
    // stays. Nothing, when path is a link that leads nowhere or into a
    // loop, or the folder cannot take a new file.
    static std::optional<FileReplacement> start(const std::string& path, const struct stat* replaced);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    ~FileReplacement();

    // Appends to the new file; false once a write failed.
    bool write(std::string_view bytes);

    // Flushes the new file, renames it over the old one and flushes the
    // folder. False when any step failed; when that happened before the
    // rename, the old file is untouched and the new one is gone.
    bool commit();

private:
    FileReplacement(std::string path, std::string temp, FileDescriptor folder, FileDescriptor file);
    bool flushBuffer();

    std::string path_;
    std::string temp_;  // empty once renamed or removed
    FileDescriptor folder_;
    FileDescriptor file_;
    std::string buffer_;
    bool ok_ = true;
};

} // namespace gui::platform
