#include "platform/qt_bitmap.h"

#include <algorithm>

#include "platform/rgba_on_white.h"

namespace nv {

QImage ImageView(const Bitmap& bitmap) {
    // 0x00BBGGRR little-endian is R, G, B, X in memory: exactly RGBX8888.
    return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  4 * bitmap.Width(), QImage::Format_RGBX8888);
}

namespace {

// 0xAARRGGBB (Qt's RGB32 and ARGB32) as the bytes R, G, B, A.
uint32_t ArgbAsRgba(uint32_t argb) {
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

std::optional<Bitmap> BitmapFromImage(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    // The formats decoders mostly give are read row by row as they are; any other is converted
    // first. Either way only the image and the bitmap are held, never a third copy.
    QImage converted;
    const QImage* rows = &image;
    const QImage::Format format = image.format();
    const bool argb = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    if (!argb && format != QImage::Format_RGBX8888 && format != QImage::Format_RGBA8888) {
        converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                  : QImage::Format_RGBX8888);
        if (converted.isNull()) return std::nullopt;
        rows = &converted;
    }
    std::optional<Bitmap> bitmap = Bitmap::Create(rows->width(), rows->height());
    if (!bitmap) return std::nullopt;
    for (int y = 0; y < rows->height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(rows->constScanLine(y));
        std::span<Colour> out = bitmap->Scanline(y);
        // Qt fills the unused byte of RGB32 and RGBX8888 with 0xFF, so they read as opaque.
        if (argb)
            std::transform(in, in + out.size(), out.begin(),
                           [](uint32_t c) { return RgbaOnWhite(ArgbAsRgba(c)); });
        else
            std::transform(in, in + out.size(), out.begin(), RgbaOnWhite);
    }
    return bitmap;
}

QColor ToQColor(Colour colour) {
    return QColor(int(RedOf(colour)), int(GreenOf(colour)), int(BlueOf(colour)));
}

Colour FromQColor(const QColor& colour) {
    return Rgb(uint32_t(colour.red()), uint32_t(colour.green()), uint32_t(colour.blue()));
}

}  // namespace nv
