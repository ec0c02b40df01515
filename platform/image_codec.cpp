/*
 * Turns a bitmap into BMP, JPEG, PNG or GIF bytes and decodes bytes back into a bitmap. PNG and
 * JPEG go through Qt's image writer into an in-memory buffer. PNG first tries a compact form,
 * 8-bit grey or an indexed palette, when the exact palette holds all the colours, and falls back
 * to 24-bit RGB. Saving encodes completely in memory before any file is written. Decoding picks a
 * reader by the leading bytes.
 */
#include "platform/image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <array>

#include "platform/bmp_reader.h"
#include "platform/exact_palette.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/png_reader.h"
#include "platform/qt_bitmap.h"
#include "platform/qt_picture_reader.h"

namespace nv {

namespace {

// Empty when Qt cannot write the image in `format`; a quality of -1 keeps the writer's default.
std::vector<uint8_t> EncodeWithQt(const QImage& image, const char* format, int quality) {
    std::vector<uint8_t> out;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer appends into `bytes`, which are copied out only after a successful write.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) return out;
    out.assign(bytes.begin(), bytes.end());
    return out;
}

std::vector<uint8_t> EncodeWithQt(const Bitmap& picture, const char* format, int quality) {
    if (picture.Empty()) return {};
    // Converted to 24-bit RGB before writing, so JPEG and the PNG fallback carry no alpha channel.
    return EncodeWithQt(ImageView(picture).convertToFormat(QImage::Format_RGB888), format, quality);
}

// Also true for an empty list; any entry with unequal channels makes it false.
bool AllGrey(const std::vector<Colour>& colours) {
    return std::all_of(colours.begin(), colours.end(),
                       [](Colour c) { return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c); });
}

// The picture's exact colours in the smallest PNG form that holds them: grey levels (a formula
// in black on white, smoothed) as an 8-bit grey picture, other pictures of up to 256 colours
// with a palette. Empty when the picture has more colours.
QImage FewColourImage(const Bitmap& picture) {
    const std::optional<ExactPalette> palette = FindExactPalette(picture);
    if (!palette) return {};
    const bool grey = AllGrey(palette->colours);
    QImage image(picture.Width(), picture.Height(),
                 grey ? QImage::Format_Grayscale8 : QImage::Format_Indexed8);
    if (image.isNull()) return {};
    // `levels` maps a palette index to its grey byte; `table` holds the same entries as QRgb
    // values for the indexed form.
    std::array<uint8_t, kMaxPaletteColours> levels{};
    QList<QRgb> table;
    for (size_t i = 0; i < palette->colours.size(); ++i) {
        const Colour c = palette->colours[i];
        // In a grey colour red equals green and blue, so red alone gives the level.
        levels[i] = uint8_t(RedOf(c));
        table << qRgb(int(RedOf(c)), int(GreenOf(c)), int(BlueOf(c)));
    }
    if (!grey) image.setColorTable(table);
    // The palette keeps one index per pixel in row order, so one pointer walks it across all rows.
    // Qt rows may be padded, which is why each row is fetched through scanLine.
    const uint8_t* index = palette->indices.data();
    for (int y = 0; y < picture.Height(); ++y) {
        uchar* row = image.scanLine(y);
        // In the grey form an index whose colour is (128,128,128) writes 128; in the indexed form
        // the index itself is written.
        for (int x = 0; x < picture.Width(); ++x, ++index) row[x] = grey ? levels[*index] : *index;
    }
    return image;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& picture) {
    if (picture.Empty()) return {};
    const QImage fewColours = FewColourImage(picture);
    // A null image means too many colours or a failed allocation; both fall back to full colour.
    if (!fewColours.isNull()) return EncodeWithQt(fewColours, "png", -1);
    return EncodeWithQt(picture, "png", -1);
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality) {
    // Clamped to Qt's 0..100 range, so 150 becomes 100.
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
    // Reached only with a value outside the listed enumerators.
    return {};
}

bool SaveImageFile(const Bitmap& picture, const std::string& path, ImageFormat format,
                   int jpegQuality) {
    const std::vector<uint8_t> bytes = EncodeImage(picture, format, jpegQuality);
    // An empty encoding counts as a failure and leaves the file untouched.
    return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    // BMP and PNG go through the readers of picture files; everything else through Qt.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes).picture;
    if (LooksLikePng(bytes)) return ReadPngBytes(bytes).picture;
    // fromRawData wraps the span without copying, so `bytes` must stay alive while Qt reads.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadWithQt(buffer, {}).picture;
}

std::optional<Bitmap> LoadImageFile(const std::string& path) {
    // The file is read by its content, so the name's suffix plays no part.
    return ReadPictureFile(path, PictureReader::ByContent).picture;
}

}  // namespace nv
