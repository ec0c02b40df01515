// Turning pictures: the angle a symbol accumulates, exact quarter turns, and sampled turns that
// keep thin lines in one piece.
#include "compose/turn_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>

namespace nv {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kInk = 0x000000;

// AccumulatedAngle adds a turn to the stored angle and keeps the sum's sign, below a full turn.
// TurningAngle gives its 0..359 form. For example, 10 + -30.4 = -20.4 rounds to -20, which
// TurningAngle reads as 340. Likewise -90 - 300 = -390 becomes -30, read as 330.
TEST(AccumulatedAngle, KeepsTheSignOfTheSumAndReducesHugeTurnsFirst) {
    struct Case {
        int16_t stored;
        double degrees;
        std::optional<int16_t> angle;
        int turning;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 1e12 leaves 280 once whole turns are taken off, and 44.5 rounds to 45. Infinity and NaN give
    // no angle at all.
    const Case cases[] = {
        {0, -90, -90, 270},    {-90, 90, 0, 0},       {0, 360, 0, 0},  {0, 725, 5, 5},
        {10, -30.4, -20, 340}, {-90, -300, -30, 330}, {359, 1, 0, 0},  {0, 1e12, 280, 280},
        {0, -1e12, -280, 80},  {0, 44.5, 45, 45},     {0, inf, {}, 0}, {0, std::nan(""), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.degrees));
        const std::optional<int16_t> angle = AccumulatedAngle(c.stored, c.degrees);
        EXPECT_EQ(angle, c.angle);
        if (angle) {
            EXPECT_EQ(TurningAngle(*angle), c.turning);
        }
    }
}

// A bar along the top row with a dot under its left end: which way the picture went shows.
Bitmap BarWithDot() {
    Bitmap picture(5, 2, kWhite);
    for (int x = 0; x < 5; ++x) picture.SetPixel(x, 0, kInk);
    picture.SetPixel(0, 1, 0x0000FF);
    return picture;
}

TEST(TurnPicture, QuarterTurnsMovePixelsExactlyClockwise) {
    // In a 5 x 2 picture a clockwise quarter turn maps (x, y) to (1 - y, x). The dot at (0, 1)
    // goes to (0, 0), and the top row becomes column 1.
    const Bitmap turned = TurnPicture(BarWithDot(), 90, kWhite);
    ASSERT_EQ(turned.Dimensions(), (Size{2, 5}));
    for (int y = 0; y < 5; ++y) EXPECT_EQ(turned.Pixel(1, y), kInk) << y;  // the right column
    EXPECT_EQ(turned.Pixel(0, 0), 0x0000FFu);                              // the dot top-left
    for (int y = 1; y < 5; ++y) EXPECT_EQ(turned.Pixel(0, y), kWhite) << y;

    // Half a turn maps (x, y) to (4 - x, 1 - y), so the dot lands at (4, 0) and the bar on row 1.
    const Bitmap half = TurnPicture(BarWithDot(), 180, kWhite);
    ASSERT_EQ(half.Dimensions(), (Size{5, 2}));
    EXPECT_EQ(half.Pixel(4, 0), 0x0000FFu);
    EXPECT_EQ(half.Pixel(0, 1), kInk);
    EXPECT_EQ(half.Pixel(0, 0), kWhite);

    // A quarter turn followed by three quarters must give back the same bitmap, and a turn of 0 is
    // the identity.
    EXPECT_EQ(TurnPicture(TurnPicture(BarWithDot(), 90, kWhite), 270, kWhite), BarWithDot());
    EXPECT_EQ(TurnPicture(BarWithDot(), 0, kWhite), BarWithDot());
}

// Ink at (3, 2) and (5, 4) spans a 3 x 3 box, so the turned picture is that box rather than the
// turned 9 x 7. A picture with no ink becomes one background pixel at any angle.
TEST(TurnPicture, ACropsToTheInkAndKeepsOnePixelWhenThereIsNone) {
    Bitmap framed(9, 7, kWhite);
    framed.SetPixel(3, 2, kInk);
    framed.SetPixel(5, 4, kInk);
    const Bitmap turned = TurnPicture(framed, 90, kWhite);
    EXPECT_EQ(turned.Dimensions(), (Size{3, 3}));
    for (int angle : {0, 30, 90}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(TurnPicture(Bitmap(6, 4, kWhite), angle, kWhite), Bitmap(1, 1, kWhite));
    }
}

// The pixels of `colour` as 8-connected pieces.
int Pieces(const Bitmap& picture, Colour colour) {
    std::vector<bool> seen(size_t(picture.Width() * picture.Height()));
    int pieces = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != colour || seen[size_t(y * picture.Width() + x)]) continue;
            ++pieces;
            std::queue<Point> open;
            open.push({x, y});
            seen[size_t(y * picture.Width() + x)] = true;
            while (!open.empty()) {
                const Point p = open.front();
                open.pop();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x + dx, ny = p.y + dy;
                        if (picture.Pixel(nx, ny) != colour) continue;
                        if (seen[size_t(ny * picture.Width() + nx)]) continue;
                        seen[size_t(ny * picture.Width() + nx)] = true;
                        open.push({nx, ny});
                    }
            }
        }
    return pieces;
}

// A 60-pixel line one pixel thick must not break into separate pieces when turned. Its cropped box
// must match the turned length within 2.5 pixels; at 45 degrees that is about 1 + 59 * 0.707 =
// 42.7 each way.
TEST(TurnPicture, AOnePixelLineStaysOnePieceAtAnyAngle) {
    Bitmap line(60, 3, kWhite);
    for (int x = 0; x < 60; ++x) line.SetPixel(x, 1, kInk);
    for (int angle : {1, 30, 45, 135, 200, 359}) {
        SCOPED_TRACE(angle);
        const Bitmap turned = TurnPicture(line, angle, kWhite);
        EXPECT_EQ(Pieces(turned, kInk), 1);
        // The line's length is kept: its box spans about 60 pixels along the turned direction.
        const double radians = angle * 3.14159 / 180;
        EXPECT_NEAR(turned.Width(), 1 + 59 * std::fabs(std::cos(radians)), 2.5);
        EXPECT_NEAR(turned.Height(), 1 + 59 * std::fabs(std::sin(radians)), 2.5);
    }
}

TEST(TurnPicture, BackgroundPixelsAreNeverCopied) {
    Bitmap block(20, 10, 0x00FF00);
    block.FillRect({5, 3, 10, 4}, 0x0000FF);
    const Bitmap turned = TurnPicture(block, 30, 0x00FF00);
    int red = 0, other = 0;
    for (int y = 0; y < turned.Height(); ++y)
        for (Colour c : turned.Scanline(y)) {
            if (c == 0x0000FF)
                ++red;
            else if (c != 0x00FF00)
                ++other;
        }
    EXPECT_GE(red, 40);  // the 10 x 4 block, holes filled by the backward pass
    // No pixel of a third colour may appear: turned pixels are copied, never mixed, and the rest
    // is filled with the background given.
    EXPECT_EQ(other, 0);
    // Its corners turned clockwise: the top-left corner is the highest point.
    EXPECT_EQ(turned.Pixel(0, 0), 0x00FF00u);
}

}  // namespace
}  // namespace nv
