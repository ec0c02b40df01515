// The library window's view onto the sheet: which cell the pointer is on, how a cell lights up
// and how the view is drawn again.
#include "library/sheet_view.h"

#include <gtest/gtest.h>

#include "library/library_sheet.h"
#include "tests/support/pixel_count.h"

namespace nv {
namespace {

using test::CountPixels;

TEST(SheetView, HitTestTellsCellGapAndOutsideWithBothCellEdgesIncluded) {
    const SheetHit outside{};
    const SheetHit gap{SheetSpot::Gap, -1};
    auto cell = [](int n) { return SheetHit{SheetSpot::Cell, n}; };
    const struct {
        Point at;
        int scroll, count;
        SheetHit hit;
    } cases[] = {
        {{36, 84}, 0, 24, cell(0)},   {{94, 84}, 0, 24, cell(0)},  // 58 pixels in: still the cell
        {{95, 84}, 0, 24, gap},                                    // 59: the gap
        {{36, 142}, 0, 24, cell(0)},  {{36, 143}, 0, 24, gap},    {{110, 84}, 0, 24, cell(1)},
        {{612, 84}, 0, 24, cell(7)},  // the last column, its far edge
        {{613, 84}, 0, 24, outside},  {{35, 84}, 0, 24, outside}, {{36, 83}, 0, 24, outside},
        {{36, 290}, 0, 24, cell(16)},  // the row past the view still counts (py 206)
        {{36, 291}, 0, 24, outside},  {{36, 290}, 0, 16, gap},  // no cell 16 in a library of 16
        {{36, 84}, 74, 25, cell(8)},                            // scrolled by a row
        {{36, 84}, 73, 25, gap},                                // the last row of row 0's gap
        {{36, 84}, 0, 0, gap},        {{110, 84}, 0, 1, gap},   // n >= count
    };
    for (const auto& c : cases) {
        const SheetHit hit = HitTestSheetView(c.at, c.scroll, c.count);
        EXPECT_EQ(hit, c.hit) << "(" << c.at.x << ", " << c.at.y << ") scroll " << c.scroll
                              << " count " << c.count << ": got spot " << int(hit.spot) << " cell "
                              << hit.cell;
    }
}

TEST(SheetView, RedAndNearRedGroundsLightUpWhiteEveryOtherRed) {
    const struct {
        Colour back, light;
    } cases[] = {{0x0000FF, 0xFFFFFF}, {0x8000FF, 0xFFFFFF}, {0x0080FF, 0xFFFFFF},
                 {0xFFFFFF, 0x0000FF}, {0x000000, 0x0000FF}, {0xC0C0C0, 0x0000FF},
                 {0x0000FE, 0x0000FF}, {0xFF0000, 0x0000FF}};
    for (const auto& c : cases) EXPECT_EQ(HighlightColour(c.back), c.light) << std::hex << c.back;
}

// A window surface showing a sheet whose cells are white squares with one black pixel of ink.
struct ViewFixture {
    Bitmap sheet = BlankSheet(40);
    Bitmap surface{648, 336, 0xD8E9EC};
    ViewFixture() {
        for (int n = 0; n < 40; ++n) {
            const Point at = CellPosition(n);
            sheet.FillRect({at.x, at.y, 58, 58}, 0xFFFFFF);
            sheet.SetPixel(at.x + 30, at.y + 30, 0x000000);
        }
    }
};

TEST(SheetView, HighlightLightsTheSquareInsideTheRingAndDrawingAgainRestoresTheView) {
    ViewFixture f;
    DrawSheetView(f.surface, f.sheet, 0);
    const Bitmap before = f.surface;
    HighlightCell(f.surface, 1, 0, 0xFFFFFF);
    // Cell 1's square (2, 2)..(55, 55) holds the only ink; the ring and the gaps stay.
    const Rect square = {36 + 74 + 2, 84 + 2, 54, 54};
    EXPECT_EQ(CountPixels(f.surface, square, 0x0000FF), 1);
    EXPECT_EQ(f.surface.Pixel(36 + 74 + 30, 84 + 30), 0x0000FFu);
    // On a ground the ink does not match, every pixel of the square lights up, and nothing
    // beyond it.
    HighlightCell(f.surface, 1, 0, 0x123456);
    EXPECT_EQ(CountPixels(f.surface, square, 0x0000FF), 54 * 54);
    EXPECT_EQ(CountPixels(f.surface, 0x0000FF), 54 * 54);
    DrawSheetView(f.surface, f.sheet, 0);
    EXPECT_EQ(f.surface, before);
}

TEST(SheetView, HighlightIsClippedToTheViewRows) {
    ViewFixture f;
    // Scrolled by 40, row 3 (cells 24..31) starts at view row 222 - 40 = 182, window row 266:
    // its square's rows 268..321 are cut at the view's last row, 289.
    DrawSheetView(f.surface, f.sheet, 40);
    const Point at = CellInView(24, 40);
    ASSERT_EQ(at.y, 84 + 182);
    HighlightCell(f.surface, 24, 40, 0x123456);
    EXPECT_EQ(CountPixels(f.surface, 0x0000FF), 54 * (289 - (at.y + 2) + 1));
    EXPECT_EQ(f.surface.Pixel(at.x + 2, 289), 0x0000FFu);
    EXPECT_NE(f.surface.Pixel(at.x + 2, 290), 0x0000FFu);
    // A cell scrolled partly above the view lights only its rows in the view.
    Bitmap top = f.surface;
    HighlightCell(top, 0, 40, 0x123456);
    EXPECT_EQ(CountPixels(top, {0, 0, 648, 84}, 0x0000FF), 0);
}

TEST(SheetView, ScrollStopsWhereTheSheetEnds) {
    EXPECT_EQ(MaxSheetScroll(SheetHeight(24)), 0);
    EXPECT_EQ(MaxSheetScroll(SheetHeight(25)), 74);
    EXPECT_EQ(MaxSheetScroll(100), 0);
}

}  // namespace
}  // namespace nv
