#pragma once
// The pixel sizes that a picture's headers declare, read without decoding,
// and the largest picture the windows decode. A picture above the limit is
// refused before any decoder starts, whatever its format: a file of a few
// bytes can claim a picture of a gigabyte.
#include <QSize>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace gui::assets {

enum class PictureFormat { Jpeg, Bmp, Gif, Ico };

// The largest windows are 800 x 600. A picture may be a few times that,
// never more: no side over 4096 px and at most 4 x 800 x 600 pixels in all
// (7.3 MiB decoded at 4 bytes a pixel).
inline constexpr int kMaxPictureSide = 4096;
inline constexpr long long kMaxPicturePixels = 4LL * 800 * 600;

bool withinDecodeLimit(QSize size);

// The format that the name's extension gives (.jpg, .jpeg, .bmp, .gif, .ico),
// or, for another name, the one the first bytes show.
std::optional<PictureFormat> pictureFormat(std::string_view name, std::span<const std::byte> bytes);

// Every size that the headers declare: a JPEG's or a BMP's picture; for a GIF
// the canvas each frame needs (its logical screen, or more where a frame
// reaches beyond it); for an icon each image's directory entry and the
// header of its data (BMP or PNG). Empty when the headers cannot be read.
std::vector<QSize> declaredSizes(std::span<const std::byte> bytes, PictureFormat format);

// The headers can be read and every size they declare is within the limit.
bool declaresDecodableSize(std::span<const std::byte> bytes, PictureFormat format);

} // namespace gui::assets
