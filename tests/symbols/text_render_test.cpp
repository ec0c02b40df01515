/*
 * Tests how RenderTextSymbol turns text inputs into a bitmap. The text is drawn at kTextInset on a
 * canvas 40 pixels larger than its measured extent, then cut to the bounding box of its ink. Sizes
 * are clamped to 8..250, and the marker character 鍼 is drawn as a doubled radical cut behind its
 * hook. Text with no ink gives an empty bitmap. InkBounds finds the box of pixels that differ from
 * the back colour, and the helpers here check that a trimmed bitmap has ink on all four edges.
 */
#include "symbols/text_render.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/image_codec.h"
#include "platform/text.h"
#include "symbols/ink_trim.h"
#include "tests/support/pixel_count.h"

namespace nv {
namespace {

// Sizes default to 22.
TextRenderInputs Inputs(std::string text, int size = 22) {
    TextRenderInputs inputs;
    inputs.text = std::move(text);
    inputs.fontSize = size;
    return inputs;
}

// A pixel counts as ink when it differs from the back colour.
bool RowHasInk(const Bitmap& b, int y, Colour back) {
    return test::CountInk(b, {0, y, b.Width(), 1}, back) > 0;
}

bool ColumnHasInk(const Bitmap& b, int x, Colour back) {
    return test::CountInk(b, {x, 0, 1, b.Height()}, back) > 0;
}

// A trimmed bitmap has ink on all four of its edges.
void ExpectTrimmedToInk(const Bitmap& b, Colour back, const std::string& what) {
    ASSERT_FALSE(b.Empty()) << what;
    EXPECT_TRUE(ColumnHasInk(b, 0, back)) << what;
    EXPECT_TRUE(ColumnHasInk(b, b.Width() - 1, back)) << what;
    EXPECT_TRUE(RowHasInk(b, 0, back)) << what;
    EXPECT_TRUE(RowHasInk(b, b.Height() - 1, back)) << what;
}

TEST(InkBounds, FindsTheInkOrNothing) {
    Bitmap b(20, 10, 0xFFFFFF);
    // With no ink there is no rectangle.
    EXPECT_FALSE(InkBounds(b, 0xFFFFFF));
    b.SetPixel(3, 7, 0);
    EXPECT_EQ(InkBounds(b, 0xFFFFFF), (Rect{3, 7, 1, 1}));
    b.SetPixel(17, 2, 0x123456);
    // Ink at (3, 7) and (17, 2) spans x 3..17 and y 2..7: 15 wide, 6 high.
    EXPECT_EQ(InkBounds(b, 0xFFFFFF), (Rect{3, 2, 15, 6}));
    // Against 0x123456 every white pixel is ink, so the box is the whole bitmap.
    EXPECT_EQ(InkBounds(b, 0x123456), (Rect{0, 0, 20, 10}));
}

TEST(RenderTextSymbol, ResultIsTrimmedToItsInkOnTheGivenColours) {
    struct Case {
        std::string text;
        Colour fore, back;
    };
    const Case cases[] = {
        {"x", 0x000000, 0xFFFFFF},
        {"≦", 0x0000FF, 0xFFFFFF},
        {"あ", 0xFFFFFF, 0x804020},
        {"sin(x)", 0x000000, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        TextRenderInputs in = Inputs(c.text);
        in.textColor = c.fore;
        in.backColor = c.back;
        TextSymbolRendering r = RenderTextSymbol(in);
        ExpectTrimmedToInk(r.bitmap, c.back, c.text);
        // r.ink is in canvas coordinates; the bitmap is exactly its size.
        EXPECT_EQ(r.bitmap.Dimensions(), (Size{r.ink.width, r.ink.height})) << c.text;
        // The text starts 10 in from the canvas corner; nothing is drawn before it.
        EXPECT_GE(r.ink.x, kTextInset - 2) << c.text;
        EXPECT_GE(r.ink.y, kTextInset) << c.text;
    }
}

TEST(RenderTextSymbol, SizeIsClampedToEightToTwoHundredFifty) {
    struct Case {
        int asked, used;
    };
    // 5 and -40 are raised to 8, and 300 is lowered to 250; the result reports the size it used
    // and matches a rendering at that size.
    for (Case c : {Case{5, 8}, Case{-40, 8}, Case{8, 8}, Case{250, 250}, Case{300, 250}}) {
        TextSymbolRendering r = RenderTextSymbol(Inputs("H", c.asked));
        EXPECT_EQ(r.fontSize, c.used);
        EXPECT_EQ(r.bitmap, RenderTextSymbol(Inputs("H", c.used)).bitmap) << c.asked;
    }
    EXPECT_GT(RenderTextSymbol(Inputs("H", 250)).bitmap.Height(), 100);
    EXPECT_LT(RenderTextSymbol(Inputs("H", 5)).bitmap.Height(), 9);
}

TEST(RenderTextSymbol, CanvasIsTheTextExtentPlusForty) {
    TextSymbolRendering r = RenderTextSymbol(Inputs("abc", 40));
    Size extent = MeasureText(FontSpec{.face = "Times New Roman", .cellHeight = 40}, "abc");
    EXPECT_EQ(r.canvas, (Size{extent.width + 40, extent.height + 40}));
}

TEST(RenderTextSymbol, ItalicOverhangIsKept) {
    TextRenderInputs upright = Inputs("f", 60);
    TextRenderInputs italic = upright;
    italic.italic = true;
    TextSymbolRendering r = RenderTextSymbol(italic);
    Size advance =
        MeasureText(FontSpec{.face = "Times New Roman", .cellHeight = 60, .italic = true}, "f");
    // The italic f reaches past its advance width; the spare canvas keeps that part.
    EXPECT_GT(r.ink.Right(), kTextInset + advance.width);
    EXPECT_LT(r.ink.Right(), r.canvas.width);
    ExpectTrimmedToInk(r.bitmap, 0xFFFFFF, "italic f");
}

TEST(RenderTextSymbol, RootSignIsDoubledAndCutBehindItsHook) {
    // The marker at 30 is drawn as √ at 60; the stored size stays 30.
    TextSymbolRendering marker = RenderTextSymbol(Inputs("鍼", 30));
    TextSymbolRendering plain = RenderTextSymbol(Inputs("√", 60));
    EXPECT_EQ(marker.fontSize, 30);  // the doubled size is not what is stored
    ASSERT_FALSE(marker.bitmap.Empty());
    EXPECT_EQ(marker.bitmap.Height(), plain.bitmap.Height());
    EXPECT_LT(marker.bitmap.Width(), plain.bitmap.Width());
    // Same pixels as the plain radical up to the cut.
    EXPECT_EQ(marker.bitmap,
              plain.bitmap.Crop({0, 0, marker.bitmap.Width(), plain.bitmap.Height()}));
    // The bar's top row is where the hook ends: the last column still has ink.
    EXPECT_TRUE(ColumnHasInk(marker.bitmap, marker.bitmap.Width() - 1, 0xFFFFFF));
}

TEST(RenderTextSymbol, TextWithoutInkGivesNoBitmap) {
    // The ideographic space counts as having no ink too.
    for (const char* text : {"", " ", "   ", "　"}) {
        TextSymbolRendering r = RenderTextSymbol(Inputs(text));
        EXPECT_TRUE(r.bitmap.Empty()) << '"' << text << '"';
        EXPECT_EQ(r.bitmap.Width(), 0);
    }
}

TEST(RenderTextSymbol, SmallTextIsTwoColouredLargerTextSmoothed) {
    auto colours = [](int size) {
        TextRenderInputs in = Inputs("Wx", size);
        in.textColor = 0x0000C0;
        in.backColor = 0xE0FFFF;
        Bitmap b = RenderTextSymbol(in).bitmap;
        std::set<Colour> seen;
        for (int y = 0; y < b.Height(); ++y)
            for (Colour p : b.Scanline(y)) seen.insert(p);
        return seen;
    };
    // At sizes 10 and 11 only the text and back colours appear; at 12 other shades appear as well.
    EXPECT_EQ(colours(10), (std::set<Colour>{0x0000C0, 0xE0FFFF}));
    EXPECT_EQ(colours(11), (std::set<Colour>{0x0000C0, 0xE0FFFF}));
    EXPECT_GT(colours(12).size(), 2u);
    // And a small rendering leaves nothing behind that changes the next one.
    EXPECT_EQ(RenderTextSymbol(Inputs("Wx", 22)).bitmap, RenderTextSymbol(Inputs("Wx", 22)).bitmap);
}

}  // namespace
}  // namespace nv
