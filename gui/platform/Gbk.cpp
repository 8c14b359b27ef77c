#include "Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace gui::platform {
namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts, replacing each undecodable or unencodable unit by '?'.
    // skipLength tells how many input bytes one bad unit spans.
    template <typename SkipLength>
    std::string run(std::string_view in, SkipLength skipLength)
    {
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return std::string(in);
        out.reserve(in.size() * 3 / 2 + 4);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[4096];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = ::iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated at the end): replace one unit.
            const std::size_t skip = std::min(srcLeft, skipLength(static_cast<unsigned char>(*src)));
            out += '?';
            src += skip;
            srcLeft -= skip;
            ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

    // Appends the conversion of the whole input; false, and nothing appended,
    // when a unit of it cannot be converted.
    bool convertWhole(std::string_view in, std::string& out)
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return false;
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[16];
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        if (::iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0) {
            ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return true;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at the start of the text (no
// overlong form, no surrogate, nothing above U+10FFFF), or 0.
std::size_t wellFormedUtf8Length(std::string_view text)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (text.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return length;
}

std::uint32_t codePoint(std::string_view sequence)
{
    const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(sequence[i])); };
    static constexpr std::uint32_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t value = at(0) & kLeadBits[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        value = value << 6 | (at(i) & 0x3F);
    return value;
}

// GB18030's four-byte form of the number 189000 + value - 0x10000 (see the header).
void appendFourByteForm(std::uint32_t value, std::string& out)
{
    std::uint32_t number = 189000 + value - 0x10000;
    const std::uint32_t b4 = number % 10;
    number /= 10;
    const std::uint32_t b3 = number % 126;
    number /= 126;
    const std::uint32_t b2 = number % 10;
    const std::uint32_t b1 = number / 10;
    out += static_cast<char>(0x81 + b1);
    out += static_cast<char>(0x30 + b2);
    out += static_cast<char>(0x81 + b3);
    out += static_cast<char>(0x30 + b4);
}

} // namespace

std::string utf8ToGbk(std::string_view utf8)
{
    Converter converter("CP936", "UTF-8");
    return converter.run(utf8, utf8Length);
}

std::string gbkToUtf8(std::string_view gbk)
{
    Converter converter("UTF-8", "CP936");
    return converter.run(gbk, [](unsigned char) { return std::size_t{1}; });
}

std::string utf8ToGbkDistinct(std::string_view utf8)
{
    Converter converter("CP936", "UTF-8");
    std::string out;
    out.reserve(utf8.size() * 2);
    while (!utf8.empty()) {
        const std::size_t length = wellFormedUtf8Length(utf8);
        if (length == 0) {
            appendFourByteForm(0x110000 + static_cast<unsigned char>(utf8[0]), out);
            utf8.remove_prefix(1);
            continue;
        }
        const std::string_view character = utf8.substr(0, length);
        const std::size_t before = out.size();
        if (length == 1)
            out += character;  // ASCII is the same in code page 936
        else if (!converter.convertWhole(character, out) || out.size() == before)
            appendFourByteForm(codePoint(character), out);
        utf8.remove_prefix(length);
    }
    return out;
}

} // namespace gui::platform
