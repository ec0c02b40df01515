// Stretching by the border: the frame that follows the pointer, and the symbol rebuilt at its
// size from the base state.
#include <gtest/gtest.h>

#include <cmath>

#include "compose/border_zone.h"
#include "compose/rebuild_at_scale.h"
#include "compose/stretch_frame.h"
#include "compose/stretch_symbol.h"
#include "graph/formula.h"
#include "graph/graph_element.h"
#include "graph/plot_graph.h"
#include "symbols/graph_symbol.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

struct RatioCase {
    const char* name;
    int zone;
    Point moved;
    EdgeRect expected;
};

// Cases print as their name, not as a dump of their bytes.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

class KeepRatioFrames : public ::testing::TestWithParam<RatioCase> {};

// The step is computed from the zone and the movement first, then applied to the start frame with
// the start's aspect. Both functions are checked together, so a case can fail through either one.
TEST_P(KeepRatioFrames, MeasureTheComputedSizeAndKeepTheOppositeCorner) {
    const RatioCase& c = GetParam();
    const EdgeRect start{100, 50, 139, 69};  // 40 x 20
    const AspectRatio aspect = AspectOf({40, 20});
    // The expected frames show how the step is read. Right, the right corners and BottomLeft take
    // the horizontal movement as growth, so BottomLeft's -10 gives +10. Bottom takes the vertical
    // 6. Left, Top and TopLeft shrink by 10, 6 and 10.
    const int d = KeepRatioStep(c.zone, c.moved);
    // For this wide start the step lands on the width and the height follows at half. Bottom with
    // step 6 gives 46 x 23, {100,50,145,72}. The edges away from the grabbed zone keep their start
    // values.
    EXPECT_EQ(KeepRatioFrame(start, c.zone, aspect, d), c.expected);
}

// Tests are named after each case, so a failure reports a name such as TopRight. TopRight moved
// {10,6} grows to 50 x 25 by raising the top to 45, while the left at 100 and the bottom at 69
// stay. TopLeft keeps the bottom-right corner at 139,69.
INSTANTIATE_TEST_SUITE_P(
    EightZones, KeepRatioFrames,
    ::testing::Values(RatioCase{"Right", zone::kRight, {10, 6}, {100, 50, 149, 74}},
                      RatioCase{"Bottom", zone::kBottom, {10, 6}, {100, 50, 145, 72}},
                      RatioCase{"Left", zone::kLeft, {10, 6}, {110, 55, 139, 69}},
                      RatioCase{"Top", zone::kTop, {10, 6}, {106, 53, 139, 69}},
                      RatioCase{"TopLeft", zone::kTopLeft, {10, 6}, {110, 55, 139, 69}},
                      RatioCase{"TopRight", zone::kTopRight, {10, 6}, {100, 45, 149, 69}},
                      RatioCase{"BottomLeft", zone::kBottomLeft, {-10, 6}, {90, 50, 139, 74}},
                      RatioCase{"BottomRight", zone::kBottomRight, {10, 6}, {100, 50, 149, 74}},
                      // 35 x 17.5: halves round away from zero.
                      RatioCase{"HalfRoundsUp", zone::kRight, {-5, 0}, {100, 50, 134, 67}}),
    [](const auto& info) { return std::string(info.param.name); });

// For a 20 x 40 start the step lands on the height instead, and the width follows at half.
TEST(KeepRatioFrame, TallSymbolsFollowTheHeightAndRefuseSidesBelowOne) {
    const EdgeRect start{0, 0, 19, 39};  // 20 x 40
    const AspectRatio aspect = AspectOf({20, 40});
    EXPECT_TRUE(aspect.widthOverHeight);
    // Step 10 makes the height 40 + 10 = 50 and the width 25, giving right edge 24 and bottom edge
    // 49.
    EXPECT_EQ(KeepRatioFrame(start, zone::kRight, aspect, 10), (EdgeRect{0, 0, 24, 49}));
    EXPECT_EQ(KeepRatioFrame(start, zone::kRight, aspect, -39),
              (EdgeRect{0, 0, 0, 0}));  // 0.5 -> 1
    // Step -40 would make the height 0, so no frame is returned rather than one with a side below
    // one.
    EXPECT_EQ(KeepRatioFrame(start, zone::kRight, aspect, -40), std::nullopt);
}

