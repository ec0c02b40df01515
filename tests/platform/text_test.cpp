/*
 * Checks the text module: how point sizes turn into pixel cell heights, which installed family
 * stands in for each face the program names, and that MeasureText and DrawText agree on every
 * pixel. Drawings go onto Bitmaps filled with a canvas colour unlike the text's back colour, so
 * any pixel painted outside the cell shows up. Further tests cover opaque and transparent cells,
 * smoothing, styles, clipping far past the edges and the large glyphs kept between calls.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "tests/support/pixel_count.h"

namespace nv {
namespace {

using test::CountInk;
using test::CountPixels;

// Blue differs from both the white back and the black ink, so any pixel still blue was not painted
// by DrawText.
constexpr Colour kCanvas = Rgb(0, 0, 255);
constexpr Colour kBack = Rgb(255, 255, 255);
constexpr Colour kFore = Rgb(0, 0, 0);
constexpr int kFarOff = 1 << 24;

FontSpec Font(const char* face, int cellHeight) {
    FontSpec request;
    request.face = face;
    request.cellHeight = cellHeight;
    return request;
}

// Collects the distinct colours in r, with columns from x up to but not including Right() and rows
// from y up to but not including Bottom().
std::set<Colour> ColoursIn(const Bitmap& b, Rect r) {
    std::set<Colour> colours;
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) colours.insert(b.Pixel(x, y));
    return colours;
}

// The height is points × 96 / 72 rounded to the nearest pixel. For example, 11 pt gives 14.67 →
// 15, 22 pt gives 29.33 → 29, and 72 pt gives exactly 96.
TEST(Text, CellHeightForPointsAssumesNinetySixDpi) {
    struct Case {
        int points, pixels;
    } cases[] = {{0, 0}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {22, 29}, {72, 96}};
    for (const Case& c : cases) EXPECT_EQ(CellHeightForPoints(c.points), c.pixels) << c.points;
}

// Each face name the program uses maps to an installed family. A name with no mapping, such as
// DejaVu Sans here, comes back unchanged.
TEST(Text, ProgramFacesMapToInstalledFamilies) {
    EXPECT_EQ(InstalledFamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(InstalledFamilyFor("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(InstalledFamilyFor("ＭＳ Ｐ明朝"), "IPAPMincho");
    EXPECT_EQ(InstalledFamilyFor("MS UI Gothic"), "IPAPGothic");
    EXPECT_EQ(InstalledFamilyFor("DejaVu Sans"), "DejaVu Sans");
}

// The reached height may fall at most wanted/8 + 2 pixels short; for wanted 100 that allows 86 to
// 100. It must never drop as the wanted height grows, and asking for the reached height must give
// the same height back.
TEST(Text, CellHeightIsTheLargestReachableNotAboveTheWantedOne) {
    // IPAGothic cannot reach every height (8, 19, 24, 31, 36 among them).
    for (const char* face : {"Times New Roman", "ＭＳ ゴシック", "ＭＳ 明朝"}) {
        int previous = 0;
        for (int wanted : {8, 12, 19, 22, 24, 31, 36, 50, 100, 250}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(wanted));
            int reached = MeasureText(Font(face, wanted), "x").height;
            EXPECT_LE(reached, wanted);
            EXPECT_GE(reached, wanted - wanted / 8 - 2);
            EXPECT_GE(reached, previous);
            // Asking for the height reached gives that height again.
            EXPECT_EQ(MeasureText(Font(face, reached), "x").height, reached);
            previous = reached;
        }
    }
    // Some height of IPAGothic is not reachable exactly and falls short.
    bool fellShort = false;
    // At least one of the heights noted above must fall short, which shows that the search really
    // settles below the wanted height instead of matching it every time.
    for (int wanted : {8, 19, 24, 31, 36})
        fellShort |= MeasureText(Font("ＭＳ ゴシック", wanted), "x").height < wanted;
    EXPECT_TRUE(fellShort);
}

// The empty text has width 0, "mmm" is exactly three times "m", and the kanji in the Gothic face
// has some width.
TEST(Text, MeasureGivesTheAdvanceOfTheWholeText) {
    FontSpec font = Font("Times New Roman", 22);
    EXPECT_EQ(MeasureText(font, "").width, 0);
    int one = MeasureText(font, "m").width;
    EXPECT_GT(one, 0);
    // Hinted advances are whole pixels: a text is as wide as its letters together.
    EXPECT_EQ(MeasureText(font, "mmm").width, 3 * one);
    EXPECT_GT(MeasureText(Font("ＭＳ ゴシック", 22), "漢字").width, 0);
}

// The cell must be painted completely, with no canvas blue left inside, and nothing outside it may
// change; the 20-pixel margin lets any spill show. A space must add no ink, while every other text
// must add some.
TEST(Text, OpaqueCellIsExactlyBackOutsideTheGlyphs) {
    // Small glyphs come from Qt's glyph cache, large ones from our own: both are checked.
    for (int height : {24, 150})
        for (const char* text : {"x", "Ag", "漢", " "}) {
            SCOPED_TRACE(std::string(text) + " " + std::to_string(height));
            FontSpec font = Font("ＭＳ 明朝", height);
            Size cell = MeasureText(font, text);
            Bitmap canvas(cell.width + 20, cell.height + 20, kCanvas);
            DrawText(canvas, 10, 10, font, text, kFore, kBack, true);

            Rect cellRect{10, 10, cell.width, cell.height};
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x) {
                    Colour p = canvas.Pixel(x, y);
                    // Every pixel keeps its top byte zero; DrawText must not set it.
                    ASSERT_EQ(p & 0xFF000000u, 0u);
                    if (cellRect.Contains({x, y})) {
                        ASSERT_NE(p, kCanvas) << "cell not filled at " << x << "," << y;
                    } else {
                        ASSERT_EQ(p, kCanvas) << "painted outside the cell at " << x << "," << y;
                    }
                }
            int ink = CountInk(canvas, cellRect, kBack);
            if (std::string(text) == " ") {
                EXPECT_EQ(ink, 0);
            } else {
                EXPECT_GT(ink, 0);
            }
        }
}

// Two draws of the same text onto equal bitmaps must be identical, pixel for pixel.
TEST(Text, DrawingIsDeterministic) {
    FontSpec font = Font("Times New Roman", 30);
    Bitmap first(80, 50, kBack), second(80, 50, kBack);
    DrawText(first, 3, 4, font, "fx", kFore, kBack, true);
    DrawText(second, 3, 4, font, "fx", kFore, kBack, true);
    EXPECT_EQ(first, second);
}

// With smoothing off, only pure ink and pure back appear at every height, including the integral
// sign and the kanji. With smoothing on, greys must appear while the total coverage stays within
// 20 percent of the rough text.
TEST(Text, WithoutSmoothingOnlyTheTwoColoursAppear) {
    // Ink as black on white: how much of a pixel's worth the text covers.
    auto inkOf = [](const Bitmap& b) {
        long ink = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (Colour p : b.Scanline(y)) ink += 255 - long(GreenOf(p));
        return double(ink) / 255;
    };
    for (int height : {10, 22, 40, 150}) {
        SCOPED_TRACE(height);
        FontSpec font = Font("Times New Roman", height);
        font.smooth = false;
        Size cell = MeasureText(font, "Rag ∫x漢");
        Bitmap rough(cell.width + 4, cell.height + 4, kBack);
        DrawText(rough, 2, 2, font, "Rag ∫x漢", kFore, kBack, true);
        EXPECT_EQ(ColoursIn(rough, {0, 0, rough.Width(), rough.Height()}),
                  (std::set<Colour>{kFore, kBack}));

        // Smoothing greys the edges but covers about as much as the two-coloured strokes.
        font.smooth = true;
        Bitmap smooth(rough.Width(), rough.Height(), kBack);
        DrawText(smooth, 2, 2, font, "Rag ∫x漢", kFore, kBack, true);
        EXPECT_GT(ColoursIn(smooth, {0, 0, smooth.Width(), smooth.Height()}).size(), 2u);
        EXPECT_NEAR(inkOf(smooth) / inkOf(rough), 1.0, 0.2);
        // A grey edge pixel is dark where the outline covers most of it, which is where the
        // two-coloured text sets its pixel. Small text is fitted to the pixels differently
        // with and without smoothing, so only larger text shows it clearly.
        if (height < 40) continue;
        // More than three quarters of the grey pixels must agree with the rough text: green below
        // 128 exactly where the rough text set ink. For example, 400 greys need more than 300 that
        // agree.
        int greys = 0, agreeing = 0;
        for (int y = 0; y < smooth.Height(); ++y)
            for (int x = 0; x < smooth.Width(); ++x) {
                Colour p = smooth.Pixel(x, y);
                if (p == kFore || p == kBack) continue;
                ++greys;
                agreeing += (GreenOf(p) < 128) == (rough.Pixel(x, y) == kFore);
            }
        EXPECT_GT(agreeing, greys * 3 / 4) << greys;
    }
}

// Drawn with the last argument false, red ink blends straight onto the blue canvas with no white
// back. Red and blue share no channel, so every pixel has green 0 and red plus blue equal to 255,
// such as (128,0,127), and the far corner stays canvas.
TEST(Text, TransparentTextKeepsTheBackgroundAndBlendsEdges) {
    constexpr Colour kRed = Rgb(255, 0, 0);
    for (int height : {40, 150}) {
        SCOPED_TRACE(height);
        FontSpec font = Font("Times New Roman", height);
        Size cell = MeasureText(font, "Og");
        Bitmap canvas(cell.width + 20, cell.height + 20, kCanvas);
        DrawText(canvas, 5, 5, font, "Og", kRed, kBack, false);
        EXPECT_EQ(CountPixels(canvas, kBack), 0);
        EXPECT_GT(CountPixels(canvas, kRed), 0);
        std::set<Colour> colours = ColoursIn(canvas, {0, 0, canvas.Width(), canvas.Height()});
        EXPECT_GT(colours.size(), 2u);
        for (Colour p : colours) {
            // Edge pixels mix red and blue only.
            EXPECT_EQ(GreenOf(p), 0u);
            EXPECT_EQ(RedOf(p) + BlueOf(p), 255u) << std::hex << p;
            EXPECT_EQ(p & 0xFF000000u, 0u);
        }
        EXPECT_EQ(canvas.Pixel(canvas.Width() - 1, canvas.Height() - 1), kCanvas);
    }
}

// Italic, underline and bold each change the picture of "fl" while still drawing ink, and bold
// must set more pure-ink pixels than upright.
TEST(Text, ItalicAndStylesDrawDifferently) {
    FontSpec upright = Font("Times New Roman", 40);
    FontSpec italic = upright;
    italic.italic = true;
    FontSpec underlined = upright;
    underlined.underline = true;
    FontSpec bold = upright;
    bold.weight = 700;
    auto draw = [](const FontSpec& f) {
        Bitmap b(120, 70, kBack);
        DrawText(b, 10, 10, f, "fl", kFore, kBack, true);
        return b;
    };
    Bitmap plain = draw(upright);
    for (const FontSpec* f : {&italic, &underlined, &bold}) {
        Bitmap styled = draw(*f);
        EXPECT_NE(styled, plain);
        EXPECT_GT(CountInk(styled, kBack), 0);
    }
    EXPECT_GT(CountPixels(draw(bold), kFore), CountPixels(plain, kFore));

    // An italic f leans past its advance; that ink is drawn, not cut at the cell.
    for (int height : {60, 150})
        for (const char* face : {"Times New Roman", "ＭＳ ゴシック"}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
            FontSpec slanted = Font(face, height);
            slanted.italic = true;
            // The bitmap is widened by height pixels. The strip to the right of 10 + advance must
            // hold ink, so the italic f's overhang is drawn rather than cut at its advance.
            int advance = MeasureText(slanted, "f").width;
            Bitmap b(advance + height, height + 40, kCanvas);
            DrawText(b, 10, 10, slanted, "f", kFore, kBack, false);
            const Rect beyond{10 + advance, 0, b.Width() - 10 - advance, b.Height()};
            EXPECT_GT(CountInk(b, beyond, kCanvas), 0);
        }
}

// Text placed partly or far off a 10×10 bitmap, including INT_MAX − 3 and INT_MIN + 3, must leave
// every pixel's top byte zero. An empty Bitmap must stay empty.
TEST(Text, DrawingPastTheEdgesIsClipped) {
    for (int height : {60, 200}) {
        SCOPED_TRACE(height);
        FontSpec font = Font("ＭＳ ゴシック", height);
        font.underline = true;
        Bitmap small(10, 10, kCanvas);
        DrawText(small, -20, -15, font, "漢字テキスト", kFore, kBack, true);
        DrawText(small, 8, 8, font, "漢字", kFore, kBack, true);
        DrawText(small, 5000, -5000, font, "x", kFore, kBack, true);
        DrawText(small, INT_MAX - 3, INT_MIN + 3, font, "x", kFore, kBack, true);
        DrawText(small, -kFarOff, 3, font, "x", kFore, kBack, false);
        DrawText(small, 3, kFarOff, font, "x", kFore, kBack, false);
        for (int y = 0; y < 10; ++y)
            for (Colour p : small.Scanline(y)) EXPECT_EQ(p & 0xFF000000u, 0u);
        // A glyph cut by the left and top edges keeps the part inside.
        Bitmap corner(height, height, kBack);
        // The 口 starts a quarter of its height above and left of the corner, so about three
        // quarters of it lies inside and must show ink.
        DrawText(corner, -height / 4, -height / 4, font, "口", kFore, kBack, false);
        EXPECT_GT(CountPixels(corner, kFore), 0);
        Bitmap empty;
        DrawText(empty, 0, 0, font, "x", kFore, kBack, true);
        EXPECT_TRUE(empty.Empty());
    }
}

TEST(Text, GlyphsSitWhereTheMeasuredAdvancesPutThem) {
    // Drawn whole or piece by piece at the measured advances, a text gives the same pixels;
    // the kanji comes from a fallback font with metrics of its own.
    for (int height : {22, 150}) {
        SCOPED_TRACE(height);
        FontSpec font = Font("Times New Roman", height);
        Size cell = MeasureText(font, "xm漢");
        Bitmap whole(cell.width + 20, cell.height + 20, kBack), pieces = whole;
        DrawText(whole, 10, 10, font, "xm漢", kFore, kBack, false);
        // Adding each piece's measured width must total the whole text's width and put each glyph
        // on exactly the pixels the whole-text draw gives.
        int x = 10;
        for (const char* piece : {"x", "m", "漢"}) {
            DrawText(pieces, x, 10, font, piece, kFore, kBack, false);
            x += MeasureText(font, piece).width;
        }
        EXPECT_EQ(x - 10, cell.width);
        EXPECT_EQ(whole, pieces);
    }
}

TEST(Text, LargeGlyphsKeptForOneFontServeNoOther) {
    // Large glyphs are rendered once and kept; drawing in other fonts, styles and colours in
    // between must neither change nor borrow them.
    constexpr Colour kRed = Rgb(255, 0, 0);
    FontSpec base = Font("Times New Roman", 150);
    FontSpec italic = base;
    italic.italic = true;
    FontSpec bold = base;
    bold.weight = 700;
    FontSpec rough = base;
    rough.smooth = false;
    FontSpec smaller = Font("Times New Roman", 120);
    FontSpec gothic = Font("ＭＳ ゴシック", 150);
    auto draw = [](const FontSpec& f, Colour fore) {
        Bitmap b(260, 200, kBack);
        DrawText(b, 10, 10, f, "Ag", fore, kBack, true);
        return b;
    };
    Bitmap first = draw(base, kFore);
    std::vector<Bitmap> others;
    // Each of the five variants (italic, bold, unsmoothed, smaller, Gothic) must differ from base
    // and from the others. Drawing base again afterwards must match the first drawing.
    for (const FontSpec* f : {&italic, &bold, &rough, &smaller, &gothic}) {
        others.push_back(draw(*f, kFore));
        EXPECT_NE(others.back(), first);
    }
    for (size_t i = 0; i < others.size(); ++i)
        for (size_t j = i + 1; j < others.size(); ++j) EXPECT_NE(others[i], others[j]) << i << j;
    EXPECT_EQ(draw(base, kFore), first);

    // Red text covers the same pixels, with the same coverage, as black text.
    Bitmap red = draw(base, kRed);
    // Over white, the green and blue channels carry the coverage, so they must equal black's at
    // every pixel while red stays 255. For example, a half-covered pixel is about (128,128,128) in
    // black and (255,128,128) in red.
    for (int y = 0; y < red.Height(); ++y)
        for (int x = 0; x < red.Width(); ++x) {
            Colour black = first.Pixel(x, y), colour = red.Pixel(x, y);
            ASSERT_EQ(GreenOf(colour), GreenOf(black)) << x << "," << y;
            ASSERT_EQ(BlueOf(colour), BlueOf(black)) << x << "," << y;
            ASSERT_EQ(RedOf(colour), 255u) << x << "," << y;
        }
    // Drawing in red must not have changed what base draws in black.
    EXPECT_EQ(draw(base, kFore), first);
}

// Three spaces have no glyph ink, so every kFore pixel belongs to the bar. Its rows must be
// contiguous, lie inside the cell and span exactly the cell width, and the strike-out must sit
// above the underline.
TEST(Text, UnderlineAndStrikeOutAreBarsAcrossTheAdvanceInsideTheCell) {
    for (int height : {22, 150}) {
        std::vector<int> bars[2];  // rows of the underline, then of the strike-out
        for (bool underline : {true, false}) {
            SCOPED_TRACE(std::to_string(height) + (underline ? " underline" : " strike-out"));
            FontSpec font = Font("Times New Roman", height);
            font.underline = underline;
            font.strikeOut = !underline;
            Size cell = MeasureText(font, "   ");
            Bitmap b(cell.width + 20, cell.height + 20, kCanvas);
            DrawText(b, 10, 10, font, "   ", kFore, kBack, true);
            std::vector<int>& rows = bars[underline ? 0 : 1];
            for (int y = 0; y < b.Height(); ++y)
                if (b.Pixel(10, y) == kFore) rows.push_back(y);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size())) << "one bar";
            EXPECT_GE(rows.front(), 10);
            EXPECT_LT(rows.back(), 10 + cell.height);
            for (int y : rows) {
                EXPECT_EQ(b.Pixel(10 + cell.width - 1, y), kFore);
                EXPECT_NE(b.Pixel(10 + cell.width, y), kFore);
            }
            EXPECT_EQ(CountPixels(b, kFore), int(rows.size()) * cell.width);
        }
        EXPECT_LT(bars[1].back(), bars[0].front()) << height << ": strike-out above underline";
    }
}

// Negative, zero, tiny and huge wanted heights must still measure a height between 1 and 1000
// pixels, and drawing at those sizes must complete.
TEST(Text, OutOfRangeSizesStillMeasureAndDraw) {
    for (int wanted : {-5, 0, 1, 3, 100000}) {
        SCOPED_TRACE(wanted);
        Size s = MeasureText(Font("Times New Roman", wanted), "x");
        EXPECT_GT(s.height, 0);
        EXPECT_LE(s.height, 1000);
        Bitmap b(20, 20, kCanvas);
        DrawText(b, 0, 0, Font("Times New Roman", wanted), "x", kFore, kBack, true);
    }
}

}  // namespace
}  // namespace nv
