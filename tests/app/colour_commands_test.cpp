// テキストカラー and 背景色 chosen from the symbol's popup menu: what is refused, which pixels
// change, and that the new colours last through a rebuild and a kept pre-rotation picture.
#include "palettes/colour_commands.h"

#include <gtest/gtest.h>

#include "compose/rebuild_at_scale.h"
#include "palettes/popup_items.h"
#include "symbols/image_symbol.h"
#include "tests/app/popup_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

using test::CountInk;
using test::CountPixels;

// A fresh text symbol has black text on white, as the refusal cases below show; red and yellow
// differ from both, so counting them after a change cannot pick up pixels of the old colours.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kYellow = 0x00FFFF;

class ColourScenario : public PopupScenario {
  protected:
    // The answer is queued before the item is chosen, because the colour dialog takes it while the
    // item runs; queued afterwards, it would not be there when the dialog asks.
    void Recolour(int symbol, std::string_view item, Colour chosen) {
        Ws().QueueColourAnswer(chosen);
        Choose(symbol, std::string(item));
    }
    // A black frame with a grey edge on white, as an opened picture would be: cropped, the
    // white inside the frame is its background.
    int MakeBlockImage(Point at) {
        // The black block covers x 5 to 16 and y 5 to 12, the white hole x 8 to 12 and y 8 to 9
        // inside it, and the grey column stands at x 17, just right of the block.
        Bitmap picture(30, 20, kWhite);
        picture.FillRect({5, 5, 12, 8}, kBlack);
        picture.FillRect({8, 8, 5, 2}, kWhite);
        picture.FillRect({17, 5, 1, 8}, 0x808080);
        return MakeImage(picture, at);
    }
    Bitmap BaseImage(int symbol) {
        // State 1's element 0 holds the stored image pixels; an empty Bitmap when there are none
        // makes the comparison fail instead of dereferencing nothing.
        return ImageElementPixels(RecordOf(symbol).states[1].data, 0).value_or(Bitmap());
    }
};

TEST_F(ColourScenario, AColourEqualToTheOtherOneIsRefusedAndNothingChanges) {
    const int text = MakeText("x", {300, 200});
    struct Case {
        std::string_view item;
        Colour chosen;
    };
    // With black on white, white text equals the background and a black background equals the
    // text, so each item meets its own refusal.
    const Case cases[] = {{popup_item::kTextColour, kWhite}, {popup_item::kBackColour, kBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Everything is captured again on each pass, and beeps and messages are checked as
        // increases, so the second case does not depend on the first.
        const SymbolRecord before = RecordOf(text);
        const Bitmap shown = Shown(text);
        const int beeps = Ws().BeepCount();
        const size_t messages = Ws().Messages().size();
        Recolour(text, c.item, c.chosen);
        EXPECT_EQ(Ws().BeepCount(), beeps + 1);
        ASSERT_EQ(Ws().Messages().size(), messages + 1);
        EXPECT_EQ(Ws().Messages().back().title, kSameColoursTitle);
        EXPECT_EQ(Ws().Messages().back().text, kSameColoursText);
        EXPECT_EQ(RecordOf(text), before);
        EXPECT_EQ(Shown(text), shown);
    }
    // A cancelled dialog changes nothing either, silently.
    const Bitmap shown = Shown(text);
    // An empty answer stands for the dialog being cancelled.
    Ws().QueueColourAnswer(std::nullopt);
    Choose(text, std::string(popup_item::kBackColour));
    EXPECT_EQ(Shown(text), shown);
    // Still two: only the two refused cases beeped.
    EXPECT_EQ(Ws().BeepCount(), 2);
}

TEST_F(ColourScenario, ABackChangeKeepsEveryOtherPixelOfSmoothText) {
    const int text = MakeText("S", {300, 200}, kBlack, kWhite, 40);
    const Bitmap before = BitmapOf(text);
    // Edge pixels are those neither white nor black; without any, the check below could not show
    // that in-between shades are left alone.
    int edges = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (Colour c : before.Scanline(y)) edges += (c != kWhite && c != kBlack);
    ASSERT_GT(edges, 0) << "the text should have anti-aliased edges";

    Recolour(text, popup_item::kBackColour, kYellow);
    const Bitmap& after = BitmapOf(text);
    ASSERT_EQ(after.Dimensions(), before.Dimensions());
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x) {
            const Colour was = before.Pixel(x, y);
            // Only pixels that were exactly white turn yellow; black and every anti-aliased shade
            // keep their old value.
            ASSERT_EQ(after.Pixel(x, y), was == kWhite ? kYellow : was) << x << "," << y;
        }
    // Both the first state and the base state take the new background, and the text colour stays
    // black in both.
    for (const SymbolState& state : {RecordOf(text).states[0], RecordOf(text).states[1]}) {
        EXPECT_EQ(state.backColor, kYellow);
        EXPECT_EQ(state.textColor, kBlack);
    }
    // The window shows it on the new background, margins included.
    EXPECT_EQ(CountPixels(Shown(text), kWhite), 0);
}

