#pragma once
// Reading files that come from outside the program: only regular files are
// opened, nothing waits for a FIFO's writer or wakes a device, and a file is
// read line by line through buffers of fixed size, so neither a huge file
// nor one endless line makes memory grow.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileDescriptor.h"

namespace gui::platform {

struct RegularFile {
    enum class Status {
        Opened,
        Missing,  // nothing by that name
        Refused,  // a folder, FIFO, device or socket, a link that leads nowhere or into a loop,
                  // or no permission to read
    };
    Status status = Status::Missing;
    FileDescriptor fd;
    struct stat info {};
};

// Opens path, following links, for reading when it is a regular file. Its
// kind is looked at before the open and checked again on the opened file,
// so only a file swapped in between is ever opened as something else, and
// then without waiting (O_NONBLOCK) and without becoming a terminal's owner.
RegularFile openRegularFile(const std::string& path);

// One line of a file. A line ends at "\r\n", '\n' or a lone '\r', wherever
// it stands: files written on any system read alike, and a writer that adds
// a line after one ending in '\r' starts a line of its own.
struct FileLine {
    std::string_view text;      // at most the reader's limit, without the ending
    bool cut = false;           // the text goes on beyond the limit, unread into memory
    bool blank = true;          // the whole text (not only what was kept) is blanks and tabs
    std::uint64_t start = 0;    // offset of the line's first byte
    std::uint64_t textEnd = 0;  // offset just past its text
    std::uint64_t end = 0;      // offset just past its ending
    bool ended() const { return end > textEnd; }
};

class LineReader {
public:
    // Reads fd from its current offset, keeping at most maxText bytes of a
    // line, and stops as at the end after maxBytes bytes. A reader that
    // skips blank lines passes over most of them without showing them.
    LineReader(int fd, std::size_t maxText, std::uint64_t maxBytes, bool skipBlank = false);

    // The next line; false at the end, or when a read failed.
    bool next(FileLine& line);
    bool failed() const { return failed_; }
    std::uint64_t offset() const { return chunkStart_ + pos_; }
    // Whether the last line read, shown or skipped, has a line ending (true
    // before the first).
    bool lastEnded() const { return lastEnded_; }

private:
    static constexpr std::size_t kUnknown = SIZE_MAX;

    bool refill();
    // Where the first '\r' or '\n' at or after from lies in the buffer;
    // its end when there is none.
    std::size_t nextEnding(std::size_t from);

    int fd_;
    std::size_t maxText_;
    std::uint64_t maxBytes_;
    std::vector<char> chunk_;
    std::size_t pos_ = 0;
    std::size_t length_ = 0;
    std::uint64_t chunkStart_ = 0;  // offset of chunk_[0]
    std::size_t nextCr_ = kUnknown;  // the first '\r' / '\n' at or after a place looked at
    std::size_t nextLf_ = kUnknown;
    std::string text_;
    bool skipBlank_;
    bool lastEnded_ = true;
    bool failed_ = false;
};

} // namespace gui::platform
