/*
 * Turns a printf-style format and its va_list into a std::string of any length in two passes: one
 * to measure, one to write.
 */
#include "format_text.h"

#include <cstdio>

namespace testhost {

std::string FormatV(const char* format, va_list arguments)
{
    if (format == nullptr)
        return "(null format)";
    // Measuring uses up a va_list, so it runs on a copy and leaves arguments intact for the real
    // pass.
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return "(bad format)";
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace testhost
