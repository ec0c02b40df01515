#pragma once
// Pictures of the kinds Qt has no reader for (PICT, Sun raster, PCX, PSD, Photo CD, WMF),
// through GraphicsMagick's decoders.
#include <string_view>

#include "platform/picture_file.h"

namespace nv {

// Whether GraphicsMagick has a decoder for `format` ("pcx", "pict", ...).
bool MagickReadsFormat(std::string_view format);

// The first frame of the file open as `fd`, decoded as `format` only: the kind is named, never
// guessed from the bytes, so a file cannot lead the library to a decoder we did not choose.
PictureReading ReadWithMagick(int fd, std::string_view format);

}  // namespace nv
