#include "graph/plot_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "graph/formula.h"
#include "graph/plot_canvas.h"
#include "tests/support/pixel_count.h"

namespace nv::graph {
namespace {

constexpr Colour kInk = 0x0000FF;  // red
constexpr Colour kPaper = 0xFFFFFF;

PlotResult Plot(const std::string& formula, const GraphBounds& bounds = {},
                GraphOptions options = {false, false, false}) {
    return PlotGraph(PrepareFormula(formula), bounds, options, kInk, kPaper, 1000);
}

// True when the curve passes within `slack` pixels of the world point (x, y).
bool InkNear(const PlotResult& plot, const GraphBounds& bounds, float x, float y, int slack = 1) {
    const Point p = PlotCanvas(bounds, 1000).Map(x, y);
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx) {
            if (plot.picture.Pixel(p.x + dx, p.y + dy) == kInk) return true;
        }
    }
    return false;
}

int InkInColumns(const PlotResult& plot, int fromColumn, int toColumn) {
    const Rect columns{fromColumn, 0, toColumn - fromColumn + 1, plot.picture.Height()};
    return test::CountPixels(plot.picture, columns, kInk);
}

int InkTotal(const PlotResult& plot) { return InkInColumns(plot, 0, plot.picture.Width() - 1); }

TEST(PlotGraph, DrawsClosedImplicitCurvesWithNothingInside) {
    struct Case {
        const char* formula;
        float cx, cy, rx, ry;
    };
    const Case cases[] = {
        {"(ｘ-1)^2+(ｙ-2)^2=8^2", 1, 2, 8, 8},
        // Its roots fall exactly on grid points (x = -2.4 at y = 1.6): none may go missing, or
        // the trace joins across the inside.
        {"x^2/16+y^2/4=1", 0, 0, 4, 2},
    };
    const GraphBounds bounds;
    const PlotCanvas canvas(bounds, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const PlotResult plot = Plot(c.formula);
        ASSERT_EQ(plot.formulaError, 0);
        ASSERT_EQ(plot.picture.Width(), 280);
        ASSERT_EQ(plot.picture.Height(), 280);
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const float a = float(degrees) * 3.14159f / 180;
            EXPECT_TRUE(InkNear(plot, bounds, c.cx + c.rx * std::cos(a), c.cy + c.ry * std::sin(a)))
                << degrees;
        }
        for (int y = 0; y < 280; ++y) {
            for (int x = 0; x < 280; ++x) {
                const float wx = (float(x) - 8) / canvas.ScaleX() + bounds.xMin;
                const float wy = (float(canvas.BaseRow() - y)) / canvas.ScaleY() + bounds.yMin;
                const float inside = std::hypot((wx - c.cx) / c.rx, (wy - c.cy) / c.ry);
                if (inside < 0.8f || inside > 1.3f) {
                    ASSERT_EQ(plot.picture.Pixel(x, y), kPaper) << x << "," << y;
                }
            }
        }
    }
}

// The world point at the centre of pixel (column, row).
std::pair<double, double> WorldOf(const PlotCanvas& canvas, int column, int row) {
    const GraphBounds& b = canvas.Bounds();
    return {(column - PlotCanvas::kMargin) / double(canvas.ScaleX()) + b.xMin,
            (canvas.BaseRow() - row) / double(canvas.ScaleY()) + b.yMin};
}

// True when the zero set of `g` passes within `radius` pixels of pixel (column, row): `g`
// changes sign (or is 0) somewhere on a quarter-pixel grid of the square around it.
template <class G>
bool CurveNear(const PlotCanvas& canvas, const G& g, int column, int row, double radius) {
    const auto [x, y] = WorldOf(canvas, column, row);
    const int steps = int(radius * 4);
    bool positive = false, negative = false;
    for (int i = -steps; i <= steps; ++i) {
        for (int j = -steps; j <= steps; ++j) {
            const double value = g(x + i / 4.0 / canvas.ScaleX(), y + j / 4.0 / canvas.ScaleY());
            if (std::isnan(value)) continue;
            if (value == 0) return true;
            (value > 0 ? positive : negative) = true;
            if (positive && negative) return true;
        }
    }
    return false;
}

