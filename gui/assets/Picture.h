#pragma once
// A decoded picture: one frame, or the frames of an animated GIF with the
// time each one shows.
#include <QPixmap>
#include <QSize>

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace gui::assets {

class FrameReader;

struct Picture {
    // A still picture's frame, or the frames decoded so far of an animation
    // (its first at least): the rest are decoded as the animation first
    // reaches them, so that a window shows without waiting for them all.
    std::vector<QPixmap> frames;
    std::vector<int> delaysMs;  // per decoded frame; empty for a still picture
    std::shared_ptr<FrameReader> rest;  // an animation's frames not decoded yet

    bool isNull() const { return frames.empty(); }
    bool isAnimated() const { return frames.size() > 1 || rest; }
    QSize size() const { return frames.empty() ? QSize() : frames.front().size(); }

    // Frame `index` and the time it shows, decoding up to it where needed;
    // null past the last frame that decodes. The pointer holds until the
    // next call.
    const QPixmap* frame(int index) const;
    int delayMs(int index) const;
    int frameCount() const;  // decodes them all
};

// Decodes stored bytes, which must outlive the picture (an animation reads
// its later frames from them); the name's extension gives the format (.jpg,
// .bmp, .gif, .ico; for another name the first bytes). Broken data gives a
// null picture (or the frames that decoded); so does a picture whose headers
// declare more than the decode limit (PictureHeader.h), before any decoding.
Picture decodePicture(std::span<const std::byte> bytes, std::string_view name);

} // namespace gui::assets
