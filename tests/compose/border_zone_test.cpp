// Where a press on a symbol window lands: its border band and the pointer shape shown there.
#include "compose/border_zone.h"

#include <gtest/gtest.h>

#include "tests/compose/compose_fixture.h"

namespace nv {
namespace {

// The band is 1 pixel for widths 8 and 9, 2 for widths 10 to 13, and 3 from width 14 up.
TEST(BorderZone, BandIsOneTwoOrThreePixelsByTheSide) {
    struct Case {
        int width;
        int band;
    };
    for (const Case c :
         {Case{8, 1}, Case{9, 1}, Case{10, 2}, Case{13, 2}, Case{14, 3}, Case{200, 3}}) {
        EXPECT_EQ(BorderBand(c.width), c.band) << c.width;
        // The window is 40 high, and y = 70 is mid-height, away from the top and bottom bands.
        const Rect window{100, 50, c.width, 40};
        // The last pixel of the left band and the first one after it.
        EXPECT_EQ(BorderZoneAt(window, {100 + c.band - 1, 70}), zone::kLeft) << c.width;
        EXPECT_EQ(BorderZoneAt(window, {100 + c.band, 70}), zone::kInterior) << c.width;
        // With width 14, right is 113, so columns 111 to 113 are the right band and column 110 is
        // interior.
        const int right = 100 + c.width - 1;
        EXPECT_EQ(BorderZoneAt(window, {right - c.band + 1, 70}), zone::kRight) << c.width;
        EXPECT_EQ(BorderZoneAt(window, {right - c.band, 70}), zone::kInterior) << c.width;
    }
}

TEST(BorderZone, CornersCombineTwoSides) {
    // Height 9 gives a 1-pixel band at the top and bottom, so (2, 0) is in both the left band and
    // the top band, while (2, 1) is in the left band only.
    const Rect window{0, 0, 20, 9};  // 3-pixel band across, 1-pixel band down
    EXPECT_EQ(BorderZoneAt(window, {2, 0}), zone::kTopLeft);
    EXPECT_EQ(BorderZoneAt(window, {2, 1}), zone::kLeft);
    // Column 17 is 20 - 3, the first column of the right band, and row 8 is the bottom row.
    EXPECT_EQ(BorderZoneAt(window, {17, 8}), zone::kBottomRight);
    EXPECT_EQ(BorderZoneAt(window, {19, 0}), zone::kTopRight);
    EXPECT_EQ(BorderZoneAt(window, {0, 8}), zone::kBottomLeft);
}

using testing_app::ComposeScenario;
using SymbolPointer = ComposeScenario;

TEST_F(SymbolPointer, ShowsWhatAPressWouldDo) {
    const int x = MakeText("W", {300, 200});
    const Rect r = Screen(x);
    // One less than Right() and Bottom() is taken as the last pixel column and row of the window.
    const int right = r.Right() - 1, bottom = r.Bottom() - 1, midX = r.x + r.width / 2,
              midY = r.y + r.height / 2;
    struct Case {
        Point at;
        PointerShape shape;
    };
    const Case cases[] = {
        {{r.x, midY}, PointerShape::SizeWE},    {{right, midY}, PointerShape::SizeWE},
        {{midX, r.y}, PointerShape::SizeNS},    {{midX, bottom}, PointerShape::SizeNS},
        {{r.x, r.y}, PointerShape::SizeNWSE},   {{right, bottom}, PointerShape::SizeNWSE},
        {{right, r.y}, PointerShape::SizeNESW}, {{r.x, bottom}, PointerShape::SizeNESW},
        {{midX, midY}, PointerShape::Default},
    };
    for (const Case& c : cases) {
        // The scripted move places the pointer, and then the shape the window shows there is read
        // back.
        ASSERT_TRUE(Run({testing_app::MoveTo(c.at)}));
        // The label gives the point's offset from the window's top-left corner.
        EXPECT_EQ(Ws().PointerShapeOf(WindowOf(x)), c.shape) << c.at.x - r.x << "," << c.at.y - r.y;
    }
}

}  // namespace
}  // namespace nv
