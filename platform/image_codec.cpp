#include "platform/image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "platform/qt_bitmap.h"

namespace nv {

namespace {

std::vector<uint8_t> EncodeWithQt(const Bitmap& picture, const char* format, int quality) {
    std::vector<uint8_t> out;
    if (picture.Empty()) return out;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(ImageView(picture).convertToFormat(QImage::Format_RGB888))) return out;
    out.assign(bytes.begin(), bytes.end());
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& picture) { return EncodeWithQt(picture, "png", -1); }

std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality) {
    return EncodeWithQt(picture, "jpeg", std::clamp(quality, 0, 100));
}

std::vector<uint8_t> EncodeImage(const Bitmap& picture, ImageFormat format, int jpegQuality) {
    switch (format) {
        case ImageFormat::Bmp:
            return EncodeBmp(picture);
        case ImageFormat::Jpeg:
            return EncodeJpeg(picture, jpegQuality);
        case ImageFormat::Png:
            return EncodePng(picture);
        case ImageFormat::Gif:
            return EncodeGif(picture);
    }
    return {};
}

bool SaveImageFile(const Bitmap& picture, const std::string& path, ImageFormat format,
                   int jpegQuality) {
    const std::vector<uint8_t> bytes = EncodeImage(picture, format, jpegQuality);
    return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    // BMP files go through our own reader, which checks every size the file claims.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes).picture;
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
    return BitmapFromImage(reader.read());
}

std::optional<Bitmap> LoadImageFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

}  // namespace nv
