#pragma once
// Picture files of every kind the program opens, decoded into a Bitmap. Each kind has its
// reader: our own for BMP, libspng for PNG, Qt's image-format plug-ins, and GraphicsMagick for
// the kinds Qt cannot read. Every reader takes regular files only, checks the size a header
// claims before it allocates, and lays transparent pixels on white.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace nv {

enum class PictureReader {
    ByContent,  // BMP, PNG, JPEG, GIF ... told apart by their first bytes
    OwnBmp,     // our own BMP reader only
    Qt,         // the Qt plug-in for `format` ("tga", "tiff", "ppm", "xpm"); GraphicsMagick
                // when Qt cannot read the file
    Magick,     // the GraphicsMagick coder for `format` ("pcx", "pict", "sun", "psd", ...)
};

// No picture larger than this is decoded (10000 x 10000, the largest BMP we read): a header
// may claim any size, and a picture too large for memory would end the program.
inline constexpr int64_t kMaxPicturePixels = 100'000'000;

// The messages of a failed reading.
inline constexpr const char* kPictureDataFailure = "データの読み取りに失敗しました。";
inline constexpr const char* kPictureDibFailure = "DIBデータの読み取りに失敗しました。";

// Whether a decoder for `format` is there at run time (ByContent and OwnBmp always are).
bool PictureReaderPresent(PictureReader reader, std::string_view format);

struct PictureReading {
    std::optional<Bitmap> picture;
    std::string failure;  // one of the messages above when there is no picture
};

// Reads the picture file at `path` (the first frame of an animation or a multi-page file).
PictureReading ReadPictureFile(const std::string& path, PictureReader reader,
                               std::string_view format = {});

// Whether a picture of this size may be decoded: both sides 1..32767, at most
// kMaxPicturePixels.
bool PictureSizeAllowed(int64_t width, int64_t height);

}  // namespace nv
