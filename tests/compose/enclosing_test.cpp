// Enclosing symbol windows with the right button: which windows a drag takes, the order they
// are drawn in, the colours of the composite and the record it gets.
#include <gtest/gtest.h>

#include "compose/compose_hits.h"
#include "compose/element_layout.h"
#include "compose/enclosing_drag.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000,
                 kGreen = 0x00FF00;

using Enclosing = ComposeScenario;

TEST_F(Enclosing, AWindowSharingOnePixelWithTheBandIsTaken) {
    const int a = MakeText("a", {300, 200});
    const int b = MakeText("b", {400, 200});
    // Ending one pixel short of b's top-left corner takes a alone: a simple symbol, nothing made.
    EXPECT_EQ(Enclose({290, 190}, {399, 200}), 0);
    EXPECT_EQ(Enclose({290, 190}, {400, 199}), 0);
    const int composite = Enclose({290, 190}, {400, 200});
    ASSERT_NE(composite, 0);
    EXPECT_EQ(RecordOf(composite).elementCount, 2);
    // The element windows stay as they were.
    EXPECT_TRUE(app->symbols.IsLive(a) && app->symbols.IsLive(b));
    EXPECT_EQ(Placed(a), (Point{300, 200}));
}

TEST_F(Enclosing, ADragFromBottomRightToTopLeftMakesTheSameComposite) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 215});
    const int forward = Enclose({290, 190}, {360, 240});
    const int backward = Enclose({360, 240}, {290, 190});
    ASSERT_NE(forward, 0);
    ASSERT_NE(backward, 0);
    EXPECT_EQ(BitmapOf(forward), BitmapOf(backward));
    EXPECT_EQ(RecordOf(forward).states[1].data, RecordOf(backward).states[1].data);
}

TEST_F(Enclosing, TheCompositeKeepsEveryElementWhereItStood) {
    const int a = MakeText("a", {300, 200});
    const int b = MakeText("b", {330, 215});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const SymbolRecord& r = RecordOf(composite);
    EXPECT_EQ(r.kind, kKindText);
    EXPECT_EQ(r.kindName, "テキスト");
    EXPECT_EQ(r.symbolName.rfind("Symbol", 0), 0u);
    EXPECT_EQ(r.elementCount, 2);
    EXPECT_EQ(r.dataSize, 2 * 93);
    // The base state holds the elements once; the current one twice and then its own 40 bytes.
    ASSERT_EQ(r.states[1].data.size(), 186u);
    ASSERT_EQ(r.states[0].data.size(), 2 * 186u + 40);
    EXPECT_TRUE(
        std::equal(r.states[1].data.begin(), r.states[1].data.end(), r.states[0].data.begin()));
    EXPECT_TRUE(std::equal(r.states[1].data.begin(), r.states[1].data.end(),
                           r.states[0].data.begin() + 186));
    const std::vector<ElementSpan> elements = Elements(composite);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].header.elementX, 0);
    EXPECT_EQ(elements[0].header.elementY, 0);
    EXPECT_EQ(elements[1].header.elementX, 30);
    EXPECT_EQ(elements[1].header.elementY, 15);
    EXPECT_EQ(elements[1].header.elementWidth, BitmapOf(b).Width());
    // The picture spans both and shows both.
    EXPECT_EQ(r.states[0].bitmapWidth, 30 + BitmapOf(b).Width());
    EXPECT_EQ(BitmapOf(composite).Crop({0, 0, BitmapOf(a).Width(), BitmapOf(a).Height()}),
              BitmapOf(a));
    EXPECT_EQ(BitmapOf(composite).Crop({30, 15, BitmapOf(b).Width(), BitmapOf(b).Height()}),
              BitmapOf(b));
    // A new window at the standard place.
    EXPECT_EQ(Placed(composite), (Point{224, 88}));
    EXPECT_EQ(app->status.texts[4], "");
}

