#include "platform/qt_bitmap.h"

#include <QPainter>
#include <algorithm>

namespace nv {

QImage ImageView(const Bitmap& bitmap) {
    // 0x00BBGGRR little-endian is R, G, B, X in memory: exactly RGBX8888.
    return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  4 * bitmap.Width(), QImage::Format_RGBX8888);
}

namespace {

// Pictures with transparency are laid on white paper: our pixels have no alpha, and a symbol
// picture is normally dark ink on a light background.
QImage Opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGBX8888);
    QImage paper(image.size(), QImage::Format_RGBX8888);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    painter.end();
    return paper;
}

}  // namespace

std::optional<Bitmap> BitmapFromImage(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    std::optional<Bitmap> bitmap = Bitmap::Create(image.width(), image.height());
    if (!bitmap) return std::nullopt;
    QImage rgbx = Opaque(image);
    if (rgbx.isNull()) return std::nullopt;
    for (int y = 0; y < rgbx.height(); ++y) {
        const auto* in = reinterpret_cast<const Colour*>(rgbx.constScanLine(y));
        auto out = bitmap->Scanline(y);
        // Qt fills the unused byte with 0xFF; our colours keep it clear.
        std::transform(in, in + rgbx.width(), out.begin(), [](Colour c) { return c & 0x00FFFFFF; });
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