// FreeFrame takes the start frame, the frame from the previous movement, the zone, the movement
// and the minimum side. Only the grabbed edges move, and no ratio is kept: the first case ends at
// 45 x 27.
TEST(FreeFrame, DraggedEdgesFollowAndASideBelowTheMinimumStays) {
    const EdgeRect start{10, 10, 49, 29};
    // BottomLeft by {-5,7} moves the left edge from 10 to 5 and the bottom from 29 to 36, while
    // the top and right stay.
    EXPECT_EQ(FreeFrame(start, start, zone::kBottomLeft, {-5, 7}, 1), (EdgeRect{5, 10, 49, 36}));
    const EdgeRect previous{30, 10, 49, 29};
    // Left moved by 45 puts the left edge at 55, past the right edge at 49. The width falls below
    // 1, so the previous frame comes back unchanged rather than the start.
    EXPECT_EQ(FreeFrame(start, previous, zone::kLeft, {45, 3}, 1), previous);
    // With a minimum of 8, moving the top down 12 leaves exactly 29 - 22 + 1 = 8 rows, which is
    // allowed.
    EXPECT_EQ(FreeFrame(start, start, zone::kTop, {0, 12}, 8), (EdgeRect{10, 22, 49, 29}));
    // One row more leaves 7, below the minimum, so the previous frame is returned, which here is
    // the start.
    EXPECT_EQ(FreeFrame(start, start, zone::kTop, {0, 13}, 8), start);
}

// Drag scenarios on placed symbols, each checking the symbol record, its elements and the shown
// bitmap after the gesture.
class Stretching : public ComposeScenario {
  protected:
    // An image symbol: a black frame round a cross, 40 x 20.
    int MakeFramedImage(Point at) {
        // A white 40 x 20 picture with a one-pixel border and a cross through row 10 and column
        // 20. Scaling errors then show up as missing or misplaced black lines.
        Bitmap picture(40, 20, 0xFFFFFF);
        for (Rect r : {Rect{0, 0, 40, 1}, Rect{0, 19, 40, 1}, Rect{0, 0, 1, 20}, Rect{39, 0, 1, 20},
                       Rect{0, 10, 40, 1}, Rect{20, 0, 1, 20}})
            picture.FillRect(r, 0x000000);
        return MakeImage(picture, at);
    }
    // Returns the grab point on the symbol's outermost pixel in the chosen corner. Right() - 1 and
    // Bottom() - 1 are the last column and row inside its screen rect.
    Point Corner(int index, bool right, bool bottom) {
        const Rect s = Screen(index);
        return {right ? s.Right() - 1 : s.x, bottom ? s.Bottom() - 1 : s.y};
    }
};

