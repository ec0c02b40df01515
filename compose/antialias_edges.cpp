#include "compose/antialias_edges.h"

#include <algorithm>
#include <array>

namespace nv {

namespace {

// The mean of the 3 x 3 block around (x, y) of `copy`, each channel summed on its own and
// divided by 9; pixels outside the copy are background. Reading them as "unreadable" would add
// 255 to every channel and carry into the next.
Colour BlockMean(const Bitmap& copy, int x, int y, Colour back) {
    std::array<int, 3> sum{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Colour c = copy.Contains(x + dx, y + dy) ? copy.Pixel(x + dx, y + dy) : back;
            sum[0] += int(RedOf(c));
            sum[1] += int(GreenOf(c));
            sum[2] += int(BlueOf(c));
        }
    }
    return Rgb(uint8_t(sum[0] / 9), uint8_t(sum[1] / 9), uint8_t(sum[2] / 9));
}

}  // namespace

void AntialiasEdges(Bitmap& canvas, Rect box, Colour back) {
    back &= 0x00FFFFFF;
    const int left = std::max(0, box.x), top = std::max(0, box.y);
    const int right = std::min(canvas.Width(), box.Right());
    const int bottom = std::min(canvas.Height(), box.Bottom());
    if (right <= left || bottom <= top) return;
    const Bitmap copy = canvas.Crop({left, top, right - left, bottom - top});
    const int width = copy.Width(), height = copy.Height();
    auto ink = [&](int x, int y) { return copy.Contains(x, y) && copy.Pixel(x, y) != back; };
    // A background pixel is set once per direction in which it touches ink, each time to the
    // same mean: setting it once gives the same picture.
    for (int y = 0; y < height; ++y) {
        const std::span<const Colour> row = copy.Scanline(y);
        for (int x = 0; x < width; ++x) {
            if (row[size_t(x)] != back) continue;
            if (!ink(x - 1, y) && !ink(x + 1, y) && !ink(x, y - 1) && !ink(x, y + 1)) continue;
            canvas.SetPixel(left + x, top + y, BlockMean(copy, x, y, back));
        }
    }
}

}  // namespace nv
