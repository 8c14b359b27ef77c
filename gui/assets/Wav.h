#pragma once
// PCM WAV files as stored in the programs: the format and the sample bytes,
// pointing into the stored file (nothing is copied).
#include <cstddef>
#include <optional>
#include <span>

namespace gui::assets {

struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::span<const std::byte> pcm;  // whole frames only
};

// Nothing unless the bytes are a PCM WAV with 1 or 2 channels of 8 or 16
// bits. A data chunk that claims more than the file holds is cut to what is
// there (a truncated file still plays what it has).
std::optional<WavSound> parseWav(std::span<const std::byte> bytes);

} // namespace gui::assets
