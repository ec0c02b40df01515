#pragma once
// The frame a border drag stretches: where it starts, how it follows the pointer, and which
// of its corners stays still.
#include <optional>

#include "compose/edge_rect.h"
#include "symbols/symbol_record.h"

namespace nv {

// The aspect ratio kept while stretching: height / width when that is at most 1, otherwise
// width / height with `widthOverHeight` set.
struct AspectRatio {
    float ratio = 1;
    bool widthOverHeight = false;
};
AspectRatio AspectOf(Size bitmap);

// The bitmap's rectangle in main-window pixels, for a window whose top-left stands at `window`
// (main-window pixels). A rotated symbol's picture is `shown`, its base sizes are not.
EdgeRect BitmapFrame(const SymbolRecord& record, Point window, Size shown);

// Which corner of the frame stays still for a border zone: the one opposite the dragged side
// or corner (a left, top or top-left drag keeps the bottom-right corner).
struct Anchor {
    bool right = false;   // the right edge stays (else the left one)
    bool bottom = false;  // the bottom edge stays (else the top one)
};
Anchor KeepRatioAnchor(int borderZone);
// Free tracking: the edges that do not move stay.
Anchor FreeAnchor(int borderZone);

// How a pointer movement changes the keep-ratio offset: along x for the sides left and right
// and every corner, along y for the top and bottom; negated for the left, the top and the two
// left corners.
int KeepRatioStep(int borderZone, Point delta);

// The keep-ratio frame after the offset `d` from the start; nullopt when a side would be
// below 1.
std::optional<EdgeRect> KeepRatioFrame(EdgeRect start, int borderZone, AspectRatio aspect, int d);

// The free frame after the pointer moved by `moved` from where the drag began: the dragged
// edges follow it; a side that would be shorter than `minSide` keeps its edges of `previous`.
EdgeRect FreeFrame(EdgeRect start, EdgeRect previous, int borderZone, Point moved, int minSide);

}  // namespace nv