// Implicit curves with several branches and gaps between them: every pixel drawn lies on the
// curve (no join crosses a gap, however the roots of neighbouring columns come and go), and
// the curve is drawn wherever it crosses a pixel of the canvas.
TEST(PlotGraph, JoinsImplicitCurvesOnlyAlongTheCurve) {
    struct Case {
        const char* formula;
        std::function<double(double, double)> g;  // the curve is g(x, y) = 0
        // False where parts of the curve are finer than the trace's grid, so that not every
        // pixel the curve crosses can be drawn.
        bool wholeCurve = true;
    };
    const Case cases[] = {
        {"y^2=x^3-4*x", [](double x, double y) { return y * y - x * x * x + 4 * x; }},
        // Towards the corners sin(x*y) folds the curve into hairpins narrower than a step.
        {"sin(x)+cos(y)=sin(x*y)",
         [](double x, double y) { return std::sin(x) + std::cos(y) - std::sin(x * y); }, false},
        {"x^2-y^2=4", [](double x, double y) { return x * x - y * y - 4; }},
        {"(x^2+y^2-9)*(x^2+y^2-64)=0",
         [](double x, double y) { return (x * x + y * y - 9) * (x * x + y * y - 64); }},
        {"x^3+y^3=3*4*x*y", [](double x, double y) { return x * x * x + y * y * y - 12 * x * y; }},
        {"(ｘ-1)^2+(ｙ-2)^2=8^2",
         [](double x, double y) { return (x - 1) * (x - 1) + (y - 2) * (y - 2) - 64; }},
        // Polar: r^2 = 25 cos 2s is (x² + y²)² = 25 (x² - y²); the two circles r = 3 and r = 7.
        {"r^2=25*cos(2*s)",
         [](double x, double y) {
             const double r2 = x * x + y * y;
             return r2 * r2 - 25 * (x * x - y * y);
         }},
        {"(r-3)*(r-7)=0*s",
         [](double x, double y) {
             const double r = std::hypot(x, y);
             return (r - 3) * (r - 7);
         }},
    };
    constexpr double kOnCurve = 2.5;  // pixels: the line's own rounding and thinning
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const PlotResult plot = Plot(c.formula);
        ASSERT_EQ(plot.formulaError, 0);
        const PlotCanvas canvas({}, 1000);
        const auto inkAround = [&](int column, int row) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (plot.picture.Pixel(column + dx, row + dy) == kInk) return true;
            return false;
        };
        int inked = 0;
        std::vector<Point> offCurve, missing;
        for (int row = 0; row < plot.picture.Height(); ++row) {
            for (int column = 0; column < plot.picture.Width(); ++column) {
                if (plot.picture.Pixel(column, row) == kInk) {
                    ++inked;
                    if (!CurveNear(canvas, c.g, column, row, kOnCurve))
                        offCurve.push_back({column, row});
                }
                // Where the curve crosses a pixel away from the edges, ink is close by.
                const bool inner = row >= 10 && column >= 10 && row < plot.picture.Height() - 10 &&
                                   column < plot.picture.Width() - 10;
                if (c.wholeCurve && inner && CurveNear(canvas, c.g, column, row, 0.5) &&
                    !inkAround(column, row))
                    missing.push_back({column, row});
            }
        }
        EXPECT_GT(inked, 100);
        EXPECT_EQ(offCurve.size(), 0u)
            << "first at " << offCurve.front().x << "," << offCurve.front().y;
        EXPECT_EQ(missing.size(), 0u)
            << "first at " << missing.front().x << "," << missing.front().y;
    }
}

