#pragma once
// The window onto a library's sheet: a view 576 x 206 at (36, 84) of the library window, the
// sheet shown from row `scroll` on. Which cell the pointer is on, how a cell lights up while
// the pointer rests on it, and how far the sheet scrolls.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace nv {

inline constexpr Rect kSheetView = {36, 84, 576, 206};

enum class SheetSpot { Outside, Gap, Cell };

struct SheetHit {
    SheetSpot spot = SheetSpot::Outside;
    int cell = -1;  // the entry under the pointer when `spot` is Cell
    friend bool operator==(const SheetHit&, const SheetHit&) = default;
};

// The pointer at `client` (library window coordinates) with the sheet scrolled by `scroll`,
// `count` cells on it. The view takes the pointer one pixel past its last row and column, and a
// cell its 58 x 58 square with both edges included.
SheetHit HitTestSheetView(Point client, int scroll, int count);

// The greatest scroll a sheet `sheetHeight` high allows (0 when it fits the view).
int MaxSheetScroll(int sheetHeight);

// Where cell `n`'s top-left lies in the window with the sheet scrolled by `scroll` (it may lie
// above or below the view).
Point CellInView(int n, int scroll);

// Shows the sheet from row `scroll` in the view of `surface` (rows past the sheet's end stay as
// they were).
void DrawSheetView(Bitmap& surface, const Bitmap& sheet, int scroll);

// Red, or white on a symbol whose ground is red or close to it.
Colour HighlightColour(Colour symbolBack);

// Lights cell `n` up on `surface`: every pixel of its square (2, 2)..(55, 55), inside the view,
// that is not `symbolBack` becomes the highlight colour. Drawing the view again removes it.
void HighlightCell(Bitmap& surface, int n, int scroll, Colour symbolBack);

// The bar at the view's right edge: where the view lies on the sheet and how much of it shows.
void DrawScrollIndicator(Bitmap& surface, int scroll, int sheetHeight, Colour track, Colour thumb);

}  // namespace nv
