#include "graph/plot_canvas.h"

#include <gtest/gtest.h>

#include <limits>

#include "graph/plot_axes.h"

namespace nv::graph {
namespace {

TEST(PlotCanvas, SizesTheCanvasForEqualScales) {
    struct Case {
        GraphBounds bounds;
        int screenHeight;
        int width, height;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {{}, 1000, 280, 280, 13.2f, 13.2f},
        {{-10, 10, -20, 20}, 1000, 280, 560, 13.2f, 13.6f},          // doubled y range
        {{-10, 10, -20, 20}, 400, 280, 400, 13.2f, 384.0f / 40.0f},  // limited by the screen
        {{0, 4, 0, 1}, 1000, 280, 70, 66.0f, 54.0f},
        {{-10, 10, 0, 0.01f}, 1000, 280, 32, 13.2f, 1600.0f},  // kept above the margins
    };
    for (const Case& c : cases) {
        const PlotCanvas canvas(c.bounds, c.screenHeight);
        EXPECT_EQ(canvas.Width(), c.width);
        EXPECT_EQ(canvas.Height(), c.height);
        EXPECT_FLOAT_EQ(canvas.ScaleX(), c.scaleX);
        EXPECT_NEAR(canvas.ScaleY(), c.scaleY, c.scaleY * 1e-5f);
    }
}

TEST(PlotCanvas, MapsTheBoundsOntoTheEightPixelMargins) {
    for (const GraphBounds& bounds :
         {GraphBounds{}, GraphBounds{-10, 10, -20, 20}, GraphBounds{2, 3, -1, 5}}) {
        const PlotCanvas canvas(bounds, 2000);
        EXPECT_EQ(canvas.Map(bounds.xMin, bounds.yMin), (Point{8, canvas.Height() - 8}));
        EXPECT_EQ(canvas.Map(bounds.xMax, bounds.yMax), (Point{canvas.Width() - 8, 8}));
    }
    const PlotCanvas canvas(GraphBounds{}, 1000);
    EXPECT_EQ(canvas.Map(0, 0), (Point{140, 140}));
    EXPECT_EQ(canvas.Map(1, 1), (Point{153, 127}));  // 13.2 pixels per unit, rounded
    // A pole's huge value stays far outside rather than overflowing.
    EXPECT_LT(canvas.Map(0, 1e30f).y, -1000);
}

int MarkedCells(const PlotCanvas& canvas) {
    int marked = 0;
    const Mask& mask = canvas.DrawnMask();
    for (int r = 0; r < mask.Rows(); ++r) {
        for (int c = 0; c < mask.Cols(); ++c) marked += mask.At(r, c) != 0 ? 1 : 0;
    }
    return marked;
}

TEST(PlotCanvas, JoinsNearPointsWithALineButNotAJump) {
    PlotCanvas canvas(GraphBounds{}, 1000);
    canvas.JoinPoints({20, 30}, {120, 80});  // 100 pixels across: still a line
    EXPECT_EQ(MarkedCells(canvas), 101);
    Bitmap picture(280, 280, 0xFFFFFF);
    canvas.Render(picture, 0);
    EXPECT_EQ(picture.Pixel(20, 30), 0u);
    EXPECT_EQ(picture.Pixel(70, 55), 0u);
    EXPECT_EQ(picture.Pixel(120, 80), 0u);

    PlotCanvas jump(GraphBounds{}, 1000);
    jump.JoinPoints({20, 30}, {20, 131});  // 101 pixels down: only the two ends
    EXPECT_EQ(MarkedCells(jump), 2);
    // Ends outside the canvas are dropped, never written past the mask.
    jump.JoinPoints({-500, -500}, {5000, 5000});
    EXPECT_EQ(MarkedCells(jump), 2);
}

TEST(PlotCanvas, ThinsALineButLeavesScatteredDots) {
    PlotCanvas line(GraphBounds{}, 1000);
    line.JoinPoints({50, 100}, {150, 100});
    line.JoinPoints({50, 101}, {150, 101});  // two pixels thick
    line.ThinUnlessDotted();
    EXPECT_EQ(MarkedCells(line), 198);  // each row lost its right and its left end cell
    EXPECT_EQ(line.CountIsolated(5), 0);

    PlotCanvas dots(GraphBounds{}, 1000);
    for (int i = 0; i < 6; ++i) dots.JoinPoints({20 + 10 * i, 50}, {20 + 10 * i, 50});
    dots.JoinPoints({50, 100}, {150, 100});
    dots.JoinPoints({50, 101}, {150, 101});
    EXPECT_EQ(dots.CountIsolated(5), 6);
    dots.ThinUnlessDotted();
    EXPECT_EQ(MarkedCells(dots), 6 + 202);
}

TEST(TickValues, StartAtTheUpperBoundAndStepDown) {
    const std::vector<float> ticks = TickValues(-10, 10, 40 / 13.2f);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_FLOAT_EQ(ticks.front(), 10);
    EXPECT_NEAR(ticks.back(), 10 - 6 * 40 / 13.2f, 1e-5);
    EXPECT_EQ(TickValues(0, 10, 20), (std::vector<float>{10}));
    EXPECT_EQ(TickValues(0, 10, 5), (std::vector<float>{10, 5, 0}));
    EXPECT_TRUE(TickValues(0, 10, 0).empty());
    // Forty pixels of a range wider than a float holds: the upper bound's tick alone.
    EXPECT_EQ(TickValues(-1e38f, 1e38f, std::numeric_limits<float>::infinity()),
              (std::vector<float>{1e38f}));
}

}  // namespace
}  // namespace nv::graph