TEST(PlotGraph, ExplicitCurvesAppearOnlyWhereTheyHaveValuesWithoutAMessage) {
    const GraphBounds bounds;
    const PlotCanvas canvas(bounds, 1000);
    const int zeroColumn = canvas.Map(0, 0).x;

    const PlotResult root = Plot("y=sqr(x)");
    EXPECT_EQ(root.formulaError, 0);
    EXPECT_EQ(InkInColumns(root, 0, zeroColumn - 1), 0);
    EXPECT_TRUE(InkNear(root, bounds, 4, 2));
    EXPECT_TRUE(InkNear(root, bounds, 9, 3));

    const PlotResult arcsine = Plot("y=asin(x)");
    EXPECT_EQ(arcsine.formulaError, 0);
    EXPECT_EQ(InkInColumns(arcsine, 0, canvas.Map(-1.1f, 0).x), 0);
    EXPECT_EQ(InkInColumns(arcsine, canvas.Map(1.1f, 0).x, 279), 0);
    EXPECT_TRUE(InkNear(arcsine, bounds, 0.5f, 0.5236f));
    EXPECT_TRUE(InkNear(arcsine, bounds, -1, -1.5708f, 2));  // the steep end, filled in finely

    const PlotResult acosh = Plot("y=acosh(x)");
    EXPECT_EQ(acosh.formulaError, 0);
    EXPECT_TRUE(InkNear(acosh, bounds, 2, 1.3170f));
    EXPECT_TRUE(InkNear(acosh, bounds, 2, -1.3170f));
    EXPECT_TRUE(InkNear(acosh, bounds, 8, -2.7687f));

    const PlotResult sideways = Plot("x=y^2/4");
    EXPECT_EQ(sideways.formulaError, 0);
    EXPECT_TRUE(InkNear(sideways, bounds, 4, 4));
    EXPECT_TRUE(InkNear(sideways, bounds, 4, -4));

    // Plotted as x = tanh(y): the steep ends towards x = ±1 are there too.
    const PlotResult atanh = Plot("y=atanh(x)");
    EXPECT_EQ(atanh.formulaError, 0);
    EXPECT_TRUE(InkNear(atanh, bounds, 0.5f, 0.5493f));
    EXPECT_TRUE(InkNear(atanh, bounds, 0.9999f, 4.95f));
    EXPECT_TRUE(InkNear(atanh, bounds, -0.9999f, -4.95f));
}

TEST(PlotGraph, LeavesThePoleOfOneOverXUnjoined) {
    const GraphBounds bounds;
    const PlotResult plot = Plot("y=1/x");
    ASSERT_EQ(plot.formulaError, 0);
    const int zeroColumn = PlotCanvas(bounds, 1000).Map(0, 0).x;
    EXPECT_EQ(InkInColumns(plot, zeroColumn, zeroColumn), 0);  // |y| > 26 there: off the canvas
    EXPECT_TRUE(InkNear(plot, bounds, 0.2f, 5));
    EXPECT_TRUE(InkNear(plot, bounds, -0.2f, -5));
}

TEST(PlotGraph, DrawsParametricAndPolarCurves) {
    GraphBounds roseBounds;
    roseBounds.thetaMin = 0;
    roseBounds.thetaMax = 360;
    const PlotResult rose = Plot("r=7*cos(2*θ)", roseBounds);
    ASSERT_EQ(rose.formulaError, 0);
    for (auto [x, y] : {std::pair{7.0f, 0.0f}, {-7.0f, 0.0f}, {0.0f, 7.0f}, {0.0f, -7.0f}}) {
        EXPECT_TRUE(InkNear(rose, roseBounds, x, y)) << x << "," << y;
    }
    const float diagonal = 7 / std::sqrt(2.0f);
    EXPECT_FALSE(InkNear(rose, roseBounds, diagonal, diagonal, 3));  // between the petals

    const PlotResult astroid = Plot("ｘ=9*cos(ｔ)^3,ｙ=9*sin(ｔ)^3");
    ASSERT_EQ(astroid.formulaError, 0);
    EXPECT_TRUE(InkNear(astroid, {}, 9, 0));
    EXPECT_TRUE(InkNear(astroid, {}, 0, -9));
    EXPECT_TRUE(InkNear(astroid, {}, 9 * 0.3536f, 9 * 0.3536f));  // t = 45 degrees
    EXPECT_FALSE(InkNear(astroid, {}, 0, 0, 20));

    const PlotResult lemniscate = Plot("r^2=25*cos(2*s)");
    ASSERT_EQ(lemniscate.formulaError, 0);
    EXPECT_TRUE(InkNear(lemniscate, {}, 5, 0, 2));
    EXPECT_TRUE(InkNear(lemniscate, {}, -5, 0, 2));
    EXPECT_FALSE(InkNear(lemniscate, {}, 0, 4, 5));

    const PlotResult halves = Plot("x-t=0,y-t^2=0");  // two implicit halves: the parabola y = x²
    ASSERT_EQ(halves.formulaError, 0);
    EXPECT_TRUE(InkNear(halves, {}, 2, 4, 2));
    EXPECT_TRUE(InkNear(halves, {}, -3, 9, 2));
    EXPECT_FALSE(InkNear(halves, {}, 2, -4, 5));
}

