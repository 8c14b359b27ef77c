#pragma once
// Replacing a file as a whole. The new content goes into a temporary file in
// the same folder. Where that copy can stand in for the old file, it is
// flushed and renamed over the old name; then the folder is flushed too.
// Readers see the old file or the new one, and after a crash or a power loss
// the file is the old one or the complete new one.
//
// A renamed copy is another file, though: it stands in for the old one only
// where the writer could give it the old file's owner, group and other
// extended attributes (those he can list), and where the old file has no
// second name (a hard link), which would keep the old content. Otherwise
// the old file itself is rewritten in place with the copy's content, and
// the copy is removed: the file keeps its owner, group, ACL, other
// attributes and names, and a crash during that write can leave it
// incomplete.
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
// renamed and removed, and the old file opened, in that folder, whatever
// its path leads to later. Every descriptor opened here is closed on exec
// from the moment it is opened: a program that another thread starts
// meanwhile gets none.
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
    // as the writer opened it to read it, or null where he found none. A
    // writer that holds its lock (flock) from before he read it until the
    // commit makes other saves of it that lock it too wait their turn.
    //
    // A file made anew gets what any program's new file gets: 0666 less
    // the umask, or what the folder's default ACL gives.
    //
    // A copy is made for its owner alone (0600, which also masks whatever a
    // default ACL of the folder would give). Where the replaced file has
    // one name and the writer may give the copy its group, the copy gets
    // that group while it is still the writer's, then the replaced file's
    // other extended attributes, then exactly what the replaced file
    // grants (its access ACL, or its permission bits; not set-user-ID,
    // set-group-ID or sticky), and last the replaced file's owner where
    // the writer may give it. So at no moment is it open to anybody the
    // replaced file was not, and the writer needs no right to change
    // another's file. A copy that does not get the replaced file's group,
    // attributes and owner is not renamed: the file is rewritten in place.
    //
    // Where path is a symbolic link, the file it leads to is replaced, in
    // that file's folder, and the link stays. Nothing, when path is a link
    // that leads nowhere or into a loop, when the folder cannot take a new
    // file, when the copy cannot get what the replaced file grants, or
    // when path no longer names the file that was read, as it was read (or
    // names a file where none was).
    static std::optional<FileReplacement> start(const std::string& path, const RegularFile* replaced);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    ~FileReplacement();

    // Appends to the new file; false once a write failed.
    bool write(std::string_view bytes);

    // Makes the new content the file's: renames the flushed copy over the
    // old name and flushes the folder, or rewrites the old file in place
    // and removes the copy. The name must still be the file that was read,
    // unchanged since (another writer's save is not written over), or
    // still be free where there was none; otherwise nothing is written.
    // False when any step failed; the copy is then gone, and the old file
    // untouched unless its rewriting in place had begun.
    bool commit();

private:
    // The file that was read, as the system tells one file from another
    // and one version of a file from the next.
    struct AsRead {
        dev_t device;
        ino_t inode;
        nlink_t links;
        off_t size;
        timespec modified;
        bool matches(const struct stat& now) const;
    };

    FileReplacement(FileDescriptor folder, std::string name, std::optional<AsRead> replaced);
    bool takeAccessOf(const RegularFile& replaced);
    bool nameIsAsRead() const;
    bool renameCopy();
    bool renameOverName();
    bool rewriteInPlace();
    void removeCopy();
    bool flushBuffer();

    FileDescriptor folder_;
    std::string name_;  // the replaced file's name in folder_
    std::string temp_;  // the copy's name in folder_, empty once renamed or removed
    FileDescriptor file_;
    std::optional<AsRead> replaced_;  // none for a file made anew
    bool inPlace_ = false;            // the copy cannot stand in for the replaced file
    std::string buffer_;
    bool ok_ = true;
};

} // namespace gui::platform
