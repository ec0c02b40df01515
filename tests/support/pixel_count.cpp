/*
 * Counts the pixels in a rectangle of a Bitmap that pass a test: CountPixels matches one colour
 * and CountInk anything but the background. The forms without an area pass the picture's full
 * rectangle.
 */
#include "tests/support/pixel_count.h"

namespace nv::test {

namespace {

// Visits rows area.y to Bottom() and columns area.x to Right() without clipping, so Bitmap::Pixel
// answers for points outside the picture.
template <typename Counts>
int CountIn(const Bitmap& picture, Rect area, Counts counts) {
    int count = 0;
    for (int y = area.y; y < area.Bottom(); ++y)
        for (int x = area.x; x < area.Right(); ++x) count += counts(picture.Pixel(x, y)) ? 1 : 0;
    return count;
}

Rect Whole(const Bitmap& picture) { return {0, 0, picture.Width(), picture.Height()}; }

}  // namespace

int CountPixels(const Bitmap& picture, Colour colour) {
    return CountPixels(picture, Whole(picture), colour);
}

int CountPixels(const Bitmap& picture, Rect area, Colour colour) {
    return CountIn(picture, area, [colour](Colour c) { return c == colour; });
}

int CountInk(const Bitmap& picture, Colour background) {
    return CountInk(picture, Whole(picture), background);
}

int CountInk(const Bitmap& picture, Rect area, Colour background) {
    // With !=, pixels that read as unreadable count as ink too.
    return CountIn(picture, area, [background](Colour c) { return c != background; });
}

}  // namespace nv::test
