#include "LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gui::platform {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

RegularFile::Status statusOf(int error)
{
    return error == ENOENT ? RegularFile::Status::Missing : RegularFile::Status::Refused;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

RegularFile openRegularFile(const std::string& path)
{
    RegularFile file;
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        file.status = statusOf(errno);
        return file;
    }
    file.status = RegularFile::Status::Refused;
    if (!S_ISREG(before.st_mode))
        return file;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        file.status = statusOf(errno);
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

bool LineReader::next(FileLine& line)
{
    if (skipBlank_) {
        // Blank lines that lie whole in the buffer go by in one loop; one
        // that reaches beyond it is shown as any line.
        std::size_t lineStart = pos_;
        for (std::size_t i = pos_; i < length_; ++i) {
            const char c = chunk_[i];
            if (c == '\n') {
                lineStart = i + 1;
                lastEnded_ = true;
            } else if (!isBlank(c) && !(c == '\r' && i + 1 < length_ && chunk_[i + 1] == '\n')) {
                break;
            }
        }
        pos_ = lineStart;
    }
    // A line that lies whole in the buffer is shown where it lies.
    const char* here = chunk_.data() + pos_;
    if (const auto* end = static_cast<const char*>(std::memchr(here, '\n', length_ - pos_))) {
        const auto length = static_cast<std::size_t>(end - here);
        const std::size_t textLength = length - (length > 0 && here[length - 1] == '\r' ? 1 : 0);
        line.cut = textLength > maxText_;
        line.text = std::string_view(here, std::min(textLength, maxText_));
        line.blank = std::all_of(here, here + textLength, isBlank);
        line.start = offset();
        line.textEnd = line.start + textLength;
        line.end = line.start + length + 1;
        pos_ += length + 1;
        lastEnded_ = true;
        return true;
    }
    text_.clear();
    const std::uint64_t start = offset();
    std::uint64_t length = 0;  // of the line without its '\n'
    std::uint64_t firstNonBlank = UINT64_MAX;
    char last = 0;
    bool newline = false;
    while (!newline) {
        if (pos_ == length_ && !refill())
            break;
        const char* from = chunk_.data() + pos_;
        const std::size_t available = length_ - pos_;
        const auto* nl = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t take = nl ? static_cast<std::size_t>(nl - from) : available;
        if (firstNonBlank == UINT64_MAX) {
            const char* found = std::find_if_not(from, from + take, isBlank);
            if (found != from + take)
                firstNonBlank = length + static_cast<std::uint64_t>(found - from);
        }
        // One byte beyond the limit, for a '\r' that may turn out to be the ending.
        const std::size_t room = maxText_ + 1 - std::min(text_.size(), maxText_ + 1);
        text_.append(from, std::min(take, room));
        if (take > 0)
            last = from[take - 1];
        length += take;
        pos_ += take;
        if (nl) {
            ++pos_;
            newline = true;
        }
    }
    if (length == 0 && !newline)
        return false;
    const std::uint64_t textLength = length - (last == '\r' ? 1 : 0);
    if (text_.size() > textLength)
        text_.resize(static_cast<std::size_t>(textLength));
    line.cut = textLength > maxText_;
    if (line.cut)
        text_.resize(maxText_);
    line.text = text_;
    line.blank = firstNonBlank >= textLength;
    line.start = start;
    line.textEnd = start + textLength;
    line.end = start + length + (newline ? 1 : 0);
    lastEnded_ = line.ended();
    return true;
}

} // namespace gui::platform
