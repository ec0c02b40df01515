#include "platform/qt_picture_reader.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "platform/qt_bitmap.h"

namespace nv {

namespace {

// Qt refuses to allocate more than 128 MB for one picture unless told otherwise, which stops a
// 7000 x 5000 picture; ours is the largest picture we decode at four bytes a pixel, and a little
// for the reader's own row buffers.
constexpr int kAllocationLimitMb = int(kMaxPicturePixels * 4 / (1 << 20)) + 16;

PictureReading Failure() { return {std::nullopt, kPictureDataFailure}; }

}  // namespace

bool QtReadsFormat(std::string_view format) {
    return QImageReader::supportedImageFormats().contains(
        QByteArray(format.data(), qsizetype(format.size())).toLower());
}

PictureReading ReadWithQt(QIODevice& device, std::string_view format) {
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(&device, QByteArray(format.data(), qsizetype(format.size())));
    if (format.empty()) reader.setDecideFormatFromContent(true);
    // A header may claim any size: refuse it before anything is allocated.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !PictureSizeAllowed(claimed.width(), claimed.height()))
        return Failure();
    const QImage image = reader.read();
    if (image.isNull() || !PictureSizeAllowed(image.width(), image.height())) return Failure();
    std::optional<Bitmap> picture = BitmapFromImage(image);
    if (!picture) return Failure();
    return {std::move(picture), {}};
}

}  // namespace nv
