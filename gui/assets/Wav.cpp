/*
 * Parses a RIFF WAVE file by walking its chunks from offset 12. It records the fmt chunk and, at
 * the data chunk, returns a WavSound whose pcm spans the input. le32, le16 and tagIs read at any
 * alignment and expect their bytes to be present.
 */
#include "Wav.h"

#include <cstdint>
#include <cstring>

namespace gui::assets {
namespace {

std::uint32_t le32(const std::byte* p)
{
    return std::to_integer<std::uint32_t>(p[0]) | std::to_integer<std::uint32_t>(p[1]) << 8
        | std::to_integer<std::uint32_t>(p[2]) << 16 | std::to_integer<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const std::byte* p)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) | std::to_integer<unsigned>(p[1]) << 8);
}

bool tagIs(const std::byte* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

} // namespace

std::optional<WavSound> parseWav(std::span<const std::byte> bytes)
{
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return std::nullopt;
    WavSound sound;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Stops once fewer than eight bytes remain for a chunk header.
    while (pos + 8 <= bytes.size()) {
        const std::byte* chunk = bytes.data() + pos;
        const std::size_t declared = le32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        // A chunk is cut to what remains, so declaring 1000 with 600 left gives 600.
        const std::size_t size = declared < available ? declared : available;
        if (tagIs(chunk, "fmt ")) {
            if (size < 16 || le16(chunk + 8) != 1)  // PCM only
                return std::nullopt;
            sound.channels = le16(chunk + 10);
            // Rates that turn negative in the cast fail the range check below.
            sound.sampleRate = static_cast<int>(le32(chunk + 12));
            sound.bitsPerSample = le16(chunk + 22);
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            // A data chunk before any fmt chunk is refused.
            if (!haveFormat)
                return std::nullopt;
            if ((sound.channels != 1 && sound.channels != 2) || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16)
                || sound.sampleRate < 1000 || sound.sampleRate > 384000)
                return std::nullopt;
            // Two 16-bit channels make 4-byte frames, so 1023 bytes are cut to 1020. The checks
            // above keep the frame size from being zero.
            const std::size_t frame = static_cast<std::size_t>(sound.channels * sound.bitsPerSample / 8);
            sound.pcm = bytes.subspan(pos + 8, size - size % frame);
            return sound;
        }
        // A chunk running past the end leaves nothing after it to read.
        if (declared > available)
            break;
        pos += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

} // namespace gui::assets