TEST(PlotGraph, TracesInverseHyperbolicsTowardsTheirDomainEdge) {
    const PlotResult atanh = Plot("y*2=atanh(x)");
    ASSERT_EQ(atanh.formulaError, 0);
    EXPECT_TRUE(InkNear(atanh, {}, 0.5f, 0.2747f));
    EXPECT_TRUE(InkNear(atanh, {}, 0.99f, 1.3233f));
    EXPECT_EQ(InkInColumns(atanh, 0, PlotCanvas({}, 1000).Map(-1.1f, 0).x), 0);

    // acosh has a mirror branch, searched with the negative branch at every scan position and
    // traced and joined like the first: a line, not dots.
    const PlotResult acosh = Plot("y*2=acosh(x)");
    ASSERT_EQ(acosh.formulaError, 0);
    EXPECT_TRUE(InkNear(acosh, {}, 5, 1.1462f));
    EXPECT_TRUE(InkNear(acosh, {}, 5, -1.1462f));
    const PlotCanvas canvas({}, 1000);
    EXPECT_EQ(InkInColumns(acosh, 0, canvas.Map(0.9f, 0).x), 0);
    const Point axis = canvas.Map(0, 0);
    for (int column = canvas.Map(2, 0).x; column <= canvas.Map(9, 0).x; ++column) {
        const Rect belowAxis{column, axis.y + 5, 1, acosh.picture.Height() - axis.y - 5};
        EXPECT_GT(test::CountPixels(acosh.picture, belowAxis, kInk), 0) << column;
    }
}

TEST(PlotGraph, RefusesBoundsThatAreNotOrdered) {
    for (int pair = 0; pair < 5; ++pair) {
        GraphBounds bounds;
        float* lower[] = {&bounds.xMin, &bounds.yMin, &bounds.tMin, &bounds.thetaMin, &bounds.rMin};
        float* upper[] = {&bounds.xMax, &bounds.yMax, &bounds.tMax, &bounds.thetaMax, &bounds.rMax};
        *lower[pair] = *upper[pair];
        const PlotResult plot = Plot("y=x", bounds);
        EXPECT_EQ(plot.formulaError, -2) << pair;
        EXPECT_TRUE(plot.picture.Empty());
    }
    GraphBounds notANumber;
    notANumber.xMax = std::nanf("");
    EXPECT_EQ(Plot("y=x", notANumber).formulaError, -2);
}

