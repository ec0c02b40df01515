#pragma once
// The whole image of a library: its cells 8 to a row on a sheet 576 pixels wide, 58-pixel
// cells 74 pixels apart, at least 3 rows; the gaps show the library background.
#include "platform/bitmap.h"

namespace nv {

inline constexpr int kSheetWidth = 576;
inline constexpr int kCellPitch = 74;
inline constexpr int kCellsPerRow = 8;
inline constexpr int kMinSheetRows = 3;

int SheetRows(int count);    // ceil(count / 8), at least 3
int SheetHeight(int count);  // 74 * rows - 16: 206 up to 24 cells, 280 for 25
Point CellPosition(int n);   // (74 (n mod 8), 74 (n div 8))

// A sheet for `count` cells with only the background on it.
Bitmap BlankSheet(int count);

// Puts `cell` in place `count` of `sheet`, which holds `count` cells, growing the sheet by a
// row when the new cell starts one.
void AddCellToWholeImage(Bitmap& sheet, int count, const Bitmap& cell);

// The sheet of `count` cells without cell `removed`: the later cells move one place back.
Bitmap SheetWithoutCell(const Bitmap& sheet, int count, int removed);

}  // namespace nv
