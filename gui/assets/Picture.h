#pragma once
// A decoded picture: one frame, or the frames of an animated GIF with the
// time each one shows.
#include <QPixmap>
#include <QSize>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace gui::assets {

struct Picture {
    std::vector<QPixmap> frames;
    std::vector<int> delaysMs;  // per frame; empty for a still picture

    bool isNull() const { return frames.empty(); }
    bool isAnimated() const { return frames.size() > 1; }
    QSize size() const { return frames.empty() ? QSize() : frames.front().size(); }
};

// Decodes stored bytes; the name's extension gives the format (.jpg, .bmp,
// .gif, .ico). Broken data gives a null picture (or the frames that decoded).
Picture decodePicture(std::span<const std::byte> bytes, std::string_view name);

} // namespace gui::assets
