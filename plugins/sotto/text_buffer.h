// A fixed-size text that is filled piece by piece and never overrun: what
// does not fit is cut, and the text always ends with a NUL.
#pragma once

#include <cstddef>
#include <cstring>

template <std::size_t Size>
class TextBuffer {
public:
    static constexpr std::size_t kMaxLength = Size - 1;

    void Append(const char* text)
    {
        const std::size_t length = std::strlen(text);
        const std::size_t room = kMaxLength - length_;
        const std::size_t taken = length < room ? length : room;
        std::memcpy(text_ + length_, text, taken);
        length_ += taken;
        text_[length_] = '\0';
        cut_ = cut_ || taken < length;
    }

    void Append(char c)
    {
        const char text[2] = {c, '\0'};
        Append(text);
    }

    // Ends the text with a line feed, giving up the last character for it
    // when the buffer is full, so that a line always ends as a line.
    void EndLine()
    {
        if (length_ == kMaxLength) {
            --length_;
            cut_ = true;
        }
        text_[length_++] = '\n';
        text_[length_] = '\0';
    }

    const char* Text() const { return text_; }
    std::size_t Length() const { return length_; }
    bool WasCut() const { return cut_; }

private:
    char text_[Size] = {};
    std::size_t length_ = 0;
    bool cut_ = false;
};
