#pragma once
// A rectangle given by its first and last pixels, as drags and frames track it.
#include <algorithm>

#include "platform/geometry.h"

namespace nv {

struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;   // last column, included
    int bottom = 0;  // last row, included

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    // Corners swapped where the drag went up or left.
    EdgeRect Normalised() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    // Sharing one pixel is enough.
    bool Touches(const EdgeRect& o) const {
        return !(o.left > right || o.right < left || o.top > bottom || o.bottom < top);
    }
    Rect ToRect() const { return {left, top, Width(), Height()}; }
    static EdgeRect From(Rect r) { return {r.x, r.y, r.Right() - 1, r.Bottom() - 1}; }
    EdgeRect Shifted(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

}  // namespace nv
