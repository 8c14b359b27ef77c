#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "PictureHeader.h"

namespace gui::assets {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings about recoverable damage stay quiet

// All C++ objects live in the caller's frame: the longjmp from libjpeg only
// unwinds C frames and the setjmp frame here, which holds none.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::byte> bytes, QImage& out)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Refused before anything of the picture's size is allocated (libjpeg's
    // sides stay below 65,536, so they fit an int).
    if (!withinDecodeLimit(QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height))))
        return false;
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return false;
    info.out_color_space = JCS_EXT_BGRX;  // QImage::Format_RGB32 byte order on little-endian machines
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (out.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(std::span<const std::byte> bytes)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "JCS_EXT_BGRX matches Format_RGB32 on little-endian only");
    if (bytes.size() < 4)
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    QImage image;
    const bool ok = decodeInto(info, errors, bytes, image);
    jpeg_destroy_decompress(&info);
    return ok ? image : QImage();
}

} // namespace gui::assets
