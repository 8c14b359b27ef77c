/*
 * Reads the dimensions that JPEG, BMP, GIF and ICO headers declare, through the bounds-checked
 * Bytes reader, without decoding any pixels. pictureFormat picks a format by extension, then by
 * magic bytes. declaredSizes runs that format's walker, which appends every size it finds.
 * declaresDecodableSize requires at least one size and all of them within the limit. Every
 * dimension goes through side, so negative or huge values fail withinDecodeLimit instead of
 * wrapping.
 */
#include "PictureHeader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace gui::assets {
namespace {

// Bounds-checked little- and big-endian reads; nothing past the end.
class Bytes {
public:
    explicit Bytes(std::span<const std::byte> bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    // at is compared first and count against the remainder, so a huge at plus count can never wrap
    // past the end.
    bool has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    // Unchecked: each caller tests has first.
    unsigned u8(std::size_t at) const { return std::to_integer<unsigned>(bytes_[at]); }
    // For example, bytes 0x34 0x12 read with count 2 give 0x1234.
    std::uint32_t le(std::size_t at, int count) const
    {
        std::uint32_t v = 0;
        for (int i = count - 1; i >= 0; --i)
            v = (v << 8) | u8(at + static_cast<std::size_t>(i));
        return v;
    }
    std::uint32_t be(std::size_t at, int count) const
    {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v = (v << 8) | u8(at + static_cast<std::size_t>(i));
        return v;
    }
    bool startsWith(std::size_t at, std::string_view magic) const
    {
        if (!has(at, magic.size()))
            return false;
        for (std::size_t i = 0; i < magic.size(); ++i)
            if (u8(at + i) != static_cast<unsigned char>(magic[i]))
                return false;
        return true;
    }

private:
    std::span<const std::byte> bytes_;
};

constexpr std::string_view kPngMagic = "\x89PNG\r\n\x1a\n";

// A declared dimension as an int; values beyond int's range stay huge.
int side(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, -1, 1 << 30)); }
// BMP sides are signed, with a negative height for top-down rows. The 32-bit value is
// sign-extended, then its magnitude is taken, so 0xFFFFFF00 gives 256, and even INT32_MIN has a
// positive magnitude in 64 bits.
int signedSide(std::uint32_t raw) { return side(std::llabs(static_cast<std::int64_t>(static_cast<std::int32_t>(raw)))); }

