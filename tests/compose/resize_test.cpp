// Border drags that do not stretch: a simple text is drawn again at another font size, and a
// symbol set to change only its window gets a new window round the same bitmap.
#include <gtest/gtest.h>

#include "compose/border_zone.h"
#include "compose/resize_text_by_font.h"
#include "compose/resize_window_only.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

// Each case starts from size 22. Right and bottom add the x or y delta (22+5=27, 22+9=31), left
// and top subtract it (17, 13). Corners use only the horizontal delta, with the sign of their left
// or right side: top-left 22-5=17, bottom-left 22-(-5)=27. 22-30 clamps up to 8 and 22+300 clamps
// down to 250.
TEST(FontSizeAfter, SidesFollowTheirAxisCornersTheHorizontalAndTheSizeStaysIn8To250) {
    struct Case {
        int zone;
        Point delta;
        int size;
    };
    const Case cases[] = {
        {zone::kRight, {5, 9}, 27},     {zone::kLeft, {5, 9}, 17},
        {zone::kBottom, {5, 9}, 31},    {zone::kTop, {5, 9}, 13},
        {zone::kTopLeft, {5, 9}, 17},   {zone::kBottomLeft, {-5, 9}, 27},
        {zone::kTopRight, {5, -9}, 27}, {zone::kBottomRight, {-5, 9}, 17},
        {zone::kRight, {-30, 0}, 8},    {zone::kRight, {300, 0}, 250},
    };
    // The zone is streamed into the failure message so a failing case can be identified.
    for (const Case& c : cases) EXPECT_EQ(FontSizeAfter(22, c.zone, c.delta), c.size) << c.zone;
}

class ResizeText : public ComposeScenario {
  protected:
    // The rightmost column inside the symbol's screen rect, halfway down, is where the right
    // border drag is pressed.
    Point RightEdge(int index) {
        const Rect s = Screen(index);
        return {s.Right() - 1, s.y + s.height / 2};
    }
    // A reference bitmap rendered straight from the text and size, for comparing against what the
    // drag produced.
    Bitmap Rendered(const std::string& text, int size) {
        TextRenderInputs inputs;
        inputs.text = text;
        inputs.fontSize = size;
        return RenderTextSymbol(inputs).bitmap;
    }
};

// Eleven steps of (2,1) move the pointer by (22,11). The right zone follows x only, so 22+22 gives
// 44, and the stored point size 33 is three quarters of that.
TEST_F(ResizeText, TwentyTwoPixelsRightMakeTheTextOfSize44) {
    const int x = MakeText("Ag", {300, 200});
    const int next = app->symbols.nextSymbolIndex;
    ASSERT_TRUE(RunAndLeave(Drag(RightEdge(x), 2, 1, 11)));
    const Bitmap expected = Rendered("Ag", 44);
    EXPECT_EQ(BitmapOf(x), expected);
    const SymbolRecord& r = RecordOf(x);
    EXPECT_EQ(TextSpecAt(r.states[1].data, 0)->fontSize, 44.0f);
    EXPECT_EQ(TextSpecAt(r.states[1].data, 0)->pointSize, 33);
    EXPECT_EQ(ElementHeaderAt(r.states[1].data, 0)->elementWidth, expected.Width());
    EXPECT_EQ(ElementHeaderAt(r.states[1].data, 0)->elementHeight, expected.Height());
    EXPECT_EQ(r.states[1].bitmapWidth, expected.Width());
    EXPECT_EQ(r.windowWidth, expected.Width());
    EXPECT_EQ(Placed(x), (Point{300, 200}));
    // An unchanged next index shows the text was redrawn in place and no new symbol was made.
    EXPECT_EQ(app->symbols.nextSymbolIndex, next);
    // It is now simply a text of that size.
    EXPECT_EQ(SymbolStatusTexts(app->symbols, x)[4], "ﾌｫﾝﾄｻｲｽﾞ=44  Times New Roman");
}

// Thirty pixels left would give 22-30, which is held at 8. The ten pixels back then give 18, which
// is 8+10. So the clamped size, not the unclamped -8, is what the drag grows from.
TEST_F(ResizeText, BelowEightAndBackGrowsFromEight) {
    const int x = MakeText("x", {300, 200});
    const Point edge = RightEdge(x);
    std::vector<ScriptStep> steps = Drag(edge, -1, 0, 30);
    steps.pop_back();  // still held
    for (int i = 1; i <= 10; ++i) steps.push_back(MoveTo(Offset(edge, -30 + i, 0)));
    steps.push_back(Step(K::LeftUp));
    ASSERT_TRUE(RunAndLeave(steps));
    EXPECT_EQ(TextSpecAt(RecordOf(x).states[1].data, 0)->fontSize, 18.0f);
    EXPECT_EQ(BitmapOf(x), Rendered("x", 18));
}

// Size 30 dragged five pixels left becomes 25. The period's ink is under 8 wide, so the window is
// padded to 8 with the left margin taking half the gap (for example, w=3 gives a margin of 2).
TEST_F(ResizeText, ANarrowTextSitsInTheMiddleOfAnEightPixelWindow) {
    const int dot = MakeText(".", {300, 200}, 0x000000, 0xFFFFFF, 30);
    const Point edge = RightEdge(dot);
    ASSERT_TRUE(RunAndLeave(Drag(edge, -1, 0, 5)));
    const SymbolState& base = RecordOf(dot).states[1];
    const int w = BitmapOf(dot).Width();
    ASSERT_LT(w, 8);
    EXPECT_EQ(base.marginLeft, (8 - w) / 2);
    EXPECT_EQ(base.WindowWidth(), 8);
    EXPECT_EQ(Screen(dot).width, 8);
}

