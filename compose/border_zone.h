#pragma once
// Which part of a symbol window the pointer is over: the interior, a side or a corner of the
// border band, and the pointer shape that says what a press there will do.
#include "platform/geometry.h"
#include "platform/window_system.h"

namespace nv {

// Bits of a border zone; corners combine two.
namespace zone {
inline constexpr int kInterior = 0;
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kTop = 4;
inline constexpr int kBottom = 8;
inline constexpr int kTopLeft = kTop | kLeft;
inline constexpr int kTopRight = kTop | kRight;
inline constexpr int kBottomLeft = kBottom | kLeft;
inline constexpr int kBottomRight = kBottom | kRight;
}  // namespace zone

// Width of the border band for a window side of `length` pixels: 1 below 10, 2 up to 13,
// 3 from 14 on.
int BorderBand(int length);

// The zone of `cursor` in `window` (both in screen pixels). Each band is exactly BorderBand
// pixels wide, along the window's own edge.
int BorderZoneAt(Rect window, Point cursor);

// One of the four sides or four corners (not the interior, nor two opposite bands at once).
bool IsSideOrCorner(int borderZone);

// Sides: a double arrow along the side's axis; the top-left and bottom-right corners one
// diagonal, the other two corners the other; everything else the arrow.
PointerShape PointerForZone(int borderZone);

}  // namespace nv