TEST_F(Stretching, ABottomLeftDragKeepsTheTopRightCornerWhereTheFrameHadIt) {
    const int image = MakeFramedImage({300, 200});
    const int next = app->symbols.nextSymbolIndex;
    const std::string name = RecordOf(image).symbolName;
    // Grabbing the bottom-left corner and moving left and down keeps the 2:1 ratio, as in the
    // BottomLeft table case. The image goes from 40 x 20 to 50 x 25 while the top-right corner
    // stays put.
    ASSERT_TRUE(RunAndLeave(Drag(Corner(image, false, true), -1, 1, 10)));
    EXPECT_EQ(BitmapOf(image).Dimensions(), (Size{50, 25}));
    EXPECT_EQ(Placed(image), (Point{290, 200}));  // right edge still at 339, top at 200
    const SymbolRecord& r = RecordOf(image);
    // Both stored states and the window width take the new 50-pixel width, so the record agrees
    // with the shown bitmap.
    EXPECT_EQ(r.states[0].bitmapWidth, 50);
    EXPECT_EQ(r.states[1].bitmapWidth, 50);
    EXPECT_EQ(r.windowWidth, 50);
    ASSERT_EQ(Elements(image).size(), 1u);
    // The single image element's header is resized too, to the full 50 x 25.
    EXPECT_EQ(Elements(image)[0].header.elementWidth, 50);
    EXPECT_EQ(Elements(image)[0].header.elementHeight, 25);
    // Nearest-neighbour from the stored pixels: the frame and the cross are there, scaled.
    const Bitmap& shown = BitmapOf(image);
    EXPECT_EQ(shown.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(shown.Pixel(49, 24), 0x000000u);
    EXPECT_EQ(shown.Pixel(25, 5), 0x000000u);  // the cross's upright, column 20 of 40
    // Column 12 maps back to about 12 * 40 / 50 = 9.6 and row 5 to 5 * 20 / 25 = 4. That spot is
    // off both the border and the cross, so it stays white.
    EXPECT_EQ(shown.Pixel(12, 5), 0xFFFFFFu);
    // No new symbol, no new name.
    EXPECT_EQ(app->symbols.nextSymbolIndex, next);
    EXPECT_EQ(r.symbolName, name);
}

// RunGesture hands the drag to StretchSymbol directly. The frames drawn meanwhile are searched
// afterwards.
TEST_F(Stretching, TheFrameIsRedDottedAndTheStatusShowsTheSize) {
    const int image = MakeFramedImage({300, 200});
    const std::string before = app->status.texts[4];
    RunGesture(Drag(Corner(image, true, true), 10, 6),
               [&](const ComposeHost& host) { StretchSymbol(host, image, zone::kBottomRight); });
    // Dragging bottom-right by 10, 6 gives the same 50 x 25 as the BottomRight table case. It is
    // drawn at the unmoved top-left, 300, 200.
    const TrackingFrame expected{{300, 200, 50, 25}, FrameLine::Dotted, 0x0000FF};
    EXPECT_NE(std::find(frames.begin(), frames.end(), expected), frames.end());
    EXPECT_EQ(app->status.texts[4], "50 x25 ピクセル");
    // Once the button is released, no tracking frame is left on the main window.
    EXPECT_EQ(Ws().TrackingFrameOf(app->windows.main), std::nullopt);
}

// Each of three gestures must leave the record and the bitmap equal to the copies taken before.
// They are a click with no movement, a drag cancelled by Esc while the button is held, and a drag
// that returns to the grab point before release.
TEST_F(Stretching, NoMovementEscOrADragBackToTheStartLeaveTheSymbolUntouched) {
    const int image = MakeFramedImage({300, 200});
    const SymbolRecord record = RecordOf(image);
    const Bitmap bitmap = BitmapOf(image);
    const Point corner = Corner(image, true, true);
    ASSERT_TRUE(RunAndLeave({MoveTo(corner), Step(K::LeftDown), Step(K::Wait), Step(K::LeftUp)}));
    ASSERT_TRUE(
        RunAndLeave({MoveTo(corner), Step(K::LeftDown), MoveTo(Offset(corner, 20, 20)),
                     Key(K::KeyDown, vk::kEscape), Key(K::KeyUp, vk::kEscape), Step(K::LeftUp)}));
    ASSERT_TRUE(RunAndLeave({MoveTo(corner), Step(K::LeftDown), MoveTo(Offset(corner, 20, 20)),
                             MoveTo(corner), Step(K::LeftUp)}));
    EXPECT_EQ(RecordOf(image), record);
    EXPECT_EQ(BitmapOf(image), bitmap);
}

// A graph symbol carries its formula as encoded element data, so a stretch can plot it again
// instead of scaling pixels.
TEST_F(Stretching, AGraphSetToAnySizeIsPlottedAgainIntoItsNewShape) {
    graph::GraphElement element;
    graph::AppendFormula(element, "y=sin(x)");
    const graph::PlotResult plot =
        graph::PlotGraph(graph::PrepareFormula("y=sin(x)"), element.bounds, element.options,
                         0x000000, 0xFFFFFF, 1000);
    const std::optional<int> made =
        NewGraphSymbol(app->symbols, plot.picture, graph::EncodeGraphElement(element));
    ASSERT_TRUE(made);
    const int g = *made;
    Place(g, {300, 100});
    // Stretch mode 1 on both states lets this graph take a size of any shape.
    RecordOf(g).states[0].stretchMode = RecordOf(g).states[1].stretchMode = 1;
    const Size before = BitmapOf(g).Dimensions();
    ASSERT_TRUE(RunAndLeave(Drag(Corner(g, true, false), 0, 0)));  // nothing moved
    // The grab is on the right edge, 100 pixels below the top, so the zone is the side rather than
    // a corner. The expected size counts only the horizontal movement: 140 is added to the width
    // and the height is kept.
    ASSERT_TRUE(RunAndLeave(Drag({Corner(g, true, false).x, Screen(g).y + 100}, 20, 3, 7)));
    const Size after{before.width + 140, before.height};
    ASSERT_EQ(BitmapOf(g).Dimensions(), after);
    // The expectation is a fresh plot at the new size, so a scaled copy of the old picture would
    // not match.
    const graph::PlotResult expected =
        graph::PlotGraphInSize(graph::PrepareFormula("y=sin(x)"), element.bounds, element.options,
                               0x000000, 0xFFFFFF, after);
    EXPECT_EQ(BitmapOf(g), expected.picture);
    // Only the right edge moved, so the top-left placement stays.
    EXPECT_EQ(Placed(g), (Point{300, 100}));
}

// Even with stretch mode 1, a composite of texts is rebuilt keeping its ratio. The width grows by
// about 40, and height / width stays within 0.03 of its value before.
TEST_F(Stretching, ATextCompositeKeepsItsRatioEvenWhenSetToAnySize) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 210});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    Place(composite, {300, 300});
    RecordOf(composite).states[0].stretchMode = RecordOf(composite).states[1].stretchMode = 1;
    const Size before = BitmapOf(composite).Dimensions();
    const int right = Screen(composite).Right() - 1;
    // The grab is at mid-height on the right edge, so the side zone is used. The horizontal
    // movement adds about 40 to the width.
    ASSERT_TRUE(RunAndLeave(Drag({right, Screen(composite).y + before.height / 2}, 4, 9, 10)));
    const Size after = BitmapOf(composite).Dimensions();
    EXPECT_NEAR(after.width, before.width + 40, 1);
    EXPECT_NEAR(double(after.height) / after.width, double(before.height) / before.width, 0.03);
}

