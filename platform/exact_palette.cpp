#include "platform/exact_palette.h"

#include <unordered_map>

namespace nv {

std::optional<ExactPalette> FindExactPalette(const Bitmap& picture) {
    ExactPalette out;
    out.indices.reserve(size_t(picture.Width()) * size_t(picture.Height()));
    std::unordered_map<Colour, uint8_t> slots;
    // Pictures the program makes run in long stretches of one colour: the table is asked only
    // where the colour changes.
    Colour last = kUnreadable;
    uint8_t lastIndex = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (Colour c : picture.Scanline(y)) {
            if (c != last) {
                const auto found = slots.find(c);
                if (found != slots.end()) {
                    lastIndex = found->second;
                } else {
                    if (out.colours.size() == kMaxPaletteColours) return std::nullopt;
                    lastIndex = uint8_t(out.colours.size());
                    slots.emplace(c, lastIndex);
                    out.colours.push_back(c);
                }
                last = c;
            }
            out.indices.push_back(lastIndex);
        }
    }
    return out;
}

}  // namespace nv
