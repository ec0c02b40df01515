#include "symbols/ink_trim.h"

#include <algorithm>

namespace nv {

namespace {

bool RowHasInk(const Bitmap& picture, int y, int x1, int x2, Colour back) {
    auto row = picture.Scanline(y);
    return std::any_of(row.begin() + x1, row.begin() + x2, [back](Colour c) { return c != back; });
}

bool ColumnHasInk(const Bitmap& picture, int x, int y1, int y2, Colour back) {
    for (int y = y1; y < y2; ++y)
        if (picture.Scanline(y)[size_t(x)] != back) return true;
    return false;
}

}  // namespace

std::optional<Rect> InkBounds(const Bitmap& picture, Colour back) {
    back &= 0x00FFFFFF;
    const int width = picture.Width(), height = picture.Height();
    // Rows first: they are contiguous, and once top and bottom are known the column scans
    // only cover the rows between them.
    int top = 0;
    while (top < height && !RowHasInk(picture, top, 0, width, back)) ++top;
    if (top == height) return std::nullopt;
    int bottom = height - 1;
    while (bottom > top && !RowHasInk(picture, bottom, 0, width, back)) --bottom;
    int left = 0;
    while (!ColumnHasInk(picture, left, top, bottom + 1, back)) ++left;
    int right = width - 1;
    while (right > left && !ColumnHasInk(picture, right, top, bottom + 1, back)) --right;
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace nv
