// The pictures of a library entry: where a cell's ink sits, what it shows, in which colours.
#include "library/library_cell.h"

#include <gtest/gtest.h>

#include "library/library_files.h"
#include "tests/support/pixel_count.h"

namespace nv {
namespace {

using test::CountPixels;

// Sets only the text and back colours on a default state, so each case varies just the two colours
// LibraryColours is given.
SymbolState Colours(Colour text, Colour back) {
    SymbolState state;
    state.textColor = text;
    state.backColor = back;
    return state;
}

// Each expected offset is (58 − side) / 2 with a half rounded to even: 53 gives 2.5 → 2, 13 gives
// 22.5 → 22, 11 gives 23.5 → 24. A side of 60 would give −1, yet the case expects 2, so ink never
// starts inside the 2-pixel ring.
TEST(LibraryCell, InkStartsCentredWithHalvesToEvenAndNeverBeforeTheRing) {
    const struct {
        int side, offset;
    } cases[] = {{54, 2}, {53, 2}, {52, 3}, {13, 22}, {11, 24}, {1, 28}, {60, 2}};
    for (const auto& c : cases) EXPECT_EQ(CellInkOffset(c.side), c.offset) << "side " << c.side;
}

TEST(LibraryCell, ALargeBitmapShowsItsTopLeft54By54Unscaled) {
    Bitmap symbol(60, 70, 0xFFFFFF);
    symbol.SetPixel(0, 0, 0x000000);
    symbol.SetPixel(53, 53, 0x000000);
    // The two pixels at x 54 and y 54 sit one past the shown 54 by 54 square, so they must not
    // reach the cell.
    symbol.SetPixel(54, 10, 0x000000);  // past the shown part
    symbol.SetPixel(10, 54, 0x000000);
    const Bitmap cell = PaintLibraryCell(
        symbol, LibraryColours(kUserLibrary, LibraryPicture::Cell, Colours(0x000000, 0xFFFFFF)),
        LibraryPicture::Cell);
    // The cell keeps 58 by 58 even though the symbol is larger, because the symbol is cut, not
    // shrunk.
    ASSERT_EQ(cell.Dimensions(), (Size{58, 58}));
    EXPECT_EQ(cell.Pixel(2, 2), 0x000000u);
    EXPECT_EQ(cell.Pixel(55, 55), 0x000000u);
    // Exactly two black pixels means both pixels past the edge were cut and nothing was scaled,
    // which would smear or drop ink.
    EXPECT_EQ(CountPixels(cell, 0x000000), 2);
}

TEST(LibraryCell, InkColoursFollowTheForeColour) {
    Bitmap symbol(3, 1, 0xFFFFFF);
    symbol.SetPixel(0, 0, 0x0000FF);  // red ink
    symbol.SetPixel(1, 0, 0x000000);
    const struct {
        const char* name;
        Colour text, back;
        Colour ink0, ink1, ring;
    } cases[] = {
        // Black text keeps a coloured pixel's colour.
        {"black text", 0x000000, 0xFFFFFF, 0x0000FF, 0x000000, 0xFFFFFF},
        // Any other text colour paints all ink in it.
        {"red text", 0x0000FF, 0xFFFFFF, 0x0000FF, 0x0000FF, 0xFFFFFF},
        {"on blue", 0x00FF00, 0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap on = symbol;
        // Turning the white back into the case's back colour matches the symbol to its state, so
        // the third pixel counts as back and not as ink.
        on.ReplaceColour({0, 0, 3, 1}, 0xFFFFFF, c.back);
        const Bitmap image = PaintLibraryCell(
            on, LibraryColours(kUserLibrary, LibraryPicture::Image, Colours(c.text, c.back)),
            LibraryPicture::Image);
        // The image picture is the symbol plus two pixels on each side: 3 by 1 becomes 7 by 5,
        // with the symbol's first pixel at (2, 2).
        ASSERT_EQ(image.Dimensions(), (Size{7, 5}));
        EXPECT_EQ(image.Pixel(2, 2), c.ink0);
        EXPECT_EQ(image.Pixel(3, 2), c.ink1);
        EXPECT_EQ(image.Pixel(4, 2), c.back);  // the symbol's back is not ink
        EXPECT_EQ(image.Pixel(0, 0), c.ring);
    }
}

TEST(LibraryCell, BlackForeTurnsWhiteInkBlack) {
    Bitmap symbol(2, 1, 0x000000);  // white ink on a black back
    symbol.SetPixel(0, 0, 0xFFFFFF);
    const Bitmap image = PaintLibraryCell(
        symbol, LibraryColours(kUserLibrary, LibraryPicture::Image, Colours(0x000000, 0x000000)),
        LibraryPicture::Image);
    // With black text on a black back, the white ink, the back and the ring all come out black, so
    // every pixel counts.
    EXPECT_EQ(CountPixels(image, 0x000000), image.Width() * image.Height());
}

TEST(LibraryCell, TheExtendedLibraryPaintsItsOwnColoursAndACellFrame) {
    Bitmap symbol(4, 4, 0xFFFFFF);
    symbol.SetPixel(1, 1, 0x0000FF);
    symbol.SetPixel(2, 2, 0xFFFFFE);
    const SymbolState base = Colours(0x00FF00, 0xFFFFFF);
    const Bitmap cell = PaintLibraryCell(
        symbol, LibraryColours(kExtendedLibrary, LibraryPicture::Cell, base), LibraryPicture::Cell);
    EXPECT_EQ(cell.Pixel(0, 0), 0xC0C0C0u);
    EXPECT_EQ(cell.Pixel(2, 2), 0x000000u);  // the frame
    EXPECT_EQ(cell.Pixel(55, 30), 0x000000u);
    EXPECT_EQ(cell.Pixel(56, 30), 0xC0C0C0u);
    // CellInkOffset(4) is (58 − 4) / 2 = 27, so the symbol's pixel (1, 1) sits at (28, 28).
    const int x0 = CellInkOffset(4);
    EXPECT_EQ(cell.Pixel(x0 + 1, x0 + 1), 0x0000FFu);  // black fore: ink keeps its colour
    EXPECT_EQ(cell.Pixel(x0 + 2, x0 + 2), 0xFFFFFEu);
    // The symbol's own white back takes the extended library's 0xC0C0C0 ground, while the
    // near-white 0xFFFFFE above is kept as ink.
    EXPECT_EQ(cell.Pixel(x0, x0), 0xC0C0C0u);

    const Bitmap image =
        PaintLibraryCell(symbol, LibraryColours(kExtendedLibrary, LibraryPicture::Image, base),
                         LibraryPicture::Image);
    // The image picture uses other colours than the cell: its ring is 0xFF8060 and only two pixels
    // come out white.
    EXPECT_EQ(image.Pixel(0, 0), 0xFF8060u);
    EXPECT_EQ(image.Pixel(3, 3), 0xFFFFFFu);
    EXPECT_EQ(CountPixels(image, 0xFFFFFF), 2);
}

}  // namespace
}  // namespace nv
