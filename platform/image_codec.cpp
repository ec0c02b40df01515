#include "platform/image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/png_reader.h"
#include "platform/qt_picture_reader.h"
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
    // BMP and PNG go through the readers of picture files; everything else through Qt.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes).picture;
    if (LooksLikePng(bytes)) return ReadPngBytes(bytes).picture;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadWithQt(buffer, {}).picture;
}

std::optional<Bitmap> LoadImageFile(const std::string& path) {
    return ReadPictureFile(path, PictureReader::ByContent).picture;
}

}  // namespace nv
