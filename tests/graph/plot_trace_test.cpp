#include "graph/plot_trace.h"

#include <gtest/gtest.h>

#include <vector>

namespace nv::graph {
namespace {

bool Marked(const PlotCanvas& canvas, Point pixel) {
    Bitmap picture(canvas.Width(), canvas.Height(), 0xFFFFFF);
    canvas.Render(picture, 0);
    return picture.Pixel(pixel.x, pixel.y) == 0;
}

// A column of roots at x = 10 + 4 * index, given by their rows; each root's position along the
// searched variable is its row and `sides` says which way the value crosses it.
struct TestColumn {
    std::vector<int> rows;
    std::vector<int8_t> sides;
};

std::vector<ColumnRoot> Roots(const TestColumn& column, int x) {
    std::vector<ColumnRoot> roots;
    for (size_t i = 0; i < column.rows.size(); ++i)
        roots.push_back({float(column.rows[i]), column.sides[i], true, {x, column.rows[i]}});
    return roots;
}

TEST(RootJoiner, JoinsRootsOfNeighbouringColumnsOnlyWhereTheCurveCanRun) {
    struct Case {
        const char* name;
        std::vector<TestColumn> columns;
        std::vector<Point> inked;
        std::vector<Point> blank;
    };
    const std::vector<Case> cases = {
        {"two branches each follow themselves",
         {{{10, 50}, {1, -1}}, {{12, 52}, {1, -1}}},
         {{10, 10}, {12, 11}, {14, 12}, {12, 51}},
         {{12, 30}, {12, 40}}},
        // An oval closes at 10..20 while a new one opens at 40..50: counts agree, but a root
        // of the closing oval has another root in its way or crosses the other way.
        {"a branch that ends while another begins is joined to neither",
         {{{10, 20, 70}, {1, -1, 1}}, {{40, 50, 70}, {1, -1, 1}}},
         {{12, 70}, {14, 40}, {14, 50}},
         {{12, 15}, {12, 30}, {12, 45}, {13, 45}}},
        {"one root left: it joins the nearest root crossed the same way",
         {{{10, 50}, {1, 1}}, {{46}, {1}}},
         {{12, 48}, {14, 46}},
         {{12, 20}, {12, 30}}},
        {"two roots after one: the nearer joins it, the other starts as a dot",
         {{{30}, {1}}, {{28, 35}, {1, -1}}},
         {{12, 29}, {14, 28}, {14, 35}},
         {{12, 32}, {12, 33}}},
        {"roots crossed opposite ways are not one branch",
         {{{10}, {1}}, {{14}, {-1}}},
         {{10, 10}, {14, 14}},
         {{12, 12}}},
        {"a root where the curve only touches the line is a dot",
         {{{10}, {1}}, {{20}, {0}}},
         {{10, 10}, {14, 20}},
         {{12, 15}}},
        {"an empty column breaks the line",
         {{{10}, {1}}, {{}, {}}, {{10}, {1}}},
         {{10, 10}, {18, 10}},
         {{12, 10}, {14, 10}, {16, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotCanvas canvas(GraphBounds{}, 1000);
        RootJoiner joiner(canvas);
        for (size_t i = 0; i < c.columns.size(); ++i)
            joiner.NextColumn(Roots(c.columns[i], 10 + 4 * int(i)));
        for (Point p : c.inked) EXPECT_TRUE(Marked(canvas, p)) << p.x << "," << p.y;
        for (Point p : c.blank) EXPECT_FALSE(Marked(canvas, p)) << p.x << "," << p.y;
    }
}

TEST(RootJoiner, LetsARootOutsideTheCanvasStandInTheWay) {
    PlotCanvas canvas(GraphBounds{}, 1000);
    RootJoiner joiner(canvas);
    joiner.NextColumn({{10, 1, true, {10, 10}}});
    joiner.NextColumn({{20, -1, false}, {30, 1, true, {14, 30}}});
    EXPECT_TRUE(Marked(canvas, {14, 30}));
    EXPECT_FALSE(Marked(canvas, {12, 20}));
}

}  // namespace
}  // namespace nv::graph
