#pragma once
#include <cstdint>

namespace nv {

// Colours are 24-bit values in 0x00BBGGRR order (red in the low byte) everywhere.
using Colour = uint32_t;

// What reading a pixel outside a bitmap or window answers.
inline constexpr Colour kUnreadable = 0xFFFFFFFF;

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr uint32_t RedOf(Colour c) { return c & 0xFF; }
constexpr uint32_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr uint32_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }

}  // namespace nv
