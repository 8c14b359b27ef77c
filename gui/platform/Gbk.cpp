#include "Gbk.h"

#include <iconv.h>

#include <cerrno>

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

private:
    iconv_t cd_;
};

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

} // namespace gui::platform
