#pragma once
// A minimal GIF89a encoder for placeholder animations: one global palette
// of 256 colours, every frame full-size, LZW codes written as literals with a
// clear code before the code table would grow past 9 bits (valid LZW that
// every decoder reads; the files are small anyway).
#include <QImage>
#include <QByteArray>
#include <vector>

namespace artgen {

// Frames must all have the same size; delayCs is the frame time in 1/100 s.
QByteArray encodeGif(const std::vector<QImage>& frames, int delayCs);

} // namespace artgen
