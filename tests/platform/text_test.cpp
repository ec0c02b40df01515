#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace nv {
namespace {

constexpr Colour kCanvas = Rgb(0, 0, 255);
constexpr Colour kBack = Rgb(255, 255, 255);
constexpr Colour kFore = Rgb(0, 0, 0);

FontSpec Font(const char* face, int cellHeight) {
    FontSpec request;
    request.face = face;
    request.cellHeight = cellHeight;
    return request;
}

std::set<Colour> ColoursIn(const Bitmap& b, Rect r) {
    std::set<Colour> colours;
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) colours.insert(b.Pixel(x, y));
    return colours;
}

int CountOf(const Bitmap& b, Colour c) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (Colour p : b.Scanline(y)) n += p == c;
    return n;
}

TEST(Text, CellHeightForPointsAssumesNinetySixDpi) {
    struct Case {
        int points, pixels;
    } cases[] = {{0, 0}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {22, 29}, {72, 96}};
    for (const Case& c : cases) EXPECT_EQ(CellHeightForPoints(c.points), c.pixels) << c.points;
}

TEST(Text, ProgramFacesMapToInstalledFamilies) {
    EXPECT_EQ(InstalledFamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(InstalledFamilyFor("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(InstalledFamilyFor("ＭＳ Ｐ明朝"), "IPAPMincho");
    EXPECT_EQ(InstalledFamilyFor("MS UI Gothic"), "IPAPGothic");
    EXPECT_EQ(InstalledFamilyFor("DejaVu Sans"), "DejaVu Sans");
}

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
    for (int wanted : {8, 19, 24, 31, 36})
        fellShort |= MeasureText(Font("ＭＳ ゴシック", wanted), "x").height < wanted;
    EXPECT_TRUE(fellShort);
}

TEST(Text, MeasureGivesTheAdvanceOfTheWholeText) {
    FontSpec font = Font("Times New Roman", 22);
    EXPECT_EQ(MeasureText(font, "").width, 0);
    int one = MeasureText(font, "m").width;
    EXPECT_GT(one, 0);
    // Hinted advances are whole pixels: a text is as wide as its letters together.
    EXPECT_EQ(MeasureText(font, "mmm").width, 3 * one);
    EXPECT_GT(MeasureText(Font("ＭＳ ゴシック", 22), "漢字").width, 0);
}

TEST(Text, OpaqueCellIsExactlyBackOutsideTheGlyphs) {
    for (const char* text : {"x", "Ag", "漢", " "}) {
        SCOPED_TRACE(text);
        FontSpec font = Font("ＭＳ 明朝", 24);
        Size cell = MeasureText(font, text);
        Bitmap canvas(cell.width + 20, cell.height + 20, kCanvas);
        DrawText(canvas, 10, 10, font, text, kFore, kBack, true);

        Rect cellRect{10, 10, cell.width, cell.height};
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                Colour p = canvas.Pixel(x, y);
                ASSERT_EQ(p & 0xFF000000u, 0u);
                if (cellRect.Contains({x, y})) {
                    ASSERT_NE(p, kCanvas) << "cell not filled at " << x << "," << y;
                } else {
                    ASSERT_EQ(p, kCanvas) << "painted outside the cell at " << x << "," << y;
                }
            }
        int ink = cell.width * cell.height - CountOf(canvas, kBack);
        if (std::string(text) == " ") {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 0);
        }
    }
}

TEST(Text, DrawingIsDeterministic) {
    FontSpec font = Font("Times New Roman", 30);
    Bitmap first(80, 50, kBack), second(80, 50, kBack);
    DrawText(first, 3, 4, font, "fx", kFore, kBack, true);
    DrawText(second, 3, 4, font, "fx", kFore, kBack, true);
    EXPECT_EQ(first, second);
}

TEST(Text, WithoutSmoothingOnlyTheTwoColoursAppear) {
    for (int height : {10, 22, 40}) {
        SCOPED_TRACE(height);
        FontSpec font = Font("Times New Roman", height);
        font.smooth = false;
        Bitmap canvas(200, 60, kBack);
        DrawText(canvas, 2, 2, font, "Rag ∫x", kFore, kBack, true);
        EXPECT_EQ(ColoursIn(canvas, {0, 0, 200, 60}), (std::set<Colour>{kFore, kBack}));
    }
    FontSpec smooth = Font("Times New Roman", 40);
    Bitmap canvas(200, 60, kBack);
    DrawText(canvas, 2, 2, smooth, "Rag", kFore, kBack, true);
    EXPECT_GT(ColoursIn(canvas, {0, 0, 200, 60}).size(), 2u);
}

TEST(Text, TransparentTextKeepsTheBackgroundAndBlendsEdges) {
    constexpr Colour kRed = Rgb(255, 0, 0);
    Bitmap canvas(100, 60, kCanvas);
    DrawText(canvas, 5, 5, Font("Times New Roman", 40), "Og", kRed, kBack, false);
    EXPECT_EQ(CountOf(canvas, kBack), 0);
    EXPECT_GT(CountOf(canvas, kRed), 0);
    for (Colour p : ColoursIn(canvas, {0, 0, 100, 60})) {
        // Edge pixels mix red and blue only.
        EXPECT_EQ(GreenOf(p), 0u);
        EXPECT_EQ(p & 0xFF000000u, 0u);
    }
    EXPECT_EQ(canvas.Pixel(99, 59), kCanvas);
}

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
        EXPECT_GT(120 * 70 - CountOf(styled, kBack), 0);
    }
    EXPECT_GT(CountOf(draw(bold), kFore), CountOf(plain, kFore));

    // An italic f leans past its advance; that ink is drawn, not cut at the cell.
    for (const char* face : {"Times New Roman", "ＭＳ ゴシック"}) {
        SCOPED_TRACE(face);
        FontSpec slanted = Font(face, 60);
        slanted.italic = true;
        int advance = MeasureText(slanted, "f").width;
        Bitmap b(advance + 60, 100, kCanvas);
        DrawText(b, 10, 10, slanted, "f", kFore, kBack, false);
        int beyond = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 10 + advance; x < b.Width(); ++x) beyond += b.Pixel(x, y) != kCanvas;
        EXPECT_GT(beyond, 0);
    }
}

TEST(Text, DrawingPastTheEdgesIsClipped) {
    FontSpec font = Font("ＭＳ ゴシック", 60);
    Bitmap small(10, 10, kCanvas);
    DrawText(small, -20, -15, font, "漢字テキスト", kFore, kBack, true);
    DrawText(small, 8, 8, font, "漢字", kFore, kBack, true);
    DrawText(small, 5000, -5000, font, "x", kFore, kBack, true);
    DrawText(small, INT_MAX - 3, INT_MIN + 3, font, "x", kFore, kBack, true);
    for (int y = 0; y < 10; ++y)
        for (Colour p : small.Scanline(y)) EXPECT_EQ(p & 0xFF000000u, 0u);
    Bitmap empty;
    DrawText(empty, 0, 0, font, "x", kFore, kBack, true);
    EXPECT_TRUE(empty.Empty());
}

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
