// Line drawings: the polyline renderer's pen, the smoothing of their edges and the pen width a
// rebuild chooses.
#include "compose/stroke_drawing.h"

#include <gtest/gtest.h>

#include "compose/antialias_edges.h"
#include "compose/choose_line_width.h"
#include "tests/support/pixel_count.h"

namespace nv {
namespace {

using test::CountInk;
using test::CountPixels;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

Bitmap Glyph(int glyph, int pen, bool antialias = false) {
    const std::optional<StrokeDrawing> drawing =
        DrawStrokeGlyphInPlace(glyph, StrokeGlyphSize(glyph), {pen, antialias, kBlack, kWhite});
    EXPECT_TRUE(drawing);
    return drawing ? drawing->picture : Bitmap();
}

TEST(StrokeGlyph, AOnePixelPenDrawsTheProductSignAtItsOwnSize) {
    const Bitmap product = Glyph(90, 1);
    ASSERT_EQ(product.Dimensions(), (Size{15, 18}));
    // Top bar, the two doubled pillars and the two feet; nothing between the pillars.
    for (int x = 0; x < 15; ++x) EXPECT_EQ(product.Pixel(x, 0), kBlack) << x;
    for (int x : {2, 3, 11, 12}) EXPECT_EQ(product.Pixel(x, 8), kBlack) << x;
    for (int x : {0, 1, 4, 7, 10, 13, 14}) EXPECT_EQ(product.Pixel(x, 8), kWhite) << x;
    EXPECT_EQ(product.Pixel(7, 17), kWhite);
    EXPECT_EQ(CountInk(product, kWhite), 15 + 4 * 16 + 6 + 6);
}

TEST(StrokeGlyph, AWiderPenGrowsThePictureByEveryPixelItSets) {
    struct Case {
        int glyph, pen;
        Size size;
    };
    for (const Case& c : {Case{90, 2, {16, 19}}, Case{90, 5, {19, 22}}, Case{95, 3, {32, 3}},
                          Case{96, 3, {3, 32}}, Case{101, 4, {14, 4}}}) {
        SCOPED_TRACE(::testing::Message() << "glyph " << c.glyph << " pen " << c.pen);
        EXPECT_EQ(Glyph(c.glyph, c.pen).Dimensions(), c.size);
    }
    // The pen of width 2 reaches one pixel right of and below the line.
    const Bitmap product = Glyph(90, 2);
    EXPECT_EQ(product.Pixel(4, 8), kBlack);
    EXPECT_EQ(product.Pixel(13, 8), kBlack);
    EXPECT_EQ(product.Pixel(10, 8), kWhite);
    // A lone bar shows its width whole.
    EXPECT_EQ(CountPixels(Glyph(95, 3), kBlack), 32 * 3);
}

TEST(StrokeGlyph, TheOffsetSaysHowFarThePenReachesBeforeTheLine) {
    for (int pen = 1; pen <= kMaxPenWidth; ++pen) {
        const PenSplit split = SplitPen(pen);
        EXPECT_EQ(split.before + split.after + 1, pen);
        EXPECT_LE(split.after - split.before, 1);
        const std::optional<StrokeDrawing> drawing =
            DrawStrokeGlyphInPlace(101, {11, 1}, {pen, false, kBlack, kWhite});
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->offset, (Point{-split.before, -split.before})) << pen;
    }
}

TEST(PolylineRenderer, AZeroLengthSegmentPlotsOnePenAndMeasuringDrawsNothing) {
    Polylines dot;
    dot.Add({3, 3, true});
    dot.Add({3, 3, false});
    PolylineStyle style;
    style.penWidth = 3;
    const RenderedPolylines drawn = RenderPolylines(dot, style);
    // Points land 30 pixels in; the pen stands one pixel before and after the point.
    EXPECT_EQ(drawn.inkBox, (Rect{29, 29, 3, 3}));
    EXPECT_EQ(CountPixels(drawn.canvas, kBlack), 9);
    // The canvas: the box, the pen and a 30-pixel border on every side.
    EXPECT_EQ(drawn.canvas.Dimensions(), (Size{1 + 3 + 60, 1 + 3 + 60}));
    style.plotPixels = false;
    const RenderedPolylines measured = RenderPolylines(dot, style);
    EXPECT_EQ(measured.inkBox, drawn.inkBox);
    EXPECT_TRUE(measured.canvas.Empty());
    // A lone first point draws no segment at all.
    Polylines lone;
    lone.Add({5, 5, true});
    EXPECT_EQ(RenderPolylines(lone, {}).inkBox, Rect{});
}

TEST(PolylineRenderer, SteepAndShallowSegmentsSetOnePixelPerStepWhicheverEndComesFirst) {
    for (const auto& [from, to] :
         {std::pair{Point{0, 0}, Point{9, 4}}, std::pair{Point{9, 4}, Point{0, 0}},
          std::pair{Point{0, 0}, Point{4, 9}}, std::pair{Point{4, 9}, Point{0, 0}}}) {
        Polylines line;
        line.Add({from.x, from.y, true});
        line.Add({to.x, to.y, false});
        const RenderedPolylines drawn = RenderPolylines(line, {});
        EXPECT_EQ(CountPixels(drawn.canvas, kBlack), 10);
        const Point far{std::max(from.x, to.x), std::max(from.y, to.y)};
        EXPECT_EQ(drawn.inkBox, (Rect{30, 30, far.x + 1, far.y + 1}));
        EXPECT_EQ(drawn.canvas.Pixel(30, 30), kBlack);
        EXPECT_EQ(drawn.canvas.Pixel(30 + far.x, 30 + far.y), kBlack);
    }
}

TEST(AntialiasEdges, TheProductSignsEdgesTakeTheMeanOfTheirNeighbourhood) {
    const Bitmap plain = Glyph(90, 1);
    const Bitmap soft = Glyph(90, 1, true);
    ASSERT_EQ(soft.Dimensions(), plain.Dimensions());
    // Beside a pillar: 3 black and 6 white pixels.
    for (int x : {1, 4, 10, 13}) EXPECT_EQ(soft.Pixel(x, 8), 0xAAAAAAu) << x;
    // Below the top bar at the picture's edge: what lies past the edge counts as white.
    EXPECT_EQ(soft.Pixel(0, 1), 0xC6C6C6u);
    // Ink stays; what touches no ink stays.
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x)
            if (plain.Pixel(x, y) == kBlack) {
                EXPECT_EQ(soft.Pixel(x, y), kBlack) << x << "," << y;
            }
    EXPECT_EQ(soft.Pixel(7, 8), kWhite);
}

