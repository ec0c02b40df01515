// The font size a text element takes when its place is stretched.
#include "compose/fit_text_to_size.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TextRenderInputs Text(const std::string& text, int size) {
    TextRenderInputs inputs;
    inputs.text = text;
    inputs.fontSize = size;
    return inputs;
}

Size InkOf(const std::string& text, int size) {
    return RenderTextSymbol(Text(text, size)).bitmap.Dimensions();
}

TEST(FitTextToSize, ItsOwnPlaceKeepsItsSizeInOneRendering) {
    const Size own = InkOf("ab", 22);
    const FittedText fitted = FitTextToSize(Text("ab", 22), 1.0f, own);
    EXPECT_EQ(fitted.fontSize, 22);
    EXPECT_EQ(fitted.renders, 1);
    EXPECT_EQ(fitted.bitmap.Dimensions(), own);
}

TEST(FitTextToSize, AWiderPlaceGrowsTheTextUntilItsInkFills) {
    const Size target = InkOf("ab", 40);
    const FittedText fitted = FitTextToSize(Text("ab", 22), 40.0f / 22.0f, target);
    // Started at int(22 * 1.818) = 39 and stepped up; ink that overshoots is taken back by one.
    EXPECT_LE(fitted.bitmap.Width(), target.width);
    EXPECT_GE(fitted.fontSize, 39);
    EXPECT_LE(fitted.fontSize, 40);
    EXPECT_EQ(fitted.bitmap, RenderTextSymbol(Text("ab", fitted.fontSize)).bitmap);
}

TEST(FitTextToSize, APlaceHigherThanWideIsMatchedByItsHeight) {
    const Size target = InkOf("l", 30);
    ASSERT_GT(target.height, target.width);
    const FittedText fitted = FitTextToSize(Text("l", 22), 1.0f, target);
    EXPECT_EQ(fitted.bitmap.Height(), target.height);
}

TEST(FitTextToSize, TheSizeKeptIsTheSizeDrawnAtEitherEnd) {
    // Far too small a place: the search walks below 8, where every size draws as 8.
    const FittedText small = FitTextToSize(Text("W", 8), 0.5f, {2, 1});
    EXPECT_EQ(small.fontSize, 8);
    EXPECT_EQ(small.renders, 1);
    // Far too large: above 250 everything draws as 250.
    const FittedText large = FitTextToSize(Text("W", 200), 1.5f, {2000, 1000});
    EXPECT_EQ(large.fontSize, 250);
    EXPECT_EQ(large.renders, 1);
}

}  // namespace
}  // namespace nv
