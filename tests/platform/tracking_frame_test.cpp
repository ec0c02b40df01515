// The outline a drag draws over a window: above the children, outside every surface, invisible
// to the pointer, and readable by the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/tracking_frame_overlay.h"
#include "platform/window_system.h"

namespace nv {
namespace {

constexpr Colour kRed = 0x0000FF;

class TrackingFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main = ws.CreateTopLevel("frame host", {0, 0, 300, 200}, 0xFFFFFF);
        child = ws.CreateChild(main, {40, 40, 60, 60}, 0x00FF00);
        for (WindowId w : {main, child}) ws.Show(w);
    }

    // What the main window shows on screen, children and frame included.
    QImage Rendered() {
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == "frame host") return top->grab().toImage();
        return {};
    }
    static Colour At(const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return Rgb(qRed(p), qGreen(p), qBlue(p));
    }

    WindowSystem ws{Mode::Scripted};
    WindowId main{}, child{};
};

TEST_F(TrackingFrameTest, LiesAboveTheChildrenButOutsideEverySurface) {
    const Bitmap before = ws.Surface(main);
    const Bitmap childBefore = ws.Surface(child);
    const TrackingFrame frame{{20, 30, 120, 50}, FrameLine::Dotted, kRed};
    ws.ShowTrackingFrame(main, frame);
    EXPECT_EQ(ws.TrackingFrameOf(main), frame);

    const QImage shown = Rendered();
    // Dotted: three pixels of ink, three of gap, from the top-left corner on.
    EXPECT_EQ(At(shown, 20, 30), kRed);
    EXPECT_EQ(At(shown, 22, 30), kRed);
    EXPECT_EQ(At(shown, 23, 30), 0xFFFFFFu);  // a gap shows the window beneath
    EXPECT_EQ(At(shown, 60, 79), kRed);       // over the child: the frame is on top
    EXPECT_EQ(At(shown, 62, 79), 0x00FF00u);  // its gap shows the child
    EXPECT_EQ(At(shown, 60, 60), 0x00FF00u);  // inside the frame nothing changes
    EXPECT_EQ(ws.Surface(main), before);
    EXPECT_EQ(ws.Surface(child), childBefore);

    // The pointer sees through the line to the child.
    EXPECT_EQ(ws.WindowAt({60, 79}), child);
}

TEST_F(TrackingFrameTest, MovingAndHidingLeaveNothingBehind) {
    ws.ShowTrackingFrame(main, {{10, 10, 250, 150}, FrameLine::DashDot, 0x000000});
    (void)Rendered();
    ws.ShowTrackingFrame(main, {{50, 20, 30, 30}, FrameLine::DashDot, 0x000000});
    QImage shown = Rendered();
    EXPECT_EQ(At(shown, 10, 10), 0xFFFFFFu);
    EXPECT_EQ(At(shown, 259, 100), 0xFFFFFFu);
    EXPECT_EQ(At(shown, 50, 20), 0x000000u);

    ws.HideTrackingFrame(main);
    EXPECT_EQ(ws.TrackingFrameOf(main), std::nullopt);
    shown = Rendered();
    EXPECT_EQ(At(shown, 50, 20), 0xFFFFFFu);
    EXPECT_EQ(At(shown, 79, 20), 0xFFFFFFu);

    // An empty rectangle hides it too.
    ws.ShowTrackingFrame(main, {{50, 20, 30, 30}, FrameLine::DashDot, 0x000000});
    ws.ShowTrackingFrame(main, {{50, 20, 0, 30}, FrameLine::DashDot, 0x000000});
    EXPECT_EQ(ws.TrackingFrameOf(main), std::nullopt);
}

TEST_F(TrackingFrameTest, GoesWithItsWindow) {
    ws.ShowTrackingFrame(child, {{1, 1, 20, 20}, FrameLine::Dotted, kRed});
    ws.Destroy(child);
    EXPECT_EQ(ws.TrackingFrameOf(child), std::nullopt);
    ws.ShowTrackingFrame(main, {{1, 1, 20, 20}, FrameLine::Dotted, kRed});
    ws.Destroy(main);
    EXPECT_EQ(ws.TrackingFrameOf(main), std::nullopt);
}

TEST(TrackingFramePattern, RunsOnRoundTheCorners) {
    const Rect r{0, 0, 5, 4};  // outline of 2 * 4 + 2 * 3 = 14 pixels
    EXPECT_EQ(PerimeterIndex(r, 0, 0), 0);
    EXPECT_EQ(PerimeterIndex(r, 4, 0), 4);   // top-right corner starts the right side
    EXPECT_EQ(PerimeterIndex(r, 4, 3), 7);   // bottom-right starts the bottom
    EXPECT_EQ(PerimeterIndex(r, 0, 3), 11);  // bottom-left starts the left side
    EXPECT_EQ(PerimeterIndex(r, 0, 1), 13);

    // Dash-dot: 9 ink, 6 gap, 3 ink, 6 gap.
    std::string dashDot;
    for (int i = 0; i < 24; ++i) dashDot += PatternInk(FrameLine::DashDot, i) ? '#' : '.';
    EXPECT_EQ(dashDot, "#########......###......");
    EXPECT_TRUE(PatternInk(FrameLine::DashDot, 24));
    EXPECT_TRUE(PatternInk(FrameLine::Dotted, 2));
    EXPECT_FALSE(PatternInk(FrameLine::Dotted, 3));
}

TEST_F(TrackingFrameTest, PointerShapesAreReadBack) {
    EXPECT_EQ(ws.PointerShapeOf(child), PointerShape::Default);
    ws.SetPointerShape(child, PointerShape::SizeNESW);
    EXPECT_EQ(ws.PointerShapeOf(child), PointerShape::SizeNESW);
    ws.SetPointerShape(child, PointerShape::Default);
    EXPECT_EQ(ws.PointerShapeOf(child), PointerShape::Default);
}

}  // namespace
}  // namespace nv