// Only the name is lowercased, so ext must be lowercase; "A.JPG" matches ".jpg".
bool endsWith(std::string_view name, std::string_view ext)
{
    if (name.size() < ext.size())
        return false;
    const std::string_view tail = name.substr(name.size() - ext.size());
    return std::equal(tail.begin(), tail.end(), ext.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The first frame header (SOF0-SOF15 but DHT, JPG and DAC) before the scan.
void jpegSizes(const Bytes& b, std::vector<QSize>& out)
{
    if (!b.startsWith(0, "\xff\xd8"))
        return;
    std::size_t at = 2;
    while (b.has(at, 2)) {
        if (b.u8(at) != 0xff) {
            ++at;  // damage between segments; the decoder skips it as well
            continue;
        }
        const unsigned marker = b.u8(at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        // TEM, RST0-RST7 and SOI stand alone.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8))
            continue;  // markers without a length
        if (marker == 0xd9 || marker == 0xda || !b.has(at, 2))
            return;  // the image or the scan begins with no frame header before it
        const std::uint32_t length = b.be(at, 2);
        // Frame headers are C0-CF, except DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            if (b.has(at, 7))
                out.emplace_back(side(b.be(at + 5, 2)), side(b.be(at + 3, 2)));
            return;
        }
        // The length counts its own two bytes, so under 2 it cannot be right.
        if (length < 2)
            return;
        at += length;
    }
}

void bmpSizes(const Bytes& b, std::vector<QSize>& out)
{
    if (!b.startsWith(0, "BM") || !b.has(14, 4))
        return;
    // A 12-byte core header has 16-bit sides at 18 and 20; larger info headers have 32-bit signed
    // sides at 18 and 22.
    const std::uint32_t headerSize = b.le(14, 4);
    if (headerSize == 12 && b.has(18, 4))  // the old core header: 16-bit sides
        out.emplace_back(side(b.le(18, 2)), side(b.le(20, 2)));
    else if (headerSize >= 16 && b.has(18, 8))
        out.emplace_back(signedSide(b.le(18, 4)), signedSide(b.le(22, 4)));
}

// Each sub-block is a length byte and that many bytes, ending at a zero length. A truncated walk
// returns an offset past the end, which stops the caller's loop.
std::size_t skipSubBlocks(const Bytes& b, std::size_t at)
{
    while (b.has(at, 1)) {
        const unsigned length = b.u8(at);
        ++at;
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

// The logical screen and every image descriptor, walking the blocks by their
// lengths without decoding any.
void gifSizes(const Bytes& b, std::vector<QSize>& out)
{
    if (!b.startsWith(0, "GIF8") || !b.has(6, 7))
        return;
    const int screenWidth = side(b.le(6, 2));
    const int screenHeight = side(b.le(8, 2));
    // A table is present when bit 0x80 is set and holds 3 << (n+1) bytes; flags ending in 7 mean
    // 768 bytes.
    const auto colourTable = [](unsigned flags) -> std::size_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
    // The 6-byte signature and the 7-byte screen descriptor come first.
    std::size_t at = 13 + colourTable(b.u8(10));
    while (b.has(at, 1)) {
        const unsigned block = b.u8(at);
        if (block == 0x2c) {  // an image: its place and size on the screen
            if (!b.has(at, 10))
                break;
            // Sums are taken in 64 bits: left 65535 plus width 65535 gives 131070, with no
            // overflow.
            const int right = side(std::int64_t{b.le(at + 1, 2)} + b.le(at + 5, 2));
            const int bottom = side(std::int64_t{b.le(at + 3, 2)} + b.le(at + 7, 2));
            out.emplace_back(std::max(screenWidth, right), std::max(screenHeight, bottom));
            // The descriptor is 10 bytes, then the local table, then the one LZW code-size byte.
            at += 10 + colourTable(b.u8(at + 9)) + 1;  // and the LZW code size
            at = skipSubBlocks(b, at);
        } else if (block == 0x21) {  // an extension
            // The introducer and the label are skipped, then the data sub-blocks.
            at = skipSubBlocks(b, at + 2);
        } else {
            break;  // the trailer, or data no decoder reads on from
        }
    }
    if (out.empty())
        out.emplace_back(screenWidth, screenHeight);
}

// Every image: the size its directory entry gives (0 meaning 256) and the
// size the header of its data gives, a PNG's or a BMP's (whose height counts
// the image and its mask).
void icoSizes(const Bytes& b, std::vector<QSize>& out)
{
    // Reserved must be 0 and the type 1 or 2.
    if (!b.has(0, 6) || b.le(0, 2) != 0 || (b.le(2, 2) != 1 && b.le(2, 2) != 2))
        return;
    const std::uint32_t count = b.le(4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t{i};
        if (!b.has(entry, 16))
            break;
        // Directory width and height bytes of 0 stand for 256.
        out.emplace_back(b.u8(entry) ? int(b.u8(entry)) : 256, b.u8(entry + 1) ? int(b.u8(entry + 1)) : 256);
        const std::size_t data = b.le(entry + 12, 4);
        // The IHDR width and height are big-endian at 16 and 20.
        if (b.startsWith(data, kPngMagic) && b.has(data, 24))
            out.emplace_back(side(b.be(data + 16, 4)), side(b.be(data + 20, 4)));
        else if (b.has(data, 8) && b.le(data, 4) == 12)
            out.emplace_back(side(b.le(data + 4, 2)), side(b.le(data + 6, 2)));
        else if (b.has(data, 12) && b.le(data, 4) >= 16)
            out.emplace_back(signedSide(b.le(data + 4, 4)), signedSide(b.le(data + 8, 4)));
    }
}

} // namespace

// For example, 4096 x 4096 fails on area, while 1600 x 1200 equals the pixel cap exactly and
// passes.
bool withinDecodeLimit(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
           size.height() <= kMaxPictureSide &&
           static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels;
}

std::optional<PictureFormat> pictureFormat(std::string_view name, std::span<const std::byte> bytes)
{
    // The extension wins over the bytes. A ".gif" holding JPEG data is taken as GIF, gifSizes
    // finds no signature, and the picture is refused.
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg"))
        return PictureFormat::Jpeg;
    if (endsWith(name, ".bmp"))
        return PictureFormat::Bmp;
    if (endsWith(name, ".gif"))
        return PictureFormat::Gif;
    if (endsWith(name, ".ico"))
        return PictureFormat::Ico;
    const Bytes b(bytes);
    if (b.startsWith(0, "\xff\xd8"))
        return PictureFormat::Jpeg;
    if (b.startsWith(0, "BM"))
        return PictureFormat::Bmp;
    if (b.startsWith(0, "GIF8"))
        return PictureFormat::Gif;
    // The magic holds zero bytes, so its length must be given.
    if (b.startsWith(0, std::string_view("\0\0\1\0", 4)))
        return PictureFormat::Ico;
    return std::nullopt;
}

std::vector<QSize> declaredSizes(std::span<const std::byte> bytes, PictureFormat format)
{
    const Bytes b(bytes);
    std::vector<QSize> sizes;
    switch (format) {
    case PictureFormat::Jpeg: jpegSizes(b, sizes); break;
    case PictureFormat::Bmp: bmpSizes(b, sizes); break;
    case PictureFormat::Gif: gifSizes(b, sizes); break;
    case PictureFormat::Ico: icoSizes(b, sizes); break;
    }
    return sizes;
}

bool declaresDecodableSize(std::span<const std::byte> bytes, PictureFormat format)
{
    const std::vector<QSize> sizes = declaredSizes(bytes, format);
    return !sizes.empty() && std::all_of(sizes.begin(), sizes.end(), withinDecodeLimit);
}

} // namespace gui::assets
