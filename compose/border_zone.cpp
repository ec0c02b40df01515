/*
 * Tells which part of a symbol window the pointer is over and which pointer shape goes with it.
 * BorderZoneAt sets one bit for each band of the window's edges that holds the cursor, with the
 * band width from BorderBand. PointerForZone and IsSideOrCorner then read those bits.
 */
#include "compose/border_zone.h"

namespace nv {

// For example, a side of 9 pixels has a band of 1, a side of 12 a band of 2, and a side of 200 a
// band of 3.
int BorderBand(int length) {
    if (length < 10) return 1;
    if (length < 14) return 2;
    return 3;
}

int BorderZoneAt(Rect window, Point cursor) {
    const int bandX = BorderBand(window.width);
    const int bandY = BorderBand(window.height);
    // Right and bottom are the last pixel inside the window, so each band counts inward from them.
    // With x = 0, width 20 and band 3, the right band is x 17..19.
    const int right = window.Right() - 1;
    const int bottom = window.Bottom() - 1;
    int result = zone::kInterior;
    if (cursor.x >= window.x && cursor.x < window.x + bandX) result |= zone::kLeft;
    if (cursor.x > right - bandX && cursor.x <= right) result |= zone::kRight;
    if (cursor.y >= window.y && cursor.y < window.y + bandY) result |= zone::kTop;
    // On a very narrow side both bands can hold the cursor. With width 1, x on that pixel sets
    // kLeft and kRight together, and PointerForZone gives that combination the default arrow.
    if (cursor.y > bottom - bandY && cursor.y <= bottom) result |= zone::kBottom;
    return result;
}

// Defined through the pointer shape, so the zones that count are exactly the eight cases given a
// sizing shape.
bool IsSideOrCorner(int borderZone) { return PointerForZone(borderZone) != PointerShape::Default; }

PointerShape PointerForZone(int borderZone) {
    switch (borderZone) {
        case zone::kLeft:
        case zone::kRight:
            return PointerShape::SizeWE;
        case zone::kTop:
        case zone::kBottom:
            return PointerShape::SizeNS;
        case zone::kTopLeft:
        case zone::kBottomRight:
            return PointerShape::SizeNWSE;
        case zone::kTopRight:
        case zone::kBottomLeft:
            return PointerShape::SizeNESW;
        default:
            return PointerShape::Default;
    }
}

}  // namespace nv
