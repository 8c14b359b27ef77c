#pragma once
// Placeholder art: a picture of the exact size that shows its role text, so
// a person sees what the real picture will be; and a WAV of the exact length.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "Manifest.h"

namespace artgen {

QImage drawPicture(const Entry& entry, int frame = 0);

// Encodes the entry in its file's format; an empty result means failure.
QByteArray encodeAsset(const Entry& entry);

} // namespace artgen
