#pragma once
// Pixels that come with transparency are laid on white paper: our pixels have no alpha, and a
// symbol picture is normally dark ink on a light ground.
#include <cstdint>

#include "platform/colour.h"

namespace nv {

// One pixel read as the bytes R, G, B, A (a little-endian uint32 0xAABBGGRR, straight alpha),
// as the colour it shows on white.
inline Colour RgbaOnWhite(uint32_t rgba) {
    const uint32_t alpha = rgba >> 24;
    if (alpha == 255) return rgba & 0x00FFFFFF;
    const uint32_t paper = 255 * (255 - alpha) + 127;
    const uint32_t red = (RedOf(rgba) * alpha + paper) / 255;
    const uint32_t green = (GreenOf(rgba) * alpha + paper) / 255;
    const uint32_t blue = (BlueOf(rgba) * alpha + paper) / 255;
    return Rgb(red, green, blue);
}

}  // namespace nv
