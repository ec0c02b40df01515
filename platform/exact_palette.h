#pragma once
// A picture of few colours as indices into a table of its own colours: what the GIF and PNG
// writers store when a picture allows it, losing nothing and keeping the file small.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"

namespace nv {

inline constexpr size_t kMaxPaletteColours = 256;

struct ExactPalette {
    std::vector<uint8_t> indices;  // one a pixel, rows from the top
    // In order of first appearance, so that the same picture always gives the same file.
    std::vector<Colour> colours;
};

// nullopt when the picture has more than 256 colours (found out at the 257th, not at the end).
std::optional<ExactPalette> FindExactPalette(const Bitmap& picture);

}  // namespace nv
