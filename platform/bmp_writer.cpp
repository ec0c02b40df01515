#include <cstddef>

#include "platform/byte_io.h"
#include "platform/image_codec.h"

namespace nv {

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint16_t kBitsPerPixel = 24;
}  // namespace

std::vector<uint8_t> EncodeBmp(const Bitmap& picture) {
    std::vector<uint8_t> out;
    if (picture.Empty()) return out;
    const uint32_t width = uint32_t(picture.Width());
    const uint32_t height = uint32_t(picture.Height());
    const uint32_t stride = (kBitsPerPixel * width + 31) / 32 * 4;
    const uint32_t imageSize = stride * height;
    const uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
    out.reserve(dataOffset + imageSize);

    ByteWriter writer(out);
    // BITMAPFILEHEADER
    writer.U16(0x4D42);  // "BM"
    writer.U32(dataOffset + imageSize);
    writer.U16(0);
    writer.U16(0);
    writer.U32(dataOffset);
    // BITMAPINFOHEADER: positive height, so rows run from the bottom up
    writer.U32(kInfoHeaderSize);
    writer.I32(int32_t(width));
    writer.I32(int32_t(height));
    writer.U16(1);  // planes
    writer.U16(kBitsPerPixel);
    writer.U32(0);  // BI_RGB, no compression
    writer.U32(imageSize);
    writer.I32(0);  // pixels per metre, horizontal and vertical: unspecified
    writer.I32(0);
    writer.U32(0);  // colours used: no colour table
    writer.U32(0);

    const size_t padding = stride - 3 * width;
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (Colour c : picture.Scanline(y)) {
            out.push_back(uint8_t(BlueOf(c)));
            out.push_back(uint8_t(GreenOf(c)));
            out.push_back(uint8_t(RedOf(c)));
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

}  // namespace nv
