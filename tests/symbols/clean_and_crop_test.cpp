// Cleaning a picture to one ground colour and cropping it to what stands out.
#include "symbols/clean_and_crop.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr Colour kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr Colour Grey(uint32_t v) { return Rgb(v, v, v); }

TEST(Luminance, WeighsRedGreenBlueAndRoundsHalvesUp) {
    EXPECT_EQ(Luminance(kWhite), 255);
    EXPECT_EQ(Luminance(Rgb(255, 0, 0)), 77);   // 76.5
    EXPECT_EQ(Luminance(Rgb(0, 255, 0)), 150);  // 150.45
    EXPECT_EQ(Luminance(Rgb(0, 0, 255)), 28);   // 28.05
    EXPECT_EQ(Luminance(Grey(200)), 200);
}

struct CleanCase {
    const char* name;
    Size size;
    Colour ground;
    std::vector<std::pair<Rect, Colour>> paint;
    Rect box;  // expected crop in the source; empty: nothing found
    Colour back;
    Colour dark;
};

// Cases print as their name, not as a dump of their bytes.
void PrintTo(const CleanCase& c, std::ostream* out) { *out << c.name; }

class CleanAndCropTable : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanAndCropTable, FindsTheGroundAndTheBox) {
    const CleanCase& c = GetParam();
    Bitmap source(c.size.width, c.size.height, c.ground);
    for (const auto& [rect, colour] : c.paint) source.FillRect(rect, colour);
    const std::optional<CleanedPicture> cleaned = CleanAndCrop(source);
    if (c.box.width == 0) {
        EXPECT_EQ(cleaned, std::nullopt);
        return;
    }
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(cleaned->back, c.back);
    EXPECT_EQ(cleaned->dark, c.dark);
    EXPECT_EQ(cleaned->picture.Dimensions(), (Size{c.box.width, c.box.height}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanAndCropTable,
    ::testing::Values(
        CleanCase{"BlackOnWhite",
                  {30, 20},
                  kWhite,
                  {{{5, 4, 6, 3}, kBlack}},
                  {5, 4, 6, 3},
                  kWhite,
                  kBlack},
        CleanCase{"AllWhiteHoldsNothing", {10, 10}, kWhite, {}, {}, 0, 0},
        // The rows between the top and bottom ink widen the box on either side.
        CleanCase{"InkWidestInAMiddleRow",
                  {20, 16},
                  kWhite,
                  {{{10, 2, 2, 1}, kBlack},
                   {{10, 12, 2, 1}, kBlack},
                   {{3, 7, 1, 1}, kBlack},
                   {{17, 8, 1, 1}, kBlack}},
                  {3, 2, 15, 11},
                  kWhite,
                  kBlack},
        // The dark colour of an all-black picture turns white and becomes the ground.
        CleanCase{"AllBlackIsOneBlackBlock", {10, 6}, kBlack, {}, {0, 0, 10, 6}, kWhite, kBlack},
        // White over a sixth of a black field of moderate shape: the colours are exchanged.
        CleanCase{"WhiteOverASixthOfBlack",
                  {10, 10},
                  kBlack,
                  {{{2, 2, 5, 5}, kWhite}},
                  {2, 2, 5, 5},
                  kBlack,
                  kWhite},
        CleanCase{"WhiteUnderASixthOfBlack",
                  {10, 10},
                  kBlack,
                  {{{2, 2, 4, 4}, kWhite}},
                  {0, 0, 10, 10},
                  kWhite,
                  kBlack},
        // A flat bar is never exchanged, a squarer one is.
        CleanCase{"FlatBarKeepsWhiteGround",
                  {40, 8},
                  kBlack,
                  {{{22, 0, 18, 8}, kWhite}},
                  {0, 0, 22, 8},
                  kWhite,
                  kBlack},
        CleanCase{"SquarerBarIsExchanged",
                  {40, 12},
                  kBlack,
                  {{{22, 0, 18, 12}, kWhite}},
                  {22, 0, 18, 12},
                  kBlack,
                  kWhite},
        // The exchange wants height / width strictly between 1/4 and 4.
        CleanCase{"QuarterHighKeepsWhiteGround",
                  {40, 10},
                  kBlack,
                  {{{28, 0, 12, 10}, kWhite}},
                  {0, 0, 28, 10},
                  kWhite,
                  kBlack},
        CleanCase{"FourTimesHighKeepsWhiteGround",
                  {10, 40},
                  kBlack,
                  {{{0, 28, 10, 12}, kWhite}},
                  {0, 0, 10, 28},
                  kWhite,
                  kBlack},
        // Equal brightness: the darkest found first, the brightest found last.
        CleanCase{
            "TiesDarkestFirstBrightestLast",
            {20, 10},
            Rgb(250, 255, 255),  // brightness 254
            {{{5, 2, 3, 3}, Rgb(255, 0, 0)}, {{10, 5, 2, 2}, Grey(77)}, {{19, 9, 1, 1}, Grey(254)}},
            {5, 2, 7, 5},
            Grey(254),
            Rgb(255, 0, 0)},
        // Light grey alone differs from white by less than 56: found by the second pass.
        CleanCase{"LightGreyBySecondPass",
                  {20, 20},
                  kWhite,
                  {{{3, 4, 2, 5}, Grey(0xD0)}},
                  {3, 4, 2, 5},
                  kWhite,
                  Grey(0xD0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CleanAndCrop, GreysNearTheGroundAreCleanedAndTheInkKeepsItsColours) {
    Bitmap source(30, 20, kWhite);
    source.FillRect({4, 4, 3, 3}, kBlack);
    source.FillRect({20, 10, 2, 2}, Rgb(200, 30, 30));  // dark red: kept as it is
    source.FillRect({10, 6, 2, 2}, Grey(200));          // 55 from white: cleaned
    source.FillRect({14, 6, 2, 2}, Grey(199));          // 56 from white: kept
    source.FillRect({8, 9, 3, 2}, Grey(0xF0));          // inside the box: cleaned
    source.SetPixel(25, 18, Grey(0xE0));                // outside the ink's box: ignored
    const std::optional<CleanedPicture> cleaned = CleanAndCrop(source);
    ASSERT_TRUE(cleaned);
    const Bitmap& p = cleaned->picture;
    EXPECT_EQ(p.Dimensions(), (Size{18, 8}));  // x 4..21, y 4..11
    EXPECT_EQ(p.Pixel(0, 0), kBlack);
    EXPECT_EQ(p.Pixel(16, 6), Rgb(200, 30, 30));
    EXPECT_EQ(p.Pixel(6, 2), kWhite);
    EXPECT_EQ(p.Pixel(10, 2), Grey(199));
    EXPECT_EQ(p.Crop({4, 5, 3, 2}), Bitmap(3, 2, kWhite));
}

TEST(CleanAndCrop, TheMainWindowsGreysCountAsWhiteInACapture) {
    Bitmap source(30, 20, 0xFBFDFE);
    source.FillRect({0, 8, 30, 1}, 0xC3C7C9);  // a grid line
    source.FillRect({5, 3, 4, 4}, kBlack);
    const std::optional<CleanedPicture> capture = CleanAndCrop(source, true);
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->back, kWhite);
    EXPECT_EQ(capture->picture.Dimensions(), (Size{4, 4}));
    EXPECT_EQ(capture->picture.Pixel(0, 0), kBlack);

    // The empty work area: the grid line is a picture of its own, but not in a capture.
    Bitmap grid(30, 20, 0xFBFDFE);
    grid.FillRect({0, 8, 30, 1}, 0xC3C7C9);
    const std::optional<CleanedPicture> plain = CleanAndCrop(grid);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->back, 0xFBFDFEu);
    EXPECT_EQ(plain->picture.Dimensions(), (Size{30, 1}));
    EXPECT_EQ(CleanAndCrop(grid, true), std::nullopt);
}

}  // namespace
}  // namespace nv
