#include "LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gui::platform {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Why path could not be opened. A link that leads nowhere is there, though
// its file is not: written as a missing file would be, it would be cut.
RegularFile::Status statusOf(int error, const std::string& path)
{
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) != 0)
        return RegularFile::Status::Missing;
    return RegularFile::Status::Refused;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

RegularFile openRegularFile(const std::string& path)
{
    RegularFile file;
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        file.status = statusOf(errno, path);
        return file;
    }
    file.status = RegularFile::Status::Refused;
    if (!S_ISREG(before.st_mode))
        return file;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        file.status = statusOf(errno, path);
        return file;
    }
    if (::fstat(fd.get(), &file.info) != 0 || !S_ISREG(file.info.st_mode))
        return file;
    file.status = RegularFile::Status::Opened;
    file.fd = std::move(fd);
    return file;
}

LineReader::LineReader(int fd, std::size_t maxText, std::uint64_t maxBytes, bool skipBlank)
    : fd_(fd), maxText_(maxText), maxBytes_(maxBytes), chunk_(kChunkBytes), skipBlank_(skipBlank)
{
    text_.reserve(std::min(maxText_ + 1, kChunkBytes));
}

bool LineReader::refill()
{
    chunkStart_ += length_;
    pos_ = 0;
    length_ = 0;
    nextCr_ = nextLf_ = kUnknown;
    if (failed_ || chunkStart_ >= maxBytes_)
        return false;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk_.size(), maxBytes_ - chunkStart_));
    while (true) {
        const ssize_t n = ::read(fd_, chunk_.data(), want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed_ = true;
        length_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        return length_ > 0;
    }
}

// One memchr per kind of ending and buffer position passed, rather than a
// look at every byte: long lines and files of lone CRs go at memchr's pace.
std::size_t LineReader::nextEnding(std::size_t from)
{
    const auto find = [this, from](char c) {
        const void* found = std::memchr(chunk_.data() + from, c, length_ - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - chunk_.data()) : length_;
    };
    if (nextCr_ == kUnknown || nextCr_ < from)
        nextCr_ = find('\r');
    if (nextLf_ == kUnknown || nextLf_ < from)
        nextLf_ = find('\n');
    return std::min(nextCr_, nextLf_);
}

bool LineReader::next(FileLine& line)
{
    if (skipBlank_) {
        // Blank lines that lie whole in the buffer, their endings included,
        // go by in one loop; one that reaches beyond it is shown as any line.
        std::size_t lineStart = pos_;
        for (std::size_t i = pos_; i < length_; ++i) {
            const char c = chunk_[i];
            if (c == '\n') {
                lineStart = i + 1;
            } else if (c == '\r') {
                if (i + 1 == length_)
                    break;
                if (chunk_[i + 1] == '\n')
                    ++i;
                lineStart = i + 1;
            } else if (!isBlank(c)) {
                break;
            }
        }
        if (lineStart != pos_)
            lastEnded_ = true;
        pos_ = lineStart;
    }
    // A line that lies whole in the buffer, its ending too, is shown where
    // it lies. A '\r' as the buffer's last byte may be the first half of a
    // "\r\n" that the next read completes.
    const char* here = chunk_.data() + pos_;
    const char* limit = chunk_.data() + length_;
    const char* ending = chunk_.data() + nextEnding(pos_);
    if (ending != limit && (*ending == '\n' || ending + 1 < limit)) {
        const auto textLength = static_cast<std::size_t>(ending - here);
        const std::size_t endingLength = *ending == '\r' && ending[1] == '\n' ? 2 : 1;
        line.cut = textLength > maxText_;
        line.text = std::string_view(here, std::min(textLength, maxText_));
        line.blank = std::all_of(here, ending, isBlank);
        line.start = offset();
        line.textEnd = line.start + textLength;
        line.end = line.textEnd + endingLength;
        pos_ += textLength + endingLength;
        lastEnded_ = true;
        return true;
    }
    text_.clear();
    const std::uint64_t start = offset();
    std::uint64_t length = 0;  // of the line without its ending
    std::uint64_t firstNonBlank = UINT64_MAX;
    std::size_t endingLength = 0;
    while (endingLength == 0) {
        if (pos_ == length_ && !refill())
            break;
        const char* from = chunk_.data() + pos_;
        const char* to = chunk_.data() + length_;
        const char* found = chunk_.data() + nextEnding(pos_);
        const auto take = static_cast<std::size_t>(found - from);
        if (firstNonBlank == UINT64_MAX) {
            const char* nonBlank = std::find_if_not(from, found, isBlank);
            if (nonBlank != found)
                firstNonBlank = length + static_cast<std::uint64_t>(nonBlank - from);
        }
        const std::size_t room = maxText_ - std::min(text_.size(), maxText_);
        text_.append(from, std::min(take, room));
        length += take;
        pos_ += take;
        if (found == to)
            continue;
        ++pos_;
        endingLength = 1;
        if (*found == '\r') {
            // "\r\n" is one ending, also where a read ends between the two.
            if (pos_ == length_)
                refill();
            if (pos_ < length_ && chunk_[pos_] == '\n') {
                ++pos_;
                endingLength = 2;
            }
        }
    }
    if (length == 0 && endingLength == 0)
        return false;
    line.cut = length > maxText_;
    line.text = text_;
    line.blank = firstNonBlank >= length;
    line.start = start;
    line.textEnd = start + length;
    line.end = line.textEnd + endingLength;
    lastEnded_ = line.ended();
    return true;
}

} // namespace gui::platform