TEST(PlotGraph, EveryFiniteRangeEndsWithAPictureOrTheRangeMessage) {
    struct Case {
        const char* name;
        const char* formula;
        GraphBounds bounds;
        int formulaError;
    };
    const auto with = [](float GraphBounds::*lower, float GraphBounds::*upper, float lo, float hi) {
        GraphBounds b;
        b.*lower = lo;
        b.*upper = hi;
        return b;
    };
    using B = GraphBounds;
    const Case cases[] = {
        {"ticks over a y range wider than a float holds", "y=sin(x)",
         with(&B::yMin, &B::yMax, -1e38f, 1e38f), 0},
        {"an x range narrower than a pixel can be", "y=sin(x)", with(&B::xMin, &B::xMax, 0, 1e-45f),
         kBoundsError},
        {"an x range whose width overflows", "y=x", with(&B::xMin, &B::xMax, -3e38f, 3e38f),
         kBoundsError},
        {"a t range whose width overflows", "x=t,y=t", with(&B::tMin, &B::tMax, -3e38f, 3e38f),
         kBoundsError},
        {"millions of turns of a polar curve", "r=6*sin(3*s)",
         with(&B::thetaMin, &B::thetaMax, -1e8f, 1e8f), 0},
        {"millions of turns of a polar trace", "r^2=25*cos(2*s)",
         with(&B::thetaMin, &B::thetaMax, -1e8f, 1e8f), 0},
        {"a parametric t range of millions", "x=5*cos(t),y=5*sin(t)",
         with(&B::tMin, &B::tMax, -1e7f, 1e7f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotResult plot = Plot(c.formula, c.bounds, {true, true, false});
        EXPECT_EQ(plot.formulaError, c.formulaError);
        EXPECT_EQ(plot.picture.Empty(), c.formulaError != 0);
    }
    // The tallest canvas the screen allows, with the curve and the upper bound's tick label.
    const PlotResult tall = Plot("y=sin(x)", cases[0].bounds, {true, true, false});
    EXPECT_EQ(tall.picture.Height(), 1000);
    const PlotResult circle = Plot("x=5*cos(t),y=5*sin(t)", cases[6].bounds);
    EXPECT_TRUE(InkNear(circle, cases[6].bounds, 5, 0));
    EXPECT_TRUE(InkNear(circle, cases[6].bounds, 0, -5));
}

// y = x over ±200 000 needs 400 million steps of 0.001: more than a plot takes, so the step
// widens and the line runs from corner to corner.
TEST(PlotGraph, PlotsAWideRangeWhole) {
    GraphBounds bounds;
    bounds.xMin = bounds.yMin = -200000;
    bounds.xMax = bounds.yMax = 200000;
    const PlotResult plot = Plot("y=1*x", bounds);
    ASSERT_EQ(plot.formulaError, 0);
    for (float x : {-199000.0f, -100000.0f, 0.0f, 100000.0f, 199000.0f})
        EXPECT_TRUE(InkNear(plot, bounds, x, x)) << x;
}

TEST(PlotGraph, StructuralErrorsEndThePlot) {
    const PlotResult equals = Plot("y=x+1=2");
    EXPECT_EQ(equals.formulaError, -1);
    EXPECT_EQ(equals.offendingChar, "=");
    EXPECT_TRUE(equals.picture.Empty());
    EXPECT_EQ(Plot("y=x*").formulaError, 4);
    EXPECT_EQ(Plot("y=(x").formulaError, 2);  // from PrepareFormula's own checks or the tokenizer
}

TEST(PlotGraph, DrawsAxesTicksAndLabelsInTheCurveColour) {
    const GraphBounds bounds;
    const PlotResult plot = Plot("y=x/2+20", bounds, {true, true, false});  // no curve in range
    ASSERT_EQ(plot.formulaError, 0);
    const PlotCanvas canvas(bounds, 1000);
    const Point origin = canvas.Map(0, 0);
    EXPECT_EQ(plot.picture.Pixel(3, origin.y), kInk);
    EXPECT_EQ(plot.picture.Pixel(origin.x, 275), kInk);
    // A tick at the upper x bound, 4 pixels to either side of the axis.
    const int tickColumn = canvas.Map(10, 0).x;
    EXPECT_EQ(plot.picture.Pixel(tickColumn, origin.y - 4), kInk);
    EXPECT_EQ(plot.picture.Pixel(tickColumn, origin.y + 4), kInk);
    EXPECT_EQ(plot.picture.Pixel(tickColumn, origin.y + 5), kPaper);
    // Its label "10.0" below the axis, and the quadrant far from the axes stays empty.
    EXPECT_GT(test::CountInk(plot.picture, {tickColumn - 16, origin.y + 6, 24, 14}, kPaper), 0);
    for (int y = origin.y + 30; y < 260; ++y) {
        for (int x = 20; x < origin.x - 30; ++x)
            ASSERT_EQ(plot.picture.Pixel(x, y), kPaper) << x << "," << y;
    }

    const PlotResult bare = Plot("y=x/2+20", bounds, {false, false, false});
    EXPECT_EQ(InkTotal(bare), 0);
}

TEST(PlotGraph, DrawsOverThePreviousPictureWhenAskedForSeveralGraphs) {
    const PlotResult first = Plot("y=x");
    const PlotResult second = PlotGraph(PrepareFormula("y=-x"), {}, {false, false, true}, kInk,
                                        kPaper, 1000, &first.picture);
    EXPECT_TRUE(InkNear(second, {}, 5, 5));
    EXPECT_TRUE(InkNear(second, {}, 5, -5));
    const PlotResult alone = PlotGraph(PrepareFormula("y=-x"), {}, {false, false, false}, kInk,
                                       kPaper, 1000, &first.picture);
    EXPECT_FALSE(InkNear(alone, {}, 5, 5));
}

}  // namespace
}  // namespace nv::graph