TEST(AntialiasEdges, ColoursAreAveragedChannelByChannelAndOnlyInsideTheBox) {
    constexpr Colour kYellow = Rgb(255, 255, 0), kRed = Rgb(255, 0, 0);
    Bitmap canvas(7, 5, kYellow);
    canvas.SetPixel(3, 2, kRed);  // in the middle of the box
    canvas.SetPixel(1, 0, kRed);  // on the box's top edge
    canvas.SetPixel(6, 4, kRed);  // outside the box
    AntialiasEdges(canvas, {1, 0, 5, 5}, kYellow);
    const Colour mean = Rgb(255, (8 * 255) / 9, 0);
    for (Point p : {Point{2, 2}, Point{4, 2}, Point{3, 1}, Point{3, 3}, Point{2, 0}, Point{1, 1}})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), mean) << p.x << "," << p.y;
    // Diagonal neighbours, pixels left of the box and beside the red pixel outside it stay.
    for (Point p : {Point{2, 1}, Point{0, 0}, Point{5, 4}, Point{6, 3}})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), kYellow) << p.x << "," << p.y;
}

TEST(ChooseLineWidth, TheUsersWidthElseBoldOrALargeTextOfSensibleShapeAsksForTwo) {
    SymbolState base;
    base.lineWidth = 4;
    EXPECT_EQ(ChooseLineWidth(base, false), 4);
    base.lineWidth = 0;
    EXPECT_EQ(ChooseLineWidth(base, false), 1);
    EXPECT_EQ(ChooseLineWidth(base, true), 2);
    base.boldFlag = 1;
    EXPECT_EQ(ChooseLineWidth(base, false), 2);

    struct Case {
        int fontSize;
        Size place;
        bool large;
    };
    for (const Case& c :
         {Case{22, {20, 20}, false}, Case{23, {20, 20}, true}, Case{23, {7, 7}, false},
          Case{23, {8, 7}, true}, Case{23, {7, 8}, true}, Case{23, {1000, 333}, false},
          Case{23, {1000, 334}, true}, Case{23, {10, 30}, false}, Case{23, {10, 29}, true}}) {
        EXPECT_EQ(CountsAsLargeText(c.fontSize, c.place), c.large)
            << c.fontSize << " on " << c.place.width << " x " << c.place.height;
    }
}

}  // namespace
}  // namespace nv
