#include "platform/magick_reader.h"

#include <magick/api.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/rgba_on_white.h"

namespace nv {

namespace {

// The library is set up once, on first use: the program's limits on picture size, and one
// thread, as the program runs on one.
void EnsureInitialised() {
    static const bool initialised = [] {
        InitializeMagick(nullptr);
        SetMagickResourceLimit(PixelsResource, kMaxPicturePixels);
        SetMagickResourceLimit(WidthResource, Bitmap::kMaxSide);
        SetMagickResourceLimit(HeightResource, Bitmap::kMaxSide);
        SetMagickResourceLimit(ThreadsResource, 1);
        return true;
    }();
    (void)initialised;
}

std::string CoderName(std::string_view format) {
    std::string name(format);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return name;
}

struct Exception {
    Exception() { GetExceptionInfo(&info); }
    ~Exception() { DestroyExceptionInfo(&info); }
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;
    ExceptionInfo info;
};

struct ImageInfoFree {
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ImageListFree {
    void operator()(Image* image) const { DestroyImageList(image); }
};
using OwnedImage = std::unique_ptr<Image, ImageListFree>;

PictureReading Failure() { return {std::nullopt, kPictureDataFailure}; }

}  // namespace

bool MagickReadsFormat(std::string_view format) {
    if (format.empty()) return false;
    EnsureInitialised();
    Exception exception;
    const MagickInfo* info = GetMagickInfo(CoderName(format).c_str(), &exception.info);
    return info != nullptr && info->decoder != nullptr;
}

PictureReading ReadWithMagick(int fd, std::string_view format) {
    if (!MagickReadsFormat(format)) return Failure();
    std::unique_ptr<ImageInfo, ImageInfoFree> info(CloneImageInfo(nullptr));
    if (!info) return Failure();
    // "CODER:" names the decoder; the descriptor's path holds no character the library would
    // read as a frame range or a pattern.
    std::snprintf(info->filename, sizeof info->filename, "%s:/proc/self/fd/%d",
                  CoderName(format).c_str(), fd);
    info->subimage = 0;
    info->subrange = 1;

    Exception exception;
    // The header alone first: a claimed size beyond ours is refused before pixels are made.
    if (OwnedImage pinged{PingImage(info.get(), &exception.info)}) {
        if (!PictureSizeAllowed(int64_t(pinged->columns), int64_t(pinged->rows))) return Failure();
    }
    OwnedImage image{ReadImage(info.get(), &exception.info)};
    if (!image || exception.info.severity >= ErrorException) return Failure();
    const int64_t width = int64_t(image->columns), height = int64_t(image->rows);
    if (!PictureSizeAllowed(width, height)) return Failure();
    std::optional<Bitmap> picture = Bitmap::Create(int(width), int(height));
    if (!picture) return Failure();
    // R, G, B, A bytes are the little-endian 0xAABBGGRR our colours are, alpha aside.
    if (!DispatchImage(image.get(), 0, 0, static_cast<unsigned long>(width),
                       static_cast<unsigned long>(height), "RGBA", CharPixel, picture->Data(),
                       &exception.info))
        return Failure();
    Colour* pixel = picture->Data();
    // Without a matte channel the opacity GraphicsMagick hands out is whatever its pixel cache
    // held: such a picture is opaque, whatever the alpha bytes say.
    const uint32_t opaque = image->matte ? 0 : 0xFF000000u;
    std::transform(pixel, pixel + width * height, pixel,
                   [opaque](Colour rgba) { return RgbaOnWhite(rgba | opaque); });
    return {std::move(picture), {}};
}

}  // namespace nv