TEST(OrderHits, UntouchedFirstInIndexOrderThenTouchedFromTheLeastRecent) {
    EXPECT_EQ(OrderHits({5, 6, 7, 8}, {}), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(OrderHits({5, 6, 7, 8}, {6, 8}), (std::vector<int>{5, 7, 8, 6}));
    // Touched symbols outside the drag play no part.
    EXPECT_EQ(OrderHits({5, 7}, {9, 7, 6}), (std::vector<int>{5, 7}));
}

TEST_F(Enclosing, TheLastMovedLiesOnTopAndCoversWhatIsBelowWithItsGround) {
    // Three overlapping windows: c and a are moved (a last), b never.
    const int a = MakeText("M", {300, 200});
    MakeText("M", {310, 200});
    const int c = MakeText("M", {320, 200});
    for (int index : {c, a}) {
        const Point grab = Middle(index);
        ASSERT_TRUE(RunAndLeave(Drag(grab, 1, 0)));
        ASSERT_TRUE(RunAndLeave(Drag(Offset(grab, 1, 0), -1, 0)));
    }
    ASSERT_EQ(app->compose.recentSymbols, (std::vector<int>{a, c}));
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const std::vector<ElementSpan> elements = Elements(composite);
    ASSERT_EQ(elements.size(), 3u);
    // Drawn and stored bottom first: b (never touched), c, then a.
    EXPECT_EQ(elements[0].header.elementX, 10);
    EXPECT_EQ(elements[1].header.elementX, 20);
    EXPECT_EQ(elements[2].header.elementX, 0);
    // a's ground hides the ink of b and c where it lies over them.
    EXPECT_EQ(BitmapOf(composite).Crop({0, 0, BitmapOf(a).Width(), BitmapOf(a).Height()}),
              BitmapOf(a));
}

TEST_F(Enclosing, AmongUntouchedWindowsTheHigherIndexLiesOnTop) {
    const int a = MakeText("M", {300, 200});
    const int b = MakeText("M", {310, 200});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const Bitmap& shown = BitmapOf(composite);
    EXPECT_EQ(shown.Crop({10, 0, BitmapOf(b).Width(), BitmapOf(b).Height()}), BitmapOf(b));
    EXPECT_NE(shown.Crop({0, 0, BitmapOf(a).Width(), BitmapOf(a).Height()}), BitmapOf(a));
}

struct ColourCase {
    const char* name;
    Colour inkA, groundA, inkB, groundB;
    Colour compositeInk, compositeGround;
    Colour inkDrawn;  // every ink pixel of the composite is this colour; kUnreadable: own colours
};

// Cases print as their name, not as a dump of their bytes.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class EnclosingColours : public Enclosing, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(EnclosingColours, DecideTheCompositeInkAndGround) {
    const ColourCase& c = GetParam();
    const int a = MakeText("a", {300, 200}, c.inkA, c.groundA);
    MakeText("b", {330, 200}, c.inkB, c.groundB);
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const SymbolState& base = RecordOf(composite).states[1];
    EXPECT_EQ(base.textColor, c.compositeInk);
    EXPECT_EQ(base.backColor, c.compositeGround);
    const Bitmap& shown = BitmapOf(composite);
    std::set<Colour> inks;
    for (int y = 0; y < shown.Height(); ++y)
        for (Colour p : shown.Scanline(y))
            if (p != c.compositeGround) inks.insert(p);
    ASSERT_FALSE(inks.empty());
    if (c.inkDrawn != kUnreadable) {
        EXPECT_EQ(inks, std::set<Colour>{c.inkDrawn});
    } else {
        // Ink keeps its own colour, the shades of anti-aliased edges included; only the ground
        // changes.
        EXPECT_TRUE(inks.count(c.inkA));
        Bitmap expected = BitmapOf(a);
        expected.ReplaceColour({0, 0, expected.Width(), expected.Height()}, c.groundA,
                               c.compositeGround);
        EXPECT_EQ(shown.Crop({0, 0, expected.Width(), expected.Height()}), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnclosingColours,
    ::testing::Values(
        ColourCase{"SameColoursKeepTheirInk", kBlue, kWhite, kBlue, kWhite, kBlue, kWhite,
                   kUnreadable},
        ColourCase{"DifferentInksTakeTheDefaultInk", kRed, kWhite, kBlue, kWhite, kBlack, kWhite,
                   kBlack},
        ColourCase{"DifferentGroundsTakeTheDefaultGround", kBlue, kGreen, kBlue, kRed, kBlue,
                   kWhite, kUnreadable},
        // White on black and white on red: the ground falls back to white, the ink would be
        // white on white; both take the defaults and the ink is drawn in black.
        ColourCase{"InkEqualToTheGroundFallsBackToBothDefaults", kWhite, kBlack, kWhite, kRed,
                   kBlack, kWhite, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Enclosing, ImageGroundIsRecolouredToTheCompositeGround) {
    // Two red bars on green, next to a text on white.
    Bitmap picture(20, 20, kGreen);
    picture.FillRect({2, 2, 3, 16}, kRed);
    picture.FillRect({15, 2, 3, 16}, kRed);
    const int image = MakeImage(picture, {300, 200});
    ASSERT_EQ(RecordOf(image).states[1].backColor, kGreen);
    MakeText("a", {330, 200});
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    const SymbolRecord& r = RecordOf(composite);
    EXPECT_EQ(r.kind, kKindText | kKindImage);
    EXPECT_EQ(r.kindName, "テキストとイメージ");
    EXPECT_EQ(r.states[1].backColor, kWhite);
    const std::vector<ElementSpan> elements = Elements(composite);
    ASSERT_EQ(elements.size(), 2u);
    const std::optional<Bitmap> pixels = ImageElementPixels(r.states[1].data, elements[0].offset);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->Pixel(0, 0), kRed);
    EXPECT_EQ(pixels->Pixel(5, 5), kWhite);  // was the image's green ground
    // Stored as red, green, blue, 0.
    const size_t pixel55 = elements[0].offset + 16 + 8 + 4 * (5 * 16 + 5);
    EXPECT_EQ(std::vector<uint8_t>(r.states[1].data.begin() + long(pixel55),
                                   r.states[1].data.begin() + long(pixel55) + 4),
              (std::vector<uint8_t>{255, 255, 255, 0}));
    EXPECT_EQ(BitmapOf(composite).Pixel(5, 5), kWhite);
}

TEST_F(Enclosing, AWindowThatCutsItsBitmapMakesTheCompositeOneFlatImage) {
    const int a = MakeText("W", {300, 200}, kBlue, kWhite, 40);
    MakeText("b", {360, 200});
    // The window shows only the right part of a's bitmap.
    SymbolState& base = RecordOf(a).states[1];
    base.marginLeft = -10;
    base.marginRight = 0;
    const int composite = Enclose({290, 190}, {400, 260});
    ASSERT_NE(composite, 0);
    const SymbolRecord& r = RecordOf(composite);
    EXPECT_EQ(r.kind, kKindImage);
    EXPECT_EQ(r.elementCount, 1);
    ASSERT_EQ(Elements(composite).size(), 1u);
    EXPECT_EQ(Elements(composite)[0].header.sourceKind, kSourceFlattened);
    EXPECT_EQ(r.symbolName.rfind("Image", 0), 0u);
    // Cleaned and cropped: the ground is white, the picture ends at the ink.
    EXPECT_EQ(r.states[1].backColor, kWhite);
    const Bitmap& shown = BitmapOf(composite);
    EXPECT_EQ(r.states[1].bitmapWidth, shown.Width());
    EXPECT_EQ(ImageElementPixels(r.states[1].data, 0), shown);
}

TEST_F(Enclosing, DamagedElementSizesAreComposedFlat) {
    const int a = MakeText("a", {300, 200});
    MakeText("b", {330, 200});
    // An element that claims more bytes than the symbol has.
    ElementHeader header = *ElementHeaderAt(RecordOf(a).states[1].data, 0);
    header.elementSize = 5000;
    PutElementHeader(RecordOf(a).states[1].data, 0, header);
    const int composite = Enclose({290, 190}, {360, 240});
    ASSERT_NE(composite, 0);
    EXPECT_EQ(RecordOf(composite).kind, kKindImage);
}

TEST_F(Enclosing, WindowsShowingNothingOfTheirBitmapAddNothing) {
    const int a = MakeText("a", {300, 200});
    const int b = MakeText("b", {330, 200});
    const int c = MakeText("c", {360, 200});
    for (int index : {a, b}) RecordOf(index).states[1].marginLeft = -100;
    // Only c shows anything: one element, composed on its own.
    const int composite = Enclose({290, 190}, {400, 240});
    ASSERT_NE(composite, 0);
    EXPECT_EQ(RecordOf(composite).elementCount, 1);
    EXPECT_EQ(BitmapOf(composite), BitmapOf(c));
    // Nothing shown at all: nothing made.
    RecordOf(c).states[1].marginLeft = -100;
    EXPECT_EQ(Enclose({290, 190}, {400, 240}), 0);
}

TEST_F(Enclosing, ABandFollowsThePointerAndLeavesNothingBehind) {
    MakeText("a", {300, 200});
    const Bitmap before = Ws().Surface(app->windows.main);
    const Point from = At(app->windows.main, 250, 150);
    RunGesture({MoveTo(from), Step(K::RightDown), MoveTo(Offset(from, 700, 500)), Step(K::RightUp)},
               [this](const ComposeHost& host) { TrackEnclosingDrag(host, app->compose); });
    ASSERT_FALSE(frames.empty());
    const TrackingFrame expected{{250, 150, 701, 501}, FrameLine::DashDot, kBlack};
    EXPECT_NE(std::find(frames.begin(), frames.end(), expected), frames.end());
    EXPECT_EQ(Ws().TrackingFrameOf(app->windows.main), std::nullopt);
    EXPECT_EQ(Ws().Surface(app->windows.main), before);
    EXPECT_TRUE(popups.empty());
}

TEST_F(Enclosing, APressThatNeverMovesThreePixelsIsAClick) {
    const int a = MakeText("a", {300, 200});
    MakeText("b", {330, 200});
    const Point on = Middle(a);
    const int count = SymbolWindowCount(app->symbols);
    // A wobble of two pixels each way: a click on a, its popup menu, no frame.
    RunGesture({MoveTo(on), Step(K::RightDown), MoveTo(Offset(on, 2, -2)),
                MoveTo(Offset(on, -2, 2)), MoveTo(on), Step(K::RightUp)},
               [this](const ComposeHost& host) { TrackEnclosingDrag(host, app->compose); });
    EXPECT_EQ(popups, std::vector<int>{a});
    for (const auto& frame : frames) EXPECT_EQ(frame, std::nullopt);
    EXPECT_EQ(SymbolWindowCount(app->symbols), count);

    // Three pixels: a drag, even back where it started.
    popups.clear();
    RunGesture(
        {MoveTo(on), Step(K::RightDown), MoveTo(Offset(on, 3, 0)), MoveTo(on), Step(K::RightUp)},
        [this](const ComposeHost& host) { TrackEnclosingDrag(host, app->compose); });
    EXPECT_TRUE(popups.empty());
}

TEST_F(Enclosing, ARightClickOnTheWorkAreaHasNoSymbol) {
    const Point on = At(app->windows.main, 600, 400);
    RunGesture({MoveTo(on), Step(K::RightDown), Step(K::RightUp)},
               [this](const ComposeHost& host) { TrackEnclosingDrag(host, app->compose); });
    EXPECT_EQ(popups, std::vector<int>{0});
}

TEST_F(Enclosing, EscLeavesEverythingAsItWas) {
    MakeText("a", {300, 200});
    MakeText("b", {330, 200});
    const int next = app->symbols.nextSymbolIndex;
    const Point from = At(app->windows.main, 290, 190);
    ASSERT_TRUE(Run({MoveTo(from), Step(K::RightDown), MoveTo(Offset(from, 80, 50)),
                     Key(K::KeyDown, vk::kEscape), Key(K::KeyUp, vk::kEscape),
                     MoveTo(Offset(from, 90, 60)), Step(K::RightUp), MoveTo(Away())}));
    EXPECT_EQ(app->symbols.nextSymbolIndex, next);
    EXPECT_EQ(Ws().TrackingFrameOf(app->windows.main), std::nullopt);
}

TEST_F(Enclosing, StartsOverASymbolWindowToo) {
    const int a = MakeText("a", {300, 200});
    MakeText("b", {330, 200});
    const Point on = Middle(a);
    const int next = app->symbols.nextSymbolIndex;
    ASSERT_TRUE(Run({MoveTo(on), Step(K::Wait), Step(K::RightDown), MoveTo(Offset(on, 60, 30)),
                     Step(K::RightUp), MoveTo(Away())}));
    EXPECT_EQ(app->symbols.nextSymbolIndex, next + 1);
}

}  // namespace
}  // namespace nv::testing_app
