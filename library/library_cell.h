#pragma once
// The pictures a library keeps of each symbol: its 58 x 58 cell on the sheet, and its
// individual image (the whole bitmap with a 2-pixel ring), shown while the pointer rests on
// the cell.
#include "platform/bitmap.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr int kCellSize = 58;
inline constexpr int kCellInk = 54;  // the part of a symbol a cell shows, from its top-left
inline constexpr int kCellRing = 2;

enum class LibraryPicture { Cell, Image };

struct LibraryCellColours {
    Colour back = 0xFFFFFF;        // what the picture is filled with
    Colour fore = 0x000000;        // what ink becomes (0x000000: ink keeps its colour)
    Colour symbolBack = 0xFFFFFF;  // the symbol's own back colour: its pixels are not ink
    bool frame = false;            // a frame from (2, 2) to (55, 55) round the cell
};

// The user's library paints with the symbol's base colours; the extended library with its own:
// black ink on grey framed cells, white ink on orange-red images.
LibraryCellColours LibraryColours(int library, LibraryPicture picture, const SymbolState& base);

// Where a clipped side of `side` pixels starts in a cell: centred, halves to even, at least 2.
int CellInkOffset(int side);

// The cell (58 x 58) or the individual image ((w + 4) x (h + 4)) of `bitmap`. Every pixel of
// the bitmap that is not the symbol's back colour becomes the fore colour, except that with
// black as the fore colour ink keeps its colour and only white turns black.
Bitmap PaintLibraryCell(const Bitmap& bitmap, const LibraryCellColours& colours,
                        LibraryPicture picture);

}  // namespace nv
