#include "Picture.h"

#include <QBuffer>
#include <QImageReader>

#include <cctype>

#include "JpegDecoder.h"

namespace gui::assets {
namespace {

constexpr int kMaxFrames = 512;
constexpr int kMinFrameDelayMs = 20;  // what browsers and Windows do with 0/1 cs delays

bool endsWith(std::string_view name, std::string_view ext)
{
    if (name.size() < ext.size())
        return false;
    const std::string_view tail = name.substr(name.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ext[i])
            return false;
    return true;
}

Picture readWithQt(std::span<const std::byte> bytes, const char* format)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    Picture picture;
    const bool animated = reader.supportsAnimation() && reader.imageCount() != 1;
    QImage best;
    while (static_cast<int>(picture.frames.size()) < kMaxFrames) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        if (std::string_view(format) == "ico") {  // an icon file: keep its largest image
            if (best.isNull() || frame.width() * frame.height() > best.width() * best.height())
                best = frame;
            if (!reader.jumpToNextImage())
                break;
            continue;
        }
        picture.frames.push_back(QPixmap::fromImage(std::move(frame)));
        if (!animated)
            break;
        picture.delaysMs.push_back(std::max(kMinFrameDelayMs, reader.nextImageDelay()));
    }
    if (!best.isNull())
        picture.frames.push_back(QPixmap::fromImage(std::move(best)));
    if (picture.frames.size() < 2)
        picture.delaysMs.clear();
    return picture;
}

} // namespace

Picture decodePicture(std::span<const std::byte> bytes, std::string_view name)
{
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg")) {
        QImage image = decodeJpeg(bytes);
        Picture picture;
        if (!image.isNull())
            picture.frames.push_back(QPixmap::fromImage(std::move(image)));
        return picture;
    }
    if (endsWith(name, ".gif"))
        return readWithQt(bytes, "gif");
    if (endsWith(name, ".ico"))
        return readWithQt(bytes, "ico");
    if (endsWith(name, ".bmp"))
        return readWithQt(bytes, "bmp");
    return readWithQt(bytes, nullptr);
}

} // namespace gui::assets
