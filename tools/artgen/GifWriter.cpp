/*
 * Builds a whole GIF89a file in memory from frames of one size. encodeGif writes the header, sized
 * from the first frame, then the fixed palette, a looping block when there is more than one frame,
 * and for each frame a control block, a full-size image descriptor and the output of imageData.
 * imageData maps each pixel to a palette index with indexOf and writes every index as its own
 * 9-bit code through BitWriter, then cuts the packed bytes into sub-blocks.
 */
#include "GifWriter.h"

#include <array>
#include <cstdint>

namespace artgen {
namespace {

// A 6x6x6 colour cube plus 40 greys.
std::array<QRgb, 256> palette()
{
    std::array<QRgb, 256> colours{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours[i++] = qRgb(r * 51, g * 51, b * 51);
    while (i < 256) {
        // Indices 216 to 255 hold greys spread evenly from 0 to 255: index 216 is 0 and index 255
        // is 255.
        const int grey = (i - 216) * 255 / 39;
        colours[i++] = qRgb(grey, grey, grey);
    }
    return colours;
}

std::uint8_t indexOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // Near-greys, whose channels lie within 8 of each other, go to the grey ramp: (128,130,126)
    // averages 128, and 128*39/255 is 19, so the result is index 235.
    if (std::abs(r - g) < 8 && std::abs(g - b) < 8)
        return static_cast<std::uint8_t>(216 + (r + g + b) / 3 * 39 / 255);
    // Otherwise each channel rounds to the nearest cube level: 100 becomes (100+25)/51 = 2, and
    // pure red is index 5*36 = 180.
    const auto level = [](int v) { return (v + 25) / 51; };
    return static_cast<std::uint8_t>(level(r) * 36 + level(g) * 6 + level(b));
}

class BitWriter {
public:
    // Codes go in least significant bit first. At most 7 bits wait in acc_ before a 9-bit code is
    // added, so the accumulator never holds more than 16 bits.
    void put(unsigned code, int width)
    {
        acc_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<char>(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero bits.
        if (bits_ > 0)
            bytes_.push_back(static_cast<char>(acc_ & 0xff));
        return bytes_;
    }

private:
    QByteArray bytes_;
    unsigned acc_ = 0;
    int bits_ = 0;
};

void putWord(QByteArray& out, int v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

QByteArray imageData(const QImage& frame)
{
    constexpr unsigned kClear = 256, kEnd = 257;
    constexpr int kLiteralsPerClear = 250;  // keeps the code table below 512 entries
    BitWriter bits;
    bits.put(kClear, 9);
    int sinceClear = 0;
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // A decoder adds a table entry for each code after the first one since a clear. With
            // 258 reserved codes, 250 literals reach at most 507 entries, so every code stays 9
            // bits wide.
            if (sinceClear == kLiteralsPerClear) {
                bits.put(kClear, 9);
                sinceClear = 0;
            }
            bits.put(indexOf(line[x]), 9);
            ++sinceClear;
        }
    }
    bits.put(kEnd, 9);
    const QByteArray packed = bits.finish();

    QByteArray out;
    out.push_back(8);  // minimum code size
    // Each sub-block carries at most 255 bytes: 600 packed bytes go out as 255, 255 and 90,
    // followed by the zero-length terminator.
    for (qsizetype i = 0; i < packed.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, packed.size() - i);
        out.push_back(static_cast<char>(n));
        out.append(packed.constData() + i, n);
    }
    out.push_back('\0');
    return out;
}

} // namespace

QByteArray encodeGif(const std::vector<QImage>& frames, int delayCs)
{
    // frames must not be empty, because the first frame gives the screen size.
    const int w = frames.front().width(), h = frames.front().height();
    QByteArray out("GIF89a");
    putWord(out, w);
    putWord(out, h);
    out.push_back(static_cast<char>(0xF7));  // global table of 256 colours
    out.push_back('\0');                     // background colour index
    out.push_back('\0');                     // aspect ratio
    for (QRgb c : palette()) {
        out.push_back(static_cast<char>(qRed(c)));
        out.push_back(static_cast<char>(qGreen(c)));
        out.push_back(static_cast<char>(qBlue(c)));
    }
    if (frames.size() > 1) {  // loop forever
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }
    for (const QImage& frame : frames) {
        out.append("\x21\xF9\x04\x04", 4);  // graphic control: keep previous frame
        putWord(out, delayCs);
        out.push_back('\0');
        out.push_back('\0');
        // Image descriptor: every frame covers the whole screen from the origin, and has no local
        // colour table.
        out.push_back(',');
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, w);
        putWord(out, h);
        out.push_back('\0');
        out.append(imageData(frame));
    }
    out.push_back(';');
    return out;
}

} // namespace artgen
