/*
 * Lays out a library's whole image and edits it one cell at a time. The geometry comes from
 * SheetRows, SheetHeight and CellPosition, and BlankSheet paints the background. Adding or
 * removing a cell builds a blank sheet of the new size when needed and copies the cells onto it.
 */
#include "library/library_sheet.h"

#include "library/library_cell.h"
#include "resources/library_background.h"

namespace nv {

int SheetRows(int count) {
    const int rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    // For example, 0 cells give 3 rows, and 25 cells give (25 + 7) / 8 = 4 rows.
    return rows < kMinSheetRows ? kMinSheetRows : rows;
}

// The last row has no gap below it, so 3 rows give 3 * 74 - 16 = 206.
int SheetHeight(int count) { return SheetRows(count) * kCellPitch - (kCellPitch - kCellSize); }

Point CellPosition(int n) {
    return {kCellPitch * (n % kCellsPerRow), kCellPitch * (n / kCellsPerRow)};
}

Bitmap BlankSheet(int count) {
    // Stretched, as a sheet's background always is; the picture changes along x only, so any
    // height shows the same columns.
    static const Bitmap background = PaintLibraryBackground();
    Bitmap sheet(kSheetWidth, SheetHeight(count));
    sheet.StretchFrom(background, {0, 0, background.Width(), background.Height()},
                      {0, 0, sheet.Width(), sheet.Height()});
    return sheet;
}

void AddCellToWholeImage(Bitmap& sheet, int count, const Bitmap& cell) {
    // The sheet grows only when cell count + 1 needs another row. Adding the 25th cell (count 24)
    // grows 206 to 280; adding the 4th does not grow it.
    if (sheet.Height() != SheetHeight(count + 1)) {
        Bitmap grown = BlankSheet(count + 1);
        grown.CopyFrom(sheet, {0, 0, sheet.Width(), sheet.Height()}, 0, 0);
        sheet = std::move(grown);
    }
    const Point at = CellPosition(count);
    sheet.CopyFrom(cell, {0, 0, kCellSize, kCellSize}, at.x, at.y);
}

Bitmap SheetWithoutCell(const Bitmap& sheet, int count, int removed) {
    Bitmap out = BlankSheet(count - 1);
    // Cells before `removed` stay in place and later ones shift back by one. Removing cell 2 of 5
    // copies places 0, 1, 3 and 4 to places 0 to 3.
    for (int n = 0; n < count - 1; ++n) {
        const Point from = CellPosition(n < removed ? n : n + 1);
        const Point to = CellPosition(n);
        out.CopyFrom(sheet, {from.x, from.y, kCellSize, kCellSize}, to.x, to.y);
    }
    return out;
}

}  // namespace nv
