#include "palettes/recolour_pixels.h"

#include <bit>
#include <cstring>
#include <span>

#include "symbols/element_walk.h"
#include "symbols/image_symbol.h"  // the payload layout

namespace nv {

namespace {

Colour Recoloured(Colour pixel, const Recolouring& how) {
    if (pixel == kUnreadable || pixel == how.oldBack) return how.newBack;
    return how.mode == RecolourMode::Back ? pixel : how.ink;
}

// Stored pixels are red, green, blue, 0: on a little-endian machine one 32-bit load reads them
// as the colour value itself.
static_assert(std::endian::native == std::endian::little);

}  // namespace

void RecolourBitmap(Bitmap& bitmap, const Recolouring& how) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (Colour& pixel : bitmap.Scanline(y)) pixel = Recoloured(pixel & 0x00FFFFFF, how);
}

void RecolourImageElements(StateData& data, int32_t dataSize, int count, const Recolouring& how) {
    for (const ElementSpan& element : WalkSoundElements(data, dataSize, count)) {
        if (element.header.elementKind != kKindImage) continue;
        // The pixel count comes from the payload and is checked against the element's size,
        // which the walk has checked against the data.
        const size_t size = size_t(element.header.elementSize);
        if (size < kElementHeaderSize + kImagePayloadHeader) continue;
        uint8_t* payload = data.data() + element.offset + kElementHeaderSize;
        const int width = int16_t(payload[0] | payload[1] << 8);
        const int height = int16_t(payload[2] | payload[3] << 8);
        if (width <= 0 || height <= 0) continue;
        const size_t total = size_t(width) * size_t(height);
        if (total * 4 > size - kElementHeaderSize - kImagePayloadHeader) continue;
        uint8_t* at = payload + kImagePayloadHeader;
        for (size_t i = 0; i < total; ++i, at += 4) {
            Colour pixel;
            std::memcpy(&pixel, at, 4);
            pixel = Recoloured(pixel & 0x00FFFFFF, how);
            std::memcpy(at, &pixel, 4);
        }
    }
}

}  // namespace nv
