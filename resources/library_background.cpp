#include "resources/library_background.h"

#include <array>

namespace nv {

namespace {

// Colour stops across the width: a pale blue band that deepens toward the middle and fades
// again, in the panel's family of colours.
struct Stop {
    int x;
    Colour colour;
};
constexpr std::array<Stop, 5> kStops = {{
    {0, Rgb(232, 238, 246)},
    {140, Rgb(214, 226, 242)},
    {285, Rgb(196, 212, 236)},
    {430, Rgb(214, 226, 242)},
    {kLibraryBackgroundWidth - 1, Rgb(232, 238, 246)},
}};

uint32_t Blend(uint32_t a, uint32_t b, int num, int den) {
    return uint32_t((int(a) * (den - num) + int(b) * num + den / 2) / den);
}

Colour ColourAt(int x) {
    for (size_t i = 1; i < kStops.size(); ++i) {
        const Stop& left = kStops[i - 1];
        const Stop& right = kStops[i];
        if (x > right.x) continue;
        const int num = x - left.x, den = right.x - left.x;
        return Rgb(Blend(RedOf(left.colour), RedOf(right.colour), num, den),
                   Blend(GreenOf(left.colour), GreenOf(right.colour), num, den),
                   Blend(BlueOf(left.colour), BlueOf(right.colour), num, den));
    }
    return kStops.back().colour;
}

}  // namespace

Bitmap PaintLibraryBackground() {
    Bitmap picture(kLibraryBackgroundWidth, kLibraryBackgroundHeight);
    for (int x = 0; x < picture.Width(); ++x)
        picture.FillRect({x, 0, 1, picture.Height()}, ColourAt(x));
    return picture;
}

}  // namespace nv
