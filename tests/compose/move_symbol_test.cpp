// Dragging a symbol window by its interior: its limits, Esc, and what it leaves behind.
#include "compose/move_symbol.h"

#include <gtest/gtest.h>

#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

TEST(MoveLimits, KeepSixteenPixelsInsideTheWorkArea) {
    // Left: x + width - 216 >= 16; right: workWidth - x >= 16. The same down the y axis with 80.
    EXPECT_TRUE(MoveAllowedX(212, 20, 800));
    EXPECT_FALSE(MoveAllowedX(211, 20, 800));
    EXPECT_TRUE(MoveAllowedX(784, 20, 800));
    EXPECT_FALSE(MoveAllowedX(785, 20, 800));
    EXPECT_TRUE(MoveAllowedY(76, 20, 500));
    EXPECT_FALSE(MoveAllowedY(75, 20, 500));
    EXPECT_TRUE(MoveAllowedY(484, 20, 500));
    EXPECT_FALSE(MoveAllowedY(485, 20, 500));
}

using MoveSymbol = ComposeScenario;

TEST_F(MoveSymbol, FollowsThePointerAndStoresWhereItLanded) {
    const int x = MakeText("x", {300, 200});
    const Point grab = Middle(x);
    ASSERT_TRUE(RunAndLeave(Drag(grab, 5, -3, 4)));
    EXPECT_EQ(Placed(x), (Point{320, 188}));
    const Rect main = Ws().FrameRect(app->windows.main);
    EXPECT_EQ(RecordOf(x).windowLeft, Screen(x).x - main.x);
    EXPECT_EQ(RecordOf(x).windowTop, Screen(x).y - main.y);
    EXPECT_EQ(app->compose.recentSymbols, std::vector<int>{x});
}

TEST_F(MoveSymbol, StopsAtEachEdgeOfTheWorkAreaInOnePixelSteps) {
    const int x = MakeText("x", {300, 200});
    const Size size{Screen(x).width, Screen(x).height};
    const Rect client = Ws().ClientRect(app->windows.main);
    const int workHeight = client.height - kStatusBarHeight;
    const Point grab = Middle(x);

    // Up and to the left, one pixel at a time, much further than the window may go.
    ASSERT_TRUE(RunAndLeave(Drag(grab, -1, -1, 320)));
    EXPECT_EQ(Placed(x), (Point{216 + 16 - size.width, 80 + 16 - size.height}));

    // Right and down to the far edges.
    const Point again = Middle(x);
    ASSERT_TRUE(RunAndLeave(Drag(again, 1, 1, 1000)));
    EXPECT_EQ(Placed(x), (Point{client.width - 16, workHeight - 16}));
}

TEST_F(MoveSymbol, ARefusedAxisStaysWhileTheOtherMoves) {
    const int x = MakeText("x", {300, 90});
    const Size size{Screen(x).width, Screen(x).height};
    const Point grab = Middle(x);
    // Up-right: y reaches its limit after a few steps, x goes on.
    ASSERT_TRUE(RunAndLeave(Drag(grab, 2, -1, 40)));
    EXPECT_EQ(Placed(x).y, 80 + 16 - size.height);
    EXPECT_EQ(Placed(x).x, 380);
}

TEST_F(MoveSymbol, EscPutsTheWindowBack) {
    const int x = MakeText("x", {300, 200});
    const Point grab = Middle(x);
    std::vector<ScriptStep> steps{MoveTo(grab),
                                  Step(K::LeftDown),
                                  MoveTo(Offset(grab, 30, 40)),
                                  Key(K::KeyDown, vk::kEscape),
                                  Key(K::KeyUp, vk::kEscape),
                                  MoveTo(Offset(grab, 60, 60)),
                                  Step(K::LeftUp)};
    ASSERT_TRUE(RunAndLeave(steps));
    EXPECT_EQ(Placed(x), (Point{300, 200}));
    const Rect main = Ws().FrameRect(app->windows.main);
    EXPECT_EQ(RecordOf(x).windowLeft, Screen(x).x - main.x);
}

TEST_F(MoveSymbol, TheStatusBarFollowsTheWindow) {
    const int x = MakeText("x", {300, 200});
    const Size size{Screen(x).width, Screen(x).height};
    const Point grab = Middle(x);
    // Read before the pointer rests on the symbol again and its own status comes back.
    Ws().QueueScript(Drag(grab, 10, 10));
    while (!Ws().ScriptDone()) ASSERT_TRUE(RunOnePass(*app));
    EXPECT_EQ(app->status.texts[4], "(94,130)ー(" + std::to_string(95 + size.width) + "," +
                                        std::to_string(131 + size.height) + ")");
}

TEST_F(MoveSymbol, TheLastMovedIsFrontmostAndIsRaised) {
    const int a = MakeText("a", {300, 200});
    const int b = MakeText("b", {360, 200});  // made later, so above a where they meet
    ASSERT_TRUE(RunAndLeave(Drag(Middle(b), 0, 40)));
    ASSERT_TRUE(RunAndLeave(Drag(Middle(a), 60, 40)));
    EXPECT_EQ(app->compose.recentSymbols, (std::vector<int>{a, b}));
    ASSERT_EQ(Placed(a), Placed(b));
    EXPECT_EQ(Ws().WindowAt(Middle(a)), WindowOf(a));
}

using HoverOverSymbol = ComposeScenario;

TEST_F(HoverOverSymbol, EnterInTheInputBoxStillMakesASymbol) {
    const int x = MakeText("x", {300, 200});
    ASSERT_TRUE(
        Run({On(K::SetText, app->windows.edit1, "y"), MoveTo(At(app->windows.edit1, 5, 5))}));
    ASSERT_EQ(Ws().FocusWindow(), app->windows.edit1);
    const Point over = Middle(x);
    ASSERT_TRUE(Run(
        {MoveTo(over), Step(K::Wait), Key(K::KeyDown, vk::kReturn), Key(K::KeyUp, vk::kReturn)}));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 2);
}

TEST_F(HoverOverSymbol, AWindowEventArrivingMeanwhileIsRun) {
    const int x = MakeText("x", {300, 200});
    const WindowId bar = app->windows.statusBar;
    ScriptStep resize = On(K::Resize, app->windows.main);
    resize.point = {900, 650};
    ASSERT_TRUE(Run({MoveTo(Middle(x)), Step(K::Wait), resize, Step(K::Wait)}));
    EXPECT_NE(app->windows.statusBar, bar);  // the layout ran
    EXPECT_EQ(Ws().ClientRect(app->windows.panel).height, 650 - 80 - kStatusBarHeight);
}

}  // namespace
}  // namespace nv::testing_app
