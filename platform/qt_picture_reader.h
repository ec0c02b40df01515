#pragma once
// Pictures through Qt's image readers (JPEG, GIF and the image-format plug-ins).
#include <QIODevice>
#include <string_view>

#include "platform/picture_file.h"

namespace nv {

// Whether one of Qt's readers takes `format` ("tga", "tiff", ...).
bool QtReadsFormat(std::string_view format);

// The first frame of the picture on `device`: of kind `format`, or told by its first bytes
// when `format` is empty.
PictureReading ReadWithQt(QIODevice& device, std::string_view format);

}  // namespace nv
