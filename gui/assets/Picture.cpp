/*
 * Decodes stored picture bytes into Picture values. decodePicture picks the format and refuses
 * oversized headers; JPEG then goes through decodeJpeg, and GIF, ICO and BMP go through
 * QImageReader. For an animation, readWithQt keeps the first frame and its delay in the Picture
 * and hands the open reader over in a shared FrameReader. Picture::frame, delayMs and frameCount
 * ask that reader for any index past the frames already held. It reads over the caller's bytes
 * through QByteArray::fromRawData without copying them, and caches each frame, so every frame is
 * decoded once and in order.
 */
#include "Picture.h"

#include <QBuffer>
#include <QImageReader>

#include "JpegDecoder.h"
#include "PictureHeader.h"

namespace gui::assets {
namespace {

// With Picture's own first frame, a FrameReader stops at 511 further frames, so an animation has
// at most 512 in all; icon images examined are capped the same way.
constexpr std::size_t kMaxFrames = 512;
constexpr int kMinFrameDelayMs = 20;  // what browsers and Windows do with 0/1 cs delays

} // namespace

// Reads an animation's frames after its first, each when first asked for.
class FrameReader {
public:
    // data_ is declared before buffer_, so it is built first, and buffer_ keeps its address.
    // QBuffer is a QObject, so a FrameReader can be neither copied nor moved, and that address
    // stays valid.
    FrameReader(std::span<const std::byte> bytes, const char* format)
        : data_(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<qsizetype>(bytes.size()))),
          buffer_(&data_)
    {
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        reader_.setFormat(format);
    }

    // readWithQt reads the first frame through this reader before handing it over, so frames_
    // starts at the animation's second frame.
    QImageReader& reader() { return reader_; }

    // Frame `index` counted from the first this reader holds.
    const QPixmap* frame(std::size_t index) { return readUpTo(index + 1) ? &frames_[index] : nullptr; }
    int delayMs(std::size_t index) { return readUpTo(index + 1) ? delaysMs_[index] : 0; }
    // Reads to the end or to the cap, so every remaining frame gets decoded.
    std::size_t count()
    {
        readUpTo(kMaxFrames);
        return frames_.size();
    }

private:
    // Returns whether index count-1 now exists. After one failed read, finished_ stays set and
    // later calls never read again.
    bool readUpTo(std::size_t count)
    {
        while (frames_.size() < count && !finished_) {
            // At the cap a null image is used, so the loop ends just as it does on a failed read.
            QImage frame = frames_.size() + 1 < kMaxFrames ? reader_.read() : QImage();  // the picture holds the first
            if (frame.isNull()) {
                finished_ = true;
                break;
            }
            frames_.push_back(QPixmap::fromImage(std::move(frame)));
            delaysMs_.push_back(std::max(kMinFrameDelayMs, reader_.nextImageDelay()));
        }
        return frames_.size() >= count;
    }

    QByteArray data_;
    QBuffer buffer_;
    QImageReader reader_;
    std::vector<QPixmap> frames_;
    std::vector<int> delaysMs_;
    bool finished_ = false;
};

namespace {

Picture readWithQt(std::span<const std::byte> bytes, const char* format)
{
    auto source = std::make_shared<FrameReader>(bytes, format);
    QImageReader& reader = source->reader();
    Picture picture;
    // Areas are compared, and ties keep the earlier image.
    if (format && std::string_view(format) == "ico") {  // an icon file: keep its largest image
        QImage best;
        for (std::size_t i = 0; i < kMaxFrames; ++i) {
            QImage image = reader.read();
            if (image.isNull())
                break;
            if (best.isNull() || image.width() * image.height() > best.width() * best.height())
                best = image;
            if (!reader.jumpToNextImage())
                break;
        }
        if (!best.isNull())
            picture.frames.push_back(QPixmap::fromImage(std::move(best)));
        return picture;
    }
    // imageCount can be 0 or negative when the length is unknown, which the check below handles.
    const int count = reader.supportsAnimation() ? reader.imageCount() : 1;
    QImage first = reader.read();
    if (first.isNull())
        return picture;
    picture.frames.push_back(QPixmap::fromImage(std::move(first)));
    if (count == 1)
        return picture;
    // Frames and delays each hold one entry here, so frame() and delayMs() use the same offset
    // into rest.
    picture.delaysMs.push_back(std::max(kMinFrameDelayMs, reader.nextImageDelay()));
    picture.rest = std::move(source);
    // Of unknown length: read at once, to know whether it is animated at all.
    if (count <= 0 && picture.rest->count() == 0) {
        // With no second frame, the picture is left as a still: no reader and empty delays.
        picture.rest.reset();
        picture.delaysMs.clear();
    }
    return picture;
}

} // namespace

// Indices past the held frames are shifted into the reader's own count. With one held frame, index
// 3 asks rest for its frame 2.
const QPixmap* Picture::frame(int index) const
{
    if (index < 0)
        return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (i < frames.size())
        return &frames[i];
    return rest ? rest->frame(i - frames.size()) : nullptr;
}

int Picture::delayMs(int index) const
{
    if (index < 0)
        return 0;
    const auto i = static_cast<std::size_t>(index);
    if (i < delaysMs.size())
        return delaysMs[i];
    return rest ? rest->delayMs(i - delaysMs.size()) : 0;
}

// Counting calls count() on rest, which decodes every remaining frame.
int Picture::frameCount() const { return static_cast<int>(frames.size() + (rest ? rest->count() : 0)); }

Picture decodePicture(std::span<const std::byte> bytes, std::string_view name)
{
    const std::optional<PictureFormat> format = pictureFormat(name, bytes);
    // Extension or magic gives the format, and the headers must fit the limit before any decoder
    // runs.
    if (!format || !declaresDecodableSize(bytes, *format))
        return {};  // blank, as a missing picture: no decoder starts
    switch (*format) {
    case PictureFormat::Jpeg: {
        QImage image = decodeJpeg(bytes);
        Picture picture;
        if (!image.isNull())
            picture.frames.push_back(QPixmap::fromImage(std::move(image)));
        return picture;
    }
    case PictureFormat::Gif: return readWithQt(bytes, "gif");
    case PictureFormat::Ico: return readWithQt(bytes, "ico");
    case PictureFormat::Bmp: return readWithQt(bytes, "bmp");
    }
    return {};
}

} // namespace gui::assets
