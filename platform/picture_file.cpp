/*
 * Opens a picture file once as a regular file and hands its bytes or descriptor to the reader the
 * caller chose: the own BMP reader, the PNG reader, Qt or GraphicsMagick. ByContent chooses by the
 * file's first bytes. The Qt path falls back to GraphicsMagick when Qt yields no picture and a
 * GraphicsMagick decoder exists for the kind. Every failure without a message of its own reports
 * kPictureDataFailure.
 */
#include "platform/picture_file.h"

#include <QFile>

#include "platform/bmp_reader.h"
#include "platform/magick_reader.h"
#include "platform/png_reader.h"
#include "platform/qt_picture_reader.h"
#include "platform/regular_file.h"

namespace nv {

namespace {

PictureReading Failure() { return {std::nullopt, kPictureDataFailure}; }

bool LooksLikeBmp(std::span<const uint8_t> head) {
    return head.size() >= 2 && head[0] == 'B' && head[1] == 'M';
}

PictureReading ReadBmpFile(const RegularFile& file) {
    // An empty file has no BMP header, so it fails before any read.
    if (file.Size() == 0) return Failure();
    // ReadBmp works on the whole file as bytes, so all of it is read into memory.
    std::optional<std::vector<uint8_t>> bytes = file.Read(0, size_t(file.Size()));
    if (!bytes) return Failure();
    BmpReading read = ReadBmp(*bytes);
    return {std::move(read.picture), std::move(read.failure)};
}

PictureReading ReadQtFile(const RegularFile& file, std::string_view format) {
    QFile device;
    // Qt streams from the descriptor we checked, and leaves it to us to close.
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return Failure();
    return ReadWithQt(device, format);
}

}  // namespace

bool PictureSizeAllowed(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
           width * height <= kMaxPicturePixels;
}

bool PictureReaderPresent(PictureReader reader, std::string_view format) {
    switch (reader) {
        case PictureReader::ByContent:
        case PictureReader::OwnBmp:
            return true;
        case PictureReader::Qt:
            // Counts as present when either Qt or the GraphicsMagick fallback can read the kind,
            // matching the Qt branch of ReadPictureFile.
            return QtReadsFormat(format) || MagickReadsFormat(format);
        case PictureReader::Magick:
            return MagickReadsFormat(format);
    }
    return false;
}

PictureReading ReadPictureFile(const std::string& path, PictureReader reader,
                               std::string_view format) {
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return Failure();
    switch (reader) {
        case PictureReader::OwnBmp:
            return ReadBmpFile(*file);
        case PictureReader::ByContent: {
            // The head is long enough for the PNG signature, which also covers the two BMP bytes.
            const std::vector<uint8_t> head = file->Head(sizeof kPngSignature);
            if (LooksLikeBmp(head)) return ReadBmpFile(*file);
            if (LooksLikePng(head)) return ReadPngFile(file->Descriptor());
            return ReadQtFile(*file, {});
        }
        case PictureReader::Qt: {
            // Qt's plug-ins know only some variants of their kinds (its TGA reader takes no
            // grey or compressed pictures); GraphicsMagick reads the others.
            PictureReading read = ReadQtFile(*file, format);
            // Qt's result, failed or not, is returned as it is when there is a picture or no
            // GraphicsMagick decoder for the kind.
            if (read.picture || !MagickReadsFormat(format)) return read;
            return ReadWithMagick(file->Descriptor(), format);
        }
        case PictureReader::Magick:
            return ReadWithMagick(file->Descriptor(), format);
    }
    return Failure();
}

}  // namespace nv
