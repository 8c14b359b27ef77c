/*
 * Copies an operator's format byte by byte into a bounded buffer, putting the name in place of the
 * first three "%s" and a single "%" for each "%%"; Put does every bounded append.
 */
#include "action_format.h"

#include <cstring>

namespace {

constexpr int kNameArguments = 3;

// Appends up to length bytes of text to out, keeping room for the NUL.
void Put(char* out, std::size_t outSize, std::size_t& used, const char* text, std::size_t length)
{
    // The loop calls this only while used < outSize - 1, so room never wraps; with outSize 8 and
    // used 5, at most 2 bytes are taken.
    const std::size_t room = outSize - 1 - used;
    const std::size_t take = length < room ? length : room;
    std::memcpy(out + used, text, take);
    used += take;
}

} // namespace

void FormatActionText(const char* format, const char* name, char* out, std::size_t outSize)
{
    if (outSize == 0)
        return;
    std::size_t used = 0;
    int namesUsed = 0;
    const std::size_t nameLength = std::strlen(name);

    // A trailing lone '%' reads p[1] as the NUL and falls through to the plain copy.
    for (const char* p = format; *p && used < outSize - 1;) {
        if (p[0] == '%' && p[1] == 's' && namesUsed < kNameArguments) {
            Put(out, outSize, used, name, nameLength);
            ++namesUsed;
            p += 2;
        } else if (p[0] == '%' && p[1] == '%') {
            Put(out, outSize, used, "%", 1);
            p += 2;
        } else {
            Put(out, outSize, used, p, 1);
            ++p;
        }
    }
    out[used] = '\0';
}
