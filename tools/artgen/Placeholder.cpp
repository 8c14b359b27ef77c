/*
 * Turns a manifest Entry into the bytes of its file. Pictures are drawn by drawPicture and encoded
 * by Qt's image writers, or, for GIF, by encodeGif with one drawing per frame. WAV files are built
 * byte by byte. The colour comes from a hash of the file name, so an asset looks the same on every
 * run and different assets differ.
 */
#include "Placeholder.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <vector>

#include "GifWriter.h"

namespace artgen {
namespace {

QString extensionOf(const Entry& e)
{
    // Takes the text after the last dot. A name with no dot comes back whole, matches no format
    // and makes encodeAsset return an empty result.
    return QString::fromStdString(e.file).section(QLatin1Char('.'), -1).toLower();
}

// A calm colour that differs between assets, stable across builds.
QColor tintFor(const std::string& name)
{
    // The hash picks only the hue, h % 360, with fixed saturation 90 and value 150, so every tint
    // is equally muted.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return QColor::fromHsv(static_cast<int>(h % 360), 90, 150);
}

QByteArray encodeWith(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    // An empty array signals a failed write, which main reports.
    return writer.write(image) ? bytes : QByteArray();
}

void putLe(QByteArray& out, std::uint32_t v, int bytes)
{
    // Little-endian: the low byte goes first, then each higher byte, for the given count of bytes.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// PCM of the exact data size: a short soft chime, then silence, so a
// looping placeholder is recognisable without being a nuisance.
QByteArray encodeWav(const Entry& e)
{
    // Bytes per sample frame: stereo 16-bit gives 2*16/8 = 4.
    const int frameBytes = e.channels * e.bits / 8;
    QByteArray out("RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes plus the data.
    putLe(out, static_cast<std::uint32_t>(36 + e.dataBytes), 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, static_cast<std::uint32_t>(e.channels), 2);
    putLe(out, static_cast<std::uint32_t>(e.rate), 4);
    // Bytes per second: 44100 Hz at 4 bytes per frame is 176400.
    putLe(out, static_cast<std::uint32_t>(e.rate * frameBytes), 4);
    putLe(out, static_cast<std::uint32_t>(frameBytes), 2);
    putLe(out, static_cast<std::uint32_t>(e.bits), 2);
    out.append("data");
    putLe(out, static_cast<std::uint32_t>(e.dataBytes), 4);

    const qsizetype header = out.size();
    // Silence fills the data first: 8-bit samples are unsigned around 0x80, and 16-bit samples are
    // signed around zero.
    out.resize(header + e.dataBytes, e.bits == 8 ? char(0x80) : char(0));
    // The chime lasts 0.3 s, which is 13230 frames at 44100 Hz, or less when the data is shorter.
    // Any partial frame at the end stays silent.
    const long long chimeFrames = std::min<long long>(e.rate * 3 / 10, e.dataBytes / frameBytes);
    for (long long i = 0; i < chimeFrames; ++i) {
        const double t = static_cast<double>(i) / e.rate;
        // Falls linearly from 1 towards 0 over the chime, so the tone dies away.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(chimeFrames);
        const double v = std::sin(2 * M_PI * 660 * t) * 0.15 * fade;
        for (int ch = 0; ch < e.channels; ++ch) {
            char* p = out.data() + header + i * frameBytes + ch * (e.bits / 8);
            if (e.bits == 8) {
                *p = static_cast<char>(128 + static_cast<int>(v * 127));
            } else {
                // 16-bit samples are stored little-endian, low byte first.
                const auto s = static_cast<std::int16_t>(v * 32767);
                p[0] = static_cast<char>(s & 0xff);
                p[1] = static_cast<char>((s >> 8) & 0xff);
            }
        }
    }
    return out;
}

} // namespace

QImage drawPicture(const Entry& e, int frame)
{
    QImage image(e.width, e.height, QImage::Format_RGB32);
    const QColor tint = tintFor(e.file);
    const QRect panel = e.keyed ? QRect(e.panelLeft, e.panelTop, e.panelWidth, e.panelHeight) : image.rect();
    // For an unkeyed entry the panel is the whole image, so all the magenta is painted over.
    image.fill(QColor(0xFF, 0x00, 0xFF));  // the colour key, wherever the panel does not reach
    QPainter painter(&image);
    painter.fillRect(panel, tint);
    painter.setPen(tint.lighter(160));
    // Shrunk by one pixel so the outline's right and bottom edges stay inside the panel.
    painter.drawRect(panel.adjusted(0, 0, -1, -1));
    if (e.frames > 1) {  // a bar that walks, so an animation is visible
        // A width of 64 with 8 frames gives a step of 8, so frame 3 draws its bar from x = 24. The
        // bar is height/12 tall, and at least 2 pixels.
        const int step = std::max(1, e.width / e.frames);
        painter.fillRect(frame * step, e.height - std::max(2, e.height / 12), step, e.height, tint.lighter(170));
    }
    QString text = QString::fromStdString(e.role);
    if (text.isEmpty())
        text = QString::fromStdString(e.file);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // The text size is the smaller of a third of the height and the width per character, kept
    // within 8 to 28 pixels. A 200x60 picture with the role "Start" gets min(20, 40) = 20.
    const int perChar = e.width / static_cast<int>(std::max<qsizetype>(1, text.size()));
    font.setPixelSize(std::clamp(std::min(e.height / 3, perChar), 8, 28));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(panel.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

QByteArray encodeAsset(const Entry& e)
{
    const QString ext = extensionOf(e);
    if (ext == QLatin1String("wav"))
        return encodeWav(e);
    if (ext == QLatin1String("gif")) {
        std::vector<QImage> frames;
        for (int i = 0; i < e.frames; ++i)
            frames.push_back(drawPicture(e, i));
        // Every GIF frame lasts 10 hundredths of a second.
        return encodeGif(frames, 10);
    }
    const QImage picture = drawPicture(e);
    if (ext == QLatin1String("jpg"))
        return encodeWith(picture, "jpeg", 90);
    // A 24-bit BMP without alpha keeps the magenta key exact.
    if (ext == QLatin1String("bmp"))
        return encodeWith(picture.convertToFormat(QImage::Format_RGB888), "bmp");
    if (ext == QLatin1String("ico"))
        return encodeWith(picture.convertToFormat(QImage::Format_ARGB32), "ico");
    // An unknown extension yields an empty result, which main reports as a failure to write.
    return {};
}

} // namespace artgen