// Esc while the button is still held must restore the whole record, the bitmap and the window
// width.
TEST_F(ResizeText, EscPutsTheTextBack) {
    const int x = MakeText("x", {300, 200});
    const SymbolRecord before = RecordOf(x);
    const Bitmap bitmap = BitmapOf(x);
    const Point edge = RightEdge(x);
    ASSERT_TRUE(
        RunAndLeave({MoveTo(edge), Step(K::LeftDown), MoveTo(Offset(edge, 15, 0)),
                     Key(K::KeyDown, vk::kEscape), Key(K::KeyUp, vk::kEscape), Step(K::LeftUp)}));
    EXPECT_EQ(RecordOf(x), before);
    EXPECT_EQ(BitmapOf(x), bitmap);
    EXPECT_EQ(Screen(x).width, bitmap.Width());
}

class ResizeWindow : public ComposeScenario {
  protected:
    // The flag is set in both states 0 and 1, so the border drag changes only the window and not
    // the font.
    int MakeWindowOnly(Point at) {
        const int x = MakeText("Wg", {300, 200}, 0x000000, 0xFFFFFF, 40);
        RecordOf(x).states[0].windowSizeOnly = RecordOf(x).states[1].windowSizeOnly = 1;
        Place(x, at);
        return x;
    }
};

TEST_F(ResizeWindow, TheBitmapKeepsItsPlaceWhileTheWindowCutsIt) {
    const int x = MakeWindowOnly({300, 200});
    const Bitmap bitmap = BitmapOf(x);
    const Rect before = Screen(x);
    const Point left{before.x, before.y + before.height / 2};
    // The script runs while the lambda calls ResizeWindowOnly for the left zone directly, and the
    // tracking frames it draws are collected in `frames`.
    RunGesture(Drag(left, 6, 3),
               [&](const ComposeHost& host) { ResizeWindowOnly(host, x, zone::kLeft); });
    const TrackingFrame expected{
        {306, 200, before.width - 6, before.height}, FrameLine::Dotted, 0xFF0000};
    EXPECT_NE(std::find(frames.begin(), frames.end(), expected), frames.end());
    EXPECT_EQ(app->status.texts[4],
              std::to_string(before.width - 6) + " x" + std::to_string(before.height) + " ﾋﾟｸｾﾙ");
    // The y part of the (6,3) drag is ignored on a left edge. The window moves 6 right and narrows
    // by 6, and the bitmap stays put, so its left margin is -6.
    EXPECT_EQ(Placed(x), (Point{306, 200}));
    EXPECT_EQ(Screen(x).width, before.width - 6);
    EXPECT_EQ(BitmapOf(x), bitmap);
    // Both states carry the same margins.
    for (int i = 0; i < 2; ++i) {
        const SymbolState& s = RecordOf(x).states[size_t(i)];
        EXPECT_EQ(s.marginLeft, -6);
        EXPECT_EQ(s.marginRight, 0);
        EXPECT_EQ(s.bitmapWidth, bitmap.Width());
    }
    // What the window shows is the bitmap from its seventh column on.
    EXPECT_EQ(Ws().Surface(WindowOf(x)), bitmap.Crop({6, 0, bitmap.Width() - 6, bitmap.Height()}));
    EXPECT_EQ(RecordOf(x).windowWidth, before.width - 6);
}

TEST_F(ResizeWindow, GrowsWithRoomRoundTheBitmapAndStopsAtEightPixels) {
    const int x = MakeWindowOnly({300, 200});
    const Rect before = Screen(x);
    const Point corner{before.Right() - 1, before.Bottom() - 1};
    // Two steps of (5,4) add 10 columns on the right and 8 rows at the bottom. The added room is
    // white, the background the symbol was made with.
    ASSERT_TRUE(RunAndLeave(Drag(corner, 5, 4, 2)));
    const SymbolState& base = RecordOf(x).states[1];
    EXPECT_EQ(base.marginLeft, 0);
    EXPECT_EQ(base.marginRight, 10);
    EXPECT_EQ(base.marginBottom, 8);
    EXPECT_EQ(Ws().ReadPixel(WindowOf(x), before.width + 5, 3), 0xFFFFFFu);

    // Dragging the top edge past the bottom: the window stops at 8 pixels high.
    const Rect grown = Screen(x);
    const Point top{grown.x + grown.width / 2, grown.y};
    // One-pixel steps carry the top edge 20 pixels past the bottom. The height stops at 8 and the
    // bottom edge stays where it was.
    std::vector<ScriptStep> steps = Drag(top, 0, 1, grown.height + 20);
    ASSERT_TRUE(RunAndLeave(steps));
    EXPECT_EQ(Screen(x).height, 8);
    EXPECT_EQ(Screen(x).Bottom(), grown.Bottom());
}

}  // namespace
}  // namespace nv::testing_app
