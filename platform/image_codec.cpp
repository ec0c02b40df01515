#include "platform/image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace nv {

namespace {

// Our pixels as Qt sees them, without copying: 0x00BBGGRR in memory is R, G, B, X.
QImage ViewOf(const Bitmap& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                  4 * qsizetype(picture.Width()), QImage::Format_RGBX8888);
}

std::vector<uint8_t> EncodeWithQt(const Bitmap& picture, const char* format, int quality) {
    std::vector<uint8_t> out;
    if (picture.Empty()) return out;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(ViewOf(picture).convertToFormat(QImage::Format_RGB888))) return out;
    out.assign(bytes.begin(), bytes.end());
    return out;
}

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

std::optional<Bitmap> FromQImage(const QImage& decoded) {
    if (decoded.isNull()) return std::nullopt;
    std::optional<Bitmap> out = Bitmap::Create(decoded.width(), decoded.height());
    if (!out) return std::nullopt;
    QImage image = Opaque(decoded);
    if (image.isNull()) return std::nullopt;
    for (int y = 0; y < out->Height(); ++y) {
        auto row = out->Scanline(y);
        std::memcpy(row.data(), image.constScanLine(y), row.size_bytes());
        for (Colour& pixel : row) pixel &= 0x00FFFFFF;
    }
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& picture) { return EncodeWithQt(picture, "png", -1); }

std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality) {
    return EncodeWithQt(picture, "jpeg", std::clamp(quality, 0, 100));
}

bool SaveImageFile(const Bitmap& picture, const std::string& path, ImageFormat format,
                   int jpegQuality) {
    std::vector<uint8_t> bytes;
    switch (format) {
        case ImageFormat::Bmp:
            bytes = EncodeBmp(picture);
            break;
        case ImageFormat::Jpeg:
            bytes = EncodeJpeg(picture, jpegQuality);
            break;
        case ImageFormat::Png:
            bytes = EncodePng(picture);
            break;
        case ImageFormat::Gif:
            bytes = EncodeGif(picture);
            break;
    }
    return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // A header may claim any size; refuse what we would never allocate before decoding.
    QSize claimed = reader.size();
    if (claimed.isValid() &&
        (claimed.width() > Bitmap::kMaxSide || claimed.height() > Bitmap::kMaxSide))
        return std::nullopt;
    return FromQImage(reader.read());
}

std::optional<Bitmap> LoadImageFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

}  // namespace nv
