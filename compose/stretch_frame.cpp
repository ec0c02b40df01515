/*
 * Geometry for a border drag on a symbol: the starting bitmap frame, the aspect ratio to keep,
 * which corner stays still, and the frame after each pointer step. Frames are EdgeRects with both
 * edges inclusive, so a width w spans left to left + w - 1. StretchSymbol calls BitmapFrame and
 * AspectOf once per drag, then on every move calls either KeepRatioStep with KeepRatioFrame, or
 * FreeFrame. None of these functions keeps state between calls.
 */
#include "compose/stretch_frame.h"

#include <cmath>

#include "compose/border_zone.h"

namespace nv {

AspectRatio AspectOf(Size bitmap) {
    // Sides below 1 count as 1; e.g. 200x100 gives {0.5, false} and 100x200 gives {0.5, true}.
    const float w = float(std::max(bitmap.width, 1)), h = float(std::max(bitmap.height, 1));
    if (h / w <= 1) return {h / w, false};
    return {w / h, true};
}

EdgeRect BitmapFrame(const SymbolRecord& record, Point window, Size shown) {
    const SymbolState& base = record.states[1];
    const bool rotated = record.hasImage == -1;
    const int width = rotated ? shown.width : base.bitmapWidth;
    const int height = rotated ? shown.height : base.bitmapHeight;
    const int left = window.x + base.marginLeft;
    const int top = window.y + base.marginTop;
    // Both edges inclusive: a 40-pixel-wide bitmap at left 10 ends at 49.
    return {left, top, left + width - 1, top + height - 1};
}

// Only zones touching the left or top edge move the anchor; right, bottom, bottom-right and any
// other zone fall to the default, which keeps the top-left.
Anchor KeepRatioAnchor(int borderZone) {
    switch (borderZone) {
        case zone::kLeft:
        case zone::kTop:
        case zone::kTopLeft:
            return {true, true};
        case zone::kTopRight:
            return {false, true};
        case zone::kBottomLeft:
            return {true, false};
        default:
            return {false, false};
    }
}

Anchor FreeAnchor(int borderZone) {
    // Tests the zone's left and top bits, so a corner zone anchors both opposite edges.
    return {(borderZone & zone::kLeft) != 0, (borderZone & zone::kTop) != 0};
}

int KeepRatioStep(int borderZone, Point delta) {
    const bool alongY = borderZone == zone::kTop || borderZone == zone::kBottom;
    const int step = alongY ? delta.y : delta.x;
    // Negated so that dragging outward grows the frame; e.g. a left-side drag 5 pixels to the
    // right gives -5.
    const bool negated = borderZone == zone::kLeft || borderZone == zone::kTop ||
                         borderZone == zone::kTopLeft || borderZone == zone::kBottomLeft;
    return negated ? -step : step;
}

std::optional<EdgeRect> KeepRatioFrame(EdgeRect start, int borderZone, AspectRatio aspect, int d) {
    int width = 0, height = 0;
    // The longer side takes the offset and the shorter follows by the ratio; e.g. start 200x100,
    // ratio 0.5, d 20 gives 220x110.
    if (!aspect.widthOverHeight) {
        width = start.Width() + d;
        height = int(std::lround(double(aspect.ratio) * width));
    } else {
        height = start.Height() + d;
        width = int(std::lround(double(aspect.ratio) * height));
    }
    if (width < 1 || height < 1) return std::nullopt;
    const Anchor anchor = KeepRatioAnchor(borderZone);
    EdgeRect frame = start;
    // The anchored edge keeps its start position and the opposite edge is placed from it by the
    // new size.
    if (anchor.right)
        frame.left = start.right - width + 1;
    else
        frame.right = start.left + width - 1;
    if (anchor.bottom)
        frame.top = start.bottom - height + 1;
    else
        frame.bottom = start.top + height - 1;
    return frame;
}

// Edges move by the total pointer movement from the drag's start rather than step by step.
// Example: a width of 10 with the left edge dragged 12 to the right gives a width of -2, so the
// left and right edges of `previous` are kept.
EdgeRect FreeFrame(EdgeRect start, EdgeRect previous, int borderZone, Point moved, int minSide) {
    EdgeRect frame = start;
    if (borderZone & zone::kLeft) frame.left += moved.x;
    if (borderZone & zone::kRight) frame.right += moved.x;
    if (borderZone & zone::kTop) frame.top += moved.y;
    if (borderZone & zone::kBottom) frame.bottom += moved.y;
    if (frame.Width() < minSide) {
        frame.left = previous.left;
        frame.right = previous.right;
    }
    if (frame.Height() < minSide) {
        frame.top = previous.top;
        frame.bottom = previous.bottom;
    }
    return frame;
}

}  // namespace nv
