#pragma once
// JPEG decoding with libjpeg. Corrupt or truncated data gives a null image
// instead of the library's default reaction (ending the process), and so
// does a picture above the decode limit (PictureHeader.h).
#include <QImage>

#include <cstddef>
#include <span>

namespace gui::assets {

QImage decodeJpeg(std::span<const std::byte> bytes);

} // namespace gui::assets
