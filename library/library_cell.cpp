/*
 * Turns a symbol's bitmap into the two library pictures. LibraryColours picks the fill, ink and
 * frame for a library and picture kind. PaintLibraryCell then copies every ink pixel of the bitmap
 * onto a fresh fill: for a cell it clips to 54 x 54 and places the result by CellInkOffset, and
 * for an image it copies the whole bitmap inside a 2-pixel ring.
 */
#include "library/library_cell.h"

#include <algorithm>

#include "library/library_files.h"

namespace nv {

namespace {

constexpr Colour kExtendedCellBack = 0xC0C0C0;
constexpr Colour kExtendedImageBack = 0xFF8060;
constexpr Colour kExtendedImageInk = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// Example: with fore 0x000000, pixel 0x00FF00 stays 0x00FF00 and pixel 0xFFFFFF becomes black; any
// other fore replaces every pixel.
Colour InkColour(Colour pixel, Colour fore) {
    if (fore != kBlack) return fore;
    return pixel == kWhite ? kBlack : pixel;
}

}  // namespace

LibraryCellColours LibraryColours(int library, LibraryPicture picture, const SymbolState& base) {
    LibraryCellColours colours;
    colours.symbolBack = base.backColor;
    if (library == kExtendedLibrary) {
        const bool cell = picture == LibraryPicture::Cell;
        colours.back = cell ? kExtendedCellBack : kExtendedImageBack;
        colours.fore = cell ? kBlack : kExtendedImageInk;
        // Only the extended library's cell is framed; its images and every picture of other
        // libraries keep frame false.
        colours.frame = cell;
    } else {
        colours.back = base.backColor;
        colours.fore = base.textColor;
    }
    return colours;
}

int CellInkOffset(int side) {
    const int spare = kCellInk - side;
    int half = spare / 2;
    // Example: side 49 leaves spare 5, half 2 is even and stays, so the offset is 4. Side 47
    // leaves spare 7, half 3 is odd and becomes 4, so the offset is 6. Side 54 gives 2.
    if (spare % 2 != 0 && half % 2 != 0) ++half;  // x.5 goes to the even neighbour
    return std::max(kCellRing, half + kCellRing);
}

Bitmap PaintLibraryCell(const Bitmap& bitmap, const LibraryCellColours& colours,
                        LibraryPicture picture) {
    const bool cell = picture == LibraryPicture::Cell;
    const int width = cell ? std::min(bitmap.Width(), kCellInk) : bitmap.Width();
    const int height = cell ? std::min(bitmap.Height(), kCellInk) : bitmap.Height();
    Bitmap out = cell ? Bitmap(kCellSize, kCellSize, colours.back)
                      : Bitmap(width + 2 * kCellRing, height + 2 * kCellRing, colours.back);
    if (colours.frame) {
        // last is 58 - 1 - 2 = 55, so the four lines enclose (2, 2) to (55, 55).
        const int last = kCellSize - 1 - kCellRing;
        out.DrawLine(kCellRing, kCellRing, last, kCellRing, kBlack);
        out.DrawLine(last, kCellRing, last, last, kBlack);
        out.DrawLine(last, last, kCellRing, last, kBlack);
        out.DrawLine(kCellRing, last, kCellRing, kCellRing, kBlack);
    }
    const int x0 = cell ? CellInkOffset(width) : kCellRing;
    const int y0 = cell ? CellInkOffset(height) : kCellRing;
    for (int y = 0; y < height; ++y) {
        // The scanline is narrowed to the clipped width, so a cell never reads columns past 54.
        const auto source = bitmap.Scanline(y).first(size_t(width));
        for (int x = 0; x < width; ++x) {
            const Colour pixel = source[size_t(x)];
            // kUnreadable pixels and the symbol's own back colour are left as the fill; only ink
            // is painted.
            if (pixel == kUnreadable || pixel == colours.symbolBack) continue;
            out.SetPixel(x0 + x, y0 + y, InkColour(pixel, colours.fore));
        }
    }
    return out;
}

}  // namespace nv