TEST_F(ColourScenario, ATextChangeOnAnImageKeepsItsBackgroundWhateverCameBefore) {
    // The second case follows a background change of another symbol, whose old background must
    // not be taken for this one's.
    for (bool otherFirst : {false, true}) {
        SCOPED_TRACE(otherFirst);
        // A separate text symbol gets a yellow background before the image is made, so a
        // background remembered from it would show up as wrong white counts.
        if (otherFirst) Recolour(MakeText("y", {500, 300}), popup_item::kBackColour, kYellow);
        const int image = MakeBlockImage({300, 200});
        const Bitmap before = BitmapOf(image);
        // White pixels are the image's background and must all stay white after the text colour
        // changes.
        const int ground = CountPixels(before, kWhite);
        Recolour(image, popup_item::kTextColour, kRed);
        const Bitmap& after = BitmapOf(image);
        EXPECT_EQ(CountPixels(after, kWhite), ground);
        // Every pixel that was not white turns red, the grey edge included as well as the black.
        EXPECT_EQ(CountPixels(after, kRed), before.Width() * before.Height() - ground);
        // The stored pixels of both states follow, so a rebuild draws the same.
        EXPECT_EQ(BaseImage(image), after);
        EXPECT_EQ(ImageElementPixels(RecordOf(image).states[0].data, 0), after);
        EXPECT_EQ(RecordOf(image).states[1].textColor, kRed);
    }
}

TEST_F(ColourScenario, AKeptPreRotationPictureAndStateTakeTheNewColours) {
    const int image = MakeBlockImage({300, 200});
    SymbolRecord& r = RecordOf(image);
    // A kept pre-rotation picture and state are set up by hand: hasImage set to -1, state 2 a copy
    // of the base state, and the snapshot the picture now shown.
    r.hasImage = -1;
    r.states[2] = r.states[1];
    r.snapshot = BitmapOf(image);
    // The white count is taken from the snapshot before the change; afterwards exactly that many
    // snapshot pixels are yellow and none are white.
    const int ground = CountPixels(r.snapshot, kWhite);
    Recolour(image, popup_item::kBackColour, kYellow);
    const SymbolRecord& after = RecordOf(image);
    EXPECT_EQ(after.states[2].backColor, kYellow);
    EXPECT_EQ(CountPixels(after.snapshot, kYellow), ground);
    EXPECT_EQ(CountPixels(after.snapshot, kWhite), 0);
    // The kept state's element pixels must equal the newly shown picture.
    EXPECT_EQ(ImageElementPixels(after.states[2].data, 0), BitmapOf(image));
}

TEST_F(ColourScenario, ColoursLastThroughAStretch) {
    const int text = MakeText("ab", {300, 200});
    const int image = MakeBlockImage({300, 300});
    for (int symbol : {text, image}) {
        SCOPED_TRACE(symbol);
        // Background first, then text, each against the colour now current, so neither is refused
        // for matching the other.
        Recolour(symbol, popup_item::kBackColour, kYellow);
        Recolour(symbol, popup_item::kTextColour, kRed);
        const SymbolState& base = RecordOf(symbol).states[1];
        // The base state's size doubled, for example 40 x 20 becoming 80 x 40; a rebuild that fell
        // back to black on white would leave white or black pixels.
        ASSERT_TRUE(
            RebuildAtScale(app->symbols, symbol, {base.bitmapWidth * 2, base.bitmapHeight * 2})
                .rebuilt);
        const Bitmap& stretched = BitmapOf(symbol);
        EXPECT_EQ(CountPixels(stretched, kWhite), 0);
        EXPECT_EQ(CountPixels(stretched, kBlack), 0);
        EXPECT_GT(CountPixels(stretched, kYellow), 0);
        EXPECT_GT(CountInk(stretched, kYellow), 0);
        EXPECT_EQ(RecordOf(symbol).states[1].textColor, kRed);
    }
}

}  // namespace
}  // namespace nv::testing_app
