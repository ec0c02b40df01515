#include "graph/tick_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/plot_axes.h"
#include "tests/support/pixel_count.h"

namespace nv::graph {
namespace {

using Labels = std::vector<std::string>;

// The ticks of a ±range axis on the usual 280-pixel canvas, 40 pixels apart.
std::vector<float> Ticks(float range) { return TickValues(-range, range, 40 * 2 * range / 264); }

TEST(TickLabels, WriteTheValueWithTheDigitsItNeeds) {
    struct Case {
        const char* name;
        std::vector<float> values;
        Labels expected;
    };
    const Case cases[] = {
        {"an ordinary range keeps its labels",
         Ticks(10),
         {"10.0", "6.9", "3.9", "0.9", "-2.1", "-5.1", "-8.1"}},
        {"thousands keep their leading digits, and need no decimals to differ",
         Ticks(2000),
         {"2000", "1393", "787", "181", "-424", "-1030", "-1636"}},
        {"a small range gets the decimals that tell its ticks apart",
         Ticks(0.05f),
         {"0.05", "0.03", "0.01", "0.00", "-0.01", "-0.02", "-0.04"}},
        {"no more than four decimals, and a zero without a sign",
         {0.00004f, -0.00002f},
         {"0.0000", "0.0000"}},
        {"values closer to 0 than the limit are 0",
         {0.3f, 0.0000001f, -0.3f},
         {"0.3", "0.0", "-0.3"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TickLabels(c.values, 0.000001f), c.expected) << c.name;
    }
}

// Labels never overprint each other: not beside the origin (where a y tick just below the x
// axis meets the first x label), not on a range whose labels are long.
TEST(DrawAxes, LeavesOutALabelThatWouldOverprintAnother) {
    struct Case {
        const char* name;
        GraphBounds bounds;
        size_t labels;  // drawn
    };
    GraphBounds nearOrigin;
    nearOrigin.xMin = -1;
    nearOrigin.xMax = 1;
    nearOrigin.yMin = -1.14f;  // a y tick at -0.049, 6 pixels below the x axis
    nearOrigin.yMax = 0.86f;
    GraphBounds wide;
    wide.xMin = wide.yMin = -200000;
    wide.xMax = wide.yMax = 200000;
    const Case cases[] = {
        {"the usual range draws every label", GraphBounds{}, 7 + 7},
        {"beside the origin the y label gives way", nearOrigin, 7 + 6},
        {"long labels side by side give way", wide, 5 + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotCanvas canvas(c.bounds, 1000);
        Bitmap picture(canvas.Width(), canvas.Height(), 0xFFFFFF);
        const std::vector<Rect> places = DrawAxes(picture, canvas, true, 0);
        EXPECT_EQ(places.size(), c.labels);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_GT(test::CountInk(picture, places[i], 0xFFFFFF), 0);
            for (size_t j = i + 1; j < places.size(); ++j) {
                const Rect& a = places[i];
                const Rect& b = places[j];
                const bool apart =
                    a.Right() < b.x || b.Right() < a.x || a.Bottom() <= b.y || b.Bottom() <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace nv::graph
