// Retained surfaces and window geometry on the offscreen platform.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

struct ParentAndChild {
    WindowId main;
    WindowId child;
};

// A shown white top-level window with one shown child (`child` in the parent's client).
ParentAndChild ShowWithChild(WindowSystem& ws, Rect main, Rect child, Colour childBack) {
    ParentAndChild made{ws.CreateTopLevel("main", main, kWhite), kNoWindow};
    made.child = ws.CreateChild(made.main, child, childBack);
    ws.Show(made.main);
    ws.Show(made.child);
    return made;
}

TEST(WindowSurface, DrawingIsKeptAndReadBackThroughTheWindow) {
    WindowSystem ws(Mode::Scripted);
    WindowId main = ws.CreateTopLevel("main", {100, 50, 40, 30}, kWhite);
    ws.Show(main);
    ws.Surface(main).SetPixel(3, 4, kRed);
    ws.Repaint(main);
    ws.PumpEvents(0);  // a paint must not disturb what was drawn

    EXPECT_EQ(ws.ReadPixel(main, 3, 4), kRed);
    EXPECT_EQ(ws.ReadPixel(main, 0, 0), kWhite);
    EXPECT_EQ(ws.Surface(main).Dimensions(), (Size{40, 30}));
    for (Point outside : {Point{-1, 0}, Point{40, 0}, Point{0, 30}})
        EXPECT_EQ(ws.ReadPixel(main, outside.x, outside.y), kUnreadable);
}

TEST(WindowSurface, ResizeKeepsContentAndClearsNewAreaToBackColour) {
    WindowSystem ws(Mode::Scripted);
    WindowId child = ShowWithChild(ws, {0, 0, 10, 10}, {2, 2, 4, 4}, kBlue).child;
    ws.Surface(child).Fill(kRed);

    ws.SetClientSize(child, 6, 3);
    ws.PumpEvents(0);

    EXPECT_EQ(ws.Surface(child).Dimensions(), (Size{6, 3}));
    EXPECT_EQ(ws.ReadPixel(child, 3, 2), kRed);         // kept
    EXPECT_EQ(ws.ReadPixel(child, 4, 0), kBlue);        // new columns
    EXPECT_EQ(ws.ReadPixel(child, 0, 3), kUnreadable);  // rows cut off are gone
    EXPECT_EQ(ws.ClientRect(child), (Rect{2, 2, 6, 3}));
}

TEST(WindowSurface, ChildClientRectFollowsItsParent) {
    WindowSystem ws(Mode::Scripted);
    WindowId main = ws.CreateTopLevel("main", {100, 200, 300, 200}, kWhite);
    WindowId panel = ws.CreateChild(main, {10, 20, 100, 100}, kWhite);
    WindowId inner = ws.CreateChild(panel, {5, 6, 7, 8}, kWhite);
    EXPECT_EQ(ws.ClientRect(inner), (Rect{115, 226, 7, 8}));

    ws.Move(main, 150, 210);
    ws.Move(panel, 0, 0);
    ws.PumpEvents(0);
    EXPECT_EQ(ws.ClientRect(main), (Rect{150, 210, 300, 200}));
    EXPECT_EQ(ws.ClientRect(inner), (Rect{155, 216, 7, 8}));
    EXPECT_EQ(ws.ToClient(inner, {160, 220}), (Point{5, 4}));
}

TEST(WindowSurface, MinimisedWindowHasEmptyClientUntilRestored) {
    WindowSystem ws(Mode::Scripted);
    WindowId main = ws.CreateTopLevel("main", {0, 0, 50, 40}, kWhite);
    ws.Show(main);
    ws.Minimise(main);
    ws.PumpEvents(0);
    EXPECT_TRUE(ws.IsMinimised(main));
    EXPECT_EQ(ws.ClientRect(main).width, 0);
    EXPECT_EQ(ws.ClientRect(main).height, 0);

    ws.Restore(main);
    ws.PumpEvents(0);
    EXPECT_FALSE(ws.IsMinimised(main));
    EXPECT_EQ(ws.ClientRect(main), (Rect{0, 0, 50, 40}));
}

TEST(WindowSurface, HandlesAreNeverReusedAndDestroyTakesTheChildren) {
    WindowSystem ws(Mode::Scripted);
    WindowId main = ws.CreateTopLevel("main", {0, 0, 50, 40}, kWhite);
    WindowId child = ws.CreateChild(main, {0, 0, 5, 5}, kWhite);
    WindowId edit = ws.CreateEdit(child, {0, 0, 5, 5}, 1);
    ws.Destroy(main);
    for (WindowId gone : {main, child, edit}) EXPECT_FALSE(ws.Exists(gone));
    EXPECT_TRUE(ws.Surface(child).Empty());
    EXPECT_EQ(ws.ReadPixel(child, 0, 0), kUnreadable);

    WindowId next = ws.CreateTopLevel("next", {0, 0, 5, 5}, kWhite);
    EXPECT_GT(next, edit);
    EXPECT_EQ(ws.CreateChild(main, {0, 0, 1, 1}, kWhite), kNoWindow);
}

TEST(WindowSurface, GrabScreenCompositesOwnWindowsClippedToParents) {
    WindowSystem ws(Mode::Scripted);
    // The child sticks out past the parent's right edge: that part must not show.
    ParentAndChild made = ShowWithChild(ws, {10, 10, 20, 20}, {15, 0, 10, 10}, kRed);
    // Overlaps the first child's lower half; made later, so it is on top until that is raised.
    WindowId later = ws.CreateChild(made.main, {15, 5, 3, 3}, kBlue);
    ws.Show(later);

    Bitmap shot = ws.GrabScreen({0, 0, 40, 40});
    EXPECT_EQ(shot.Pixel(5, 5), 0u);        // no window there
    EXPECT_EQ(shot.Pixel(12, 25), kWhite);  // main
    EXPECT_EQ(shot.Pixel(26, 12), kRed);    // child, inside main
    EXPECT_EQ(shot.Pixel(31, 12), 0u);      // child beyond main's client
    EXPECT_EQ(shot.Pixel(26, 16), kBlue);   // the later child over the earlier

    ws.Activate(made.child);
    EXPECT_EQ(ws.GrabScreen({0, 0, 40, 40}).Pixel(26, 16), kRed);
}

}  // namespace
}  // namespace nv
