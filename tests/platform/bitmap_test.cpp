/*
 * Exercises Bitmap: its size limits, reads and writes outside the picture, and clipped fill,
 * colour replacement, copy, crop, stretch and line drawing. Small pictures are written as strings
 * through FromRows and read back with ToRows, so a character's code is its colour and '.' is
 * colour 0. Rectangles are given as x, y, width, height, as the fill and crop cases show. Each
 * test builds its own bitmaps; only the two colour constants are shared.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace nv {
namespace {

constexpr Colour kA = Rgb(10, 20, 30);
constexpr Colour kB = Rgb(200, 100, 50);

// Rows written as text: '.' is 0, any other character its code, to make small pictures easy
// to state and to compare.
Bitmap FromRows(const std::vector<std::string>& rows) {
    // Width comes from the first row, so rows must hold at least one string, and each row must be
    // at least as long as the first.
    Bitmap b(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, rows[y][x] == '.' ? 0 : Colour(rows[y][x]));
    return b;
}

std::vector<std::string> ToRows(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        // Scanline yields row y's colours left to right; colour 0 turns back into '.'.
        for (Colour c : b.Scanline(y)) row += c == 0 ? '.' : char(c);
        rows.push_back(row);
    }
    return rows;
}

TEST(Bitmap, SizeLimitsAndOutsideAccess) {
    // Zero, negative or oversized sides give an empty bitmap rather than an error. Create reports
    // the same limits as an empty optional.
    EXPECT_TRUE(Bitmap(0, 5).Empty());
    EXPECT_TRUE(Bitmap(-1, 5).Empty());
    EXPECT_TRUE(Bitmap(Bitmap::kMaxSide + 1, 1).Empty());
    EXPECT_FALSE(Bitmap::Create(5, 0).has_value());
    EXPECT_FALSE(Bitmap::Create(1, Bitmap::kMaxSide + 1).has_value());
    ASSERT_TRUE(Bitmap::Create(3, 2, kA).has_value());

    Bitmap b(3, 2, kA);
    // One point just past each edge, plus the extreme int values, to check that bounds tests hold
    // even at the limits of int.
    for (Point p :
         {Point{-1, 0}, Point{3, 0}, Point{0, 2}, Point{0, -1}, Point{INT_MIN, INT_MAX}}) {
        EXPECT_EQ(b.Pixel(p.x, p.y), kUnreadable);
        b.SetPixel(p.x, p.y, kB);  // ignored
    }
    // The outside writes changed nothing: every pixel is still kA.
    EXPECT_EQ(b, Bitmap(3, 2, kA));
    // Only the low 24 bits are kept, so the 0xFF top byte is dropped on the way in.
    b.SetPixel(1, 1, 0xFF123456);
    EXPECT_EQ(b.Pixel(1, 1), 0x00123456u) << "the top byte is not part of a colour";
}

TEST(Bitmap, FillRectAndReplaceAreClipped) {
    Bitmap b(4, 3);
    // {-2, -2, 4, 3} spans x -2..1 and y -2..0, so only (0,0) and (1,0) become 'a'. {3, 2, 100,
    // 100} leaves only (3,2) for 'b'.
    b.FillRect({-2, -2, 4, 3}, 'a');
    b.FillRect({3, 2, 100, 100}, 'b');
    // Starting near INT_MAX, this fill lies wholly to the right and draws nothing. The next fill
    // has width 0 and also draws nothing.
    b.FillRect({INT_MAX - 1, 0, INT_MAX, 5}, 'x');
    b.FillRect({1, 1, 0, 5}, 'x');
    EXPECT_EQ(ToRows(b), (std::vector<std::string>{"aa..", "....", "...b"}));
    // The area spans x -5..1 over every row. Only 'a' pixels inside it change; the 'b' at x 3 is
    // outside and would not match anyway.
    b.ReplaceColour({-5, -5, 7, 100}, 'a', 'c');
    EXPECT_EQ(ToRows(b), (std::vector<std::string>{"cc..", "....", "...b"}));
}

TEST(Bitmap, CopyClipsOnBothSides) {
    Bitmap source = FromRows({"abc", "def", "ghi"});
    struct Case {
        Rect from;
        int dx, dy;
        std::vector<std::string> expected;
    } cases[] = {
        {{0, 0, 3, 3}, 1, 1, {"....", ".abc", ".def"}},
        {{-1, -1, 3, 3}, 0, 0, {"....", ".ab.", ".de."}},  // source partly outside
        {{1, 1, 5, 5}, -1, 0, {"f...", "i...", "...."}},   // destination partly outside
        {{0, 0, 3, 3}, 4, 0, {"....", "....", "...."}},    // wholly outside
    };
    for (const Case& c : cases) {
        Bitmap target(4, 3);
        target.CopyFrom(source, c.from, c.dx, c.dy);
        EXPECT_EQ(ToRows(target), c.expected) << c.from.x << "," << c.from.y;
    }
}

// The result must equal a copy made from the untouched picture. Shifting "abcd" right by one gives
// "aabc"; a naive left-to-right copy would smear it into "aaaa".
TEST(Bitmap, CopyWithinOneBitmapHandlesOverlap) {
    struct Case {
        Rect from;
        int dx, dy;
        std::vector<std::string> expected;
    } cases[] = {
        {{0, 0, 4, 2}, 1, 0, {"aabc", "ddef"}},
        {{1, 0, 3, 2}, 0, 0, {"bcdd", "efhh"}},
        {{0, 0, 4, 1}, 0, 1, {"abcd", "abcd"}},
        {{0, 1, 4, 1}, 0, 0, {"defh", "defh"}},
    };
    for (const Case& c : cases) {
        Bitmap b = FromRows({"abcd", "defh"});
        b.CopyFrom(b, c.from, c.dx, c.dy);
        EXPECT_EQ(ToRows(b), c.expected)
            << c.from.x << "," << c.from.y << " to " << c.dx << "," << c.dy;
    }
}

TEST(Bitmap, CropReadsOutsideAsTheGivenColour) {
    Bitmap b = FromRows({"ab", "cd"});
    EXPECT_EQ(ToRows(b.Crop({1, 1, 2, 2}, 'z')), (std::vector<std::string>{"dz", "zz"}));
    EXPECT_EQ(ToRows(b.Crop({-1, 0, 2, 1}, 'z')), (std::vector<std::string>{"za"}));
    // A zero-width crop is empty even though its height is 3.
    EXPECT_TRUE(b.Crop({0, 0, 0, 3}).Empty());
}

TEST(Bitmap, StretchScalesByNearestNeighbour) {
    Bitmap source = FromRows({"ab", "cd"});
    Bitmap big(4, 4);
    big.StretchFrom(source, {0, 0, 2, 2}, {0, 0, 4, 4});
    EXPECT_EQ(ToRows(big), (std::vector<std::string>{"aabb", "aabb", "ccdd", "ccdd"}));

    Bitmap small(2, 1);
    small.StretchFrom(FromRows({"abcd"}), {0, 0, 4, 1}, {0, 0, 2, 1});
    // Shrinking 4 columns to 2 picks every other one: target x 0 and 1 read source x 0 and 2,
    // giving "ac".
    EXPECT_EQ(ToRows(small), (std::vector<std::string>{"ac"}));

    // Clipped on the target: the visible part still shows the right source pixels.
    Bitmap part(2, 2);
    // The 2×2 source is spread over a 4×4 target area starting at (-2,-2). The visible pixels are
    // that area's offsets 2..3, which all map to source (1,1), 'd'.
    part.StretchFrom(source, {0, 0, 2, 2}, {-2, -2, 4, 4});
    EXPECT_EQ(ToRows(part), (std::vector<std::string>{"dd", "dd"}));

    // Source parts outside the source leave the target alone; odd rectangles do nothing.
    Bitmap edge(2, 1, 'z');
    // Target x 0 reads source x 1, 'b'. Target x 1 would read source x 2, which lies outside the
    // source, so it keeps 'z'.
    edge.StretchFrom(source, {1, 0, 2, 1}, {0, 0, 2, 1});
    EXPECT_EQ(ToRows(edge), (std::vector<std::string>{"bz"}));
    edge.StretchFrom(source, {0, 0, -2, 2}, {0, 0, 2, 1});
    // This huge target area is still drawn. Spreading 2 source columns over INT_MAX target columns
    // maps target x 1 to source x 0, so that pixel turns from 'z' to 'a'.
    edge.StretchFrom(source, {0, 0, 2, 2}, {0, 0, INT_MAX, INT_MAX});
    EXPECT_EQ(edge.Pixel(1, 0), Colour('a'));
}

TEST(Bitmap, LinesIncludeBothEnds) {
    struct Case {
        Point a, b;
        std::vector<std::string> expected;
    } cases[] = {
        {{0, 0}, {4, 0}, {"xxxxx", ".....", "....."}},
        {{0, 0}, {0, 2}, {"x....", "x....", "x...."}},
        {{0, 0}, {4, 2}, {"x....", ".xx..", "...xx"}},
        {{2, 1}, {2, 1}, {".....", "..x..", "....."}},
        {{-3, 1}, {9, 1}, {".....", "xxxxx", "....."}},
    };
    for (const Case& c : cases) {
        Bitmap forward(5, 3), backward(5, 3);
        // Both ends are drawn. From (0,0) to (4,2) the line puts one pixel in each of the 5
        // columns.
        forward.DrawLine(c.a.x, c.a.y, c.b.x, c.b.y, 'x');
        backward.DrawLine(c.b.x, c.b.y, c.a.x, c.a.y, 'x');
        EXPECT_EQ(ToRows(forward), c.expected);
        // Drawn the other way round a slanted line may break ties differently, but it covers
        // the same ends with as many pixels.
        for (Point end : {c.a, c.b})
            if (forward.Contains(end.x, end.y)) {
                EXPECT_EQ(backward.Pixel(end.x, end.y), Colour('x'));
            }
        // The 5×3 pixels are contiguous from Data(), so 15 covers them all.
        EXPECT_EQ(std::count(backward.Data(), backward.Data() + 15, Colour('x')),
                  std::count(forward.Data(), forward.Data() + 15, Colour('x')));
    }
}

TEST(Bitmap, LinesFromFarAwayAreCutToThePicture) {
    // End points far outside (as a steep plotted curve gives) must draw the visible part
    // quickly and in the same place as the short line along the same path.
    Bitmap far(50, 50), near(50, 50);
    far.DrawLine(25, -1000000000, 25, 1000000000, 'x');
    near.DrawLine(25, -10, 25, 60, 'x');
    EXPECT_EQ(far, near);

    Bitmap diagonal(50, 50);
    diagonal.DrawLine(-1000000, -1000000, 1000000, 1000000, 'x');
    for (int i = 0; i < 50; ++i) EXPECT_EQ(diagonal.Pixel(i, i), Colour('x')) << i;

    Bitmap missed(50, 50);
    // The first line runs along y INT_MIN and the second stays far below the picture over its
    // visible columns, so neither may touch any pixel.
    missed.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MIN, 'x');
    missed.DrawLine(-2000000000, 100, 2000000000, 2000000000, 'x');
    EXPECT_EQ(missed, Bitmap(50, 50));
}

}  // namespace
}  // namespace nv