// A rebuild at the unchanged size must reproduce the record byte for byte and the picture pixel
// for pixel, without using a new symbol index.
TEST_F(Stretching, ComposedTextsRedrawnFromTheBaseGiveTheSamePicture) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 210});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const SymbolRecord before = RecordOf(composite);
    const Bitmap picture = BitmapOf(composite);
    const int next = app->symbols.nextSymbolIndex;
    const RebuildOutcome outcome = RedrawSymbol(app->symbols, composite);
    ASSERT_TRUE(outcome.rebuilt);
    EXPECT_EQ(outcome.renders, 2);  // each text found its size at the first try
    EXPECT_EQ(BitmapOf(composite), picture);
    const SymbolRecord& after = RecordOf(composite);
    EXPECT_EQ(after.states[1].data, before.states[1].data);  // headers and font sizes as they were
    EXPECT_EQ(after.states[0].data, before.states[0].data);
    EXPECT_EQ(after.kind, kKindText);
    EXPECT_EQ(after.dataSize, before.dataSize);
    EXPECT_EQ(after.states[1].bitmapWidth, before.states[1].bitmapWidth);
    EXPECT_EQ(app->symbols.nextSymbolIndex, next);
}

// Two rebuilds, by 2 and then by 1.5 of the doubled size, must place every element within a pixel
// of one rebuild by 3 from the same start.
TEST_F(Stretching, TwoStretchesLandWhereOneOfTheirProductDoes) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 210});
    const int twice = Enclose({290, 190}, {360, 240});
    const int once = Enclose({290, 190}, {360, 240});
    ASSERT_NE(twice, 0);
    ASSERT_NE(once, 0);
    const int next = app->symbols.nextSymbolIndex;
    // Both composites enclose the same two texts, so once's state 1 gives the start size for both.
    const SymbolState base = RecordOf(once).states[1];
    const Size size{base.bitmapWidth, base.bitmapHeight};
    ASSERT_TRUE(RebuildAtScale(app->symbols, twice, {2 * size.width, 2 * size.height}).rebuilt);
    const Size doubled{RecordOf(twice).states[1].bitmapWidth,
                       RecordOf(twice).states[1].bitmapHeight};
    // The 1.5 factor is applied to whatever size the first rebuild stored, rounded to the nearest
    // pixel.
    ASSERT_TRUE(RebuildAtScale(
                    app->symbols, twice,
                    {int(std::lround(1.5 * doubled.width)), int(std::lround(1.5 * doubled.height))})
                    .rebuilt);
    ASSERT_TRUE(RebuildAtScale(app->symbols, once, {3 * size.width, 3 * size.height}).rebuilt);
    const std::vector<ElementSpan> a = Elements(twice), b = Elements(once);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(a[i].header.elementX, b[i].header.elementX, 1);
        EXPECT_NEAR(a[i].header.elementY, b[i].header.elementY, 1);
        EXPECT_NEAR(a[i].header.elementWidth, b[i].header.elementWidth, 1);
        EXPECT_NEAR(a[i].header.elementHeight, b[i].header.elementHeight, 1);
        // The texts were drawn again at about three times their size (what fills the place
        // depends on how the glyph's ink grows).
        const float size = TextSpecAt(RecordOf(once).states[1].data, b[i].offset)->fontSize;
        EXPECT_NEAR(size, 66, 10);
    }
    EXPECT_EQ(app->symbols.nextSymbolIndex, next);
    // After the rebuilds, both states hold the same bitmap width.
    EXPECT_EQ(RecordOf(twice).states[1].bitmapWidth, RecordOf(twice).states[0].bitmapWidth);
}

TEST_F(Stretching, DamagedElementDataLeavesTheSymbolAsItIs) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 210});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    RecordOf(composite).dataSize = 100;  // the second element reaches past it
    const SymbolRecord record = RecordOf(composite);
    // The rebuild must report failure and leave every field of the record as it was, including the
    // shortened size.
    EXPECT_FALSE(RebuildAtScale(app->symbols, composite, {200, 100}).rebuilt);
    EXPECT_EQ(RecordOf(composite), record);
}

}  // namespace
}  // namespace nv::testing_app
