#include <gtest/gtest.h>

#include <vector>

#include "graph/plot_trace.h"

namespace nv::graph {
namespace {

bool Marked(const PlotCanvas& canvas, Point pixel) {
    Bitmap picture(canvas.Width(), canvas.Height(), 0xFFFFFF);
    canvas.Render(picture, 0);
    return picture.Pixel(pixel.x, pixel.y) == 0;
}

TEST(RootJoiner, JoinsRootsOfNeighbouringColumns) {
    struct Case {
        const char* name;
        std::vector<std::vector<Point>> columns;
        std::vector<Point> inked;
        std::vector<Point> blank;
    };
    const std::vector<Case> cases = {
        {"equal counts join in order",
         {{{10, 10}, {10, 50}}, {{14, 12}, {14, 52}}},
         {{10, 10}, {12, 11}, {14, 12}, {12, 51}},
         {{12, 30}, {12, 40}}},
        {"differing counts join each root to the nearest previous one",
         {{{10, 10}, {10, 50}}, {{14, 46}}},
         {{12, 48}, {14, 46}},
         {{12, 20}, {12, 30}}},
        {"differing counts the other way: both roots reach the one before",
         {{{10, 30}}, {{14, 26}, {14, 34}}},
         {{12, 28}, {12, 32}},
         {{12, 20}}},
        {"an empty column breaks the line",
         {{{10, 10}}, {}, {{14, 10}}},
         {{10, 10}, {14, 10}},
         {{12, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotCanvas canvas(GraphBounds{}, 1000);
        RootJoiner joiner(canvas);
        for (const std::vector<Point>& column : c.columns) joiner.NextColumn(column);
        for (Point p : c.inked) EXPECT_TRUE(Marked(canvas, p)) << p.x << "," << p.y;
        for (Point p : c.blank) EXPECT_FALSE(Marked(canvas, p)) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace nv::graph
