// 最初の状態に戻す and 貼り付け from the symbol's popup menu.
#include <gtest/gtest.h>

#include <cmath>

#include "app/value_pages.h"
#include "compose/rebuild_at_scale.h"
#include "imageio/image_dialog_filters.h"
#include "imageio/open_image.h"
#include "palettes/popup_items.h"
#include "tests/app/popup_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

using test::CountPixels;

// Adds a stretch by a whole factor of the base state's size, and the index of the most recently
// made symbol.
class RevertScenario : public PopupScenario {
  protected:
    void Stretch(int symbol, int factor) {
        const SymbolState& base = RecordOf(symbol).states[1];
        ASSERT_TRUE(RebuildAtScale(app->symbols, symbol,
                                   {base.bitmapWidth * factor, base.bitmapHeight * factor})
                        .rebuilt);
    }
    // nextSymbolIndex is one past the last index handed out, so the newest symbol is one below it.
    int Newest() { return app->symbols.nextSymbolIndex - 1; }
};

TEST_F(RevertScenario, RevertToFirstGivesBackTheFirstPictureOfEveryKindOfSymbol) {
    Bitmap picture(30, 20, 0xFFFFFF);
    picture.FillRect({5, 5, 12, 8}, 0x000000);
    const int text = MakeText("ab", {300, 200});
    const int image = MakeImage(picture, {300, 300});
    MakeText("c", {500, 300});
    MakeText("d", {530, 300});
    const int composite = Enclose({490, 290}, {560, 340});
    ASSERT_NE(composite, 0);
    for (int symbol : {text, image, composite}) {
        SCOPED_TRACE(symbol);
        const Bitmap first = BitmapOf(symbol);
        // The first state's data is kept here because it must come back as states[1] after the
        // revert.
        const StateData firstData = RecordOf(symbol).states[0].data;
        Stretch(symbol, 3);
        ASSERT_NE(BitmapOf(symbol).Dimensions(), first.Dimensions());
        Choose(symbol, std::string(popup_item::kRevertToFirst));
        EXPECT_EQ(BitmapOf(symbol), first);
        EXPECT_EQ(RecordOf(symbol).states[1].data, firstData);
        EXPECT_EQ(RecordOf(symbol).states[1].bitmapWidth, first.Width());
        // Stretching again starts from the first sizes.
        Stretch(symbol, 2);
        // A second stretch by 2 gives twice the first width, not twice the tripled one.
        EXPECT_EQ(BitmapOf(symbol).Width(), std::lround(first.Width() * 2.0));
    }
}

TEST_F(RevertScenario, RevertToFirstDropsAKeptRotationWithItsAngleAndPage) {
    const int x = MakeText("x", {300, 200});
    const Bitmap first = BitmapOf(x);
    OpenValuePage(*app, ValuePage::Rotation, x);
    SymbolRecord& r = RecordOf(x);
    // The record is set up by hand as if turned: hasImage -1, an angle, states[1] copied into
    // states[2] and a snapshot. The revert must clear all of them and release the rotation page.
    r.hasImage = -1;
    r.rotationAngle = 30;
    r.states[2] = r.states[1];
    r.snapshot = Bitmap(3, 3, 0);
    Choose(x, std::string(popup_item::kRevertToFirst));
    const SymbolRecord& after = RecordOf(x);
    EXPECT_EQ(after.hasImage, 0);
    EXPECT_EQ(after.rotationAngle, 0);
    EXPECT_TRUE(after.snapshot.Empty());
    EXPECT_TRUE(after.states[2].data.empty());
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Rotation)], 0);
    EXPECT_EQ(BitmapOf(x), first);
}

TEST_F(RevertScenario, RevertAfterARecolourShowsNoOldBackground) {
    Bitmap picture(30, 20, 0xFFFFFF);
    picture.FillRect({5, 5, 12, 8}, 0x000000);
    const int image = MakeImage(picture, {300, 300});
    Stretch(image, 2);
    // The colour dialog answer is queued before the background item is chosen, so the recolour
    // uses it.
    Ws().QueueColourAnswer(Colour(0x00FFFF));
    Choose(image, std::string(popup_item::kBackColour));
    Choose(image, std::string(popup_item::kRevertToFirst));
    // No white pixel may remain, either in the symbol's bitmap or on its window's surface.
    EXPECT_EQ(CountPixels(BitmapOf(image), 0xFFFFFF), 0);
    EXPECT_EQ(CountPixels(Shown(image), 0xFFFFFF), 0);
}

TEST_F(RevertScenario, PastedTextBecomesATextSymbolOfItsFirstLineCountedOnce) {
    const int x = MakeText("x", {300, 200});
    struct Case {
        std::string clipboard;
        std::string text;
    };
    // The first line ends at either \n or \r\n. The third case shows a long line cut to its first
    // 29 characters.
    const Case cases[] = {
        {"ab\ncd", "ab"},
        {"ab\r\ncd", "ab"},
        {"abcdefghijklmnopqrstuvwxyz0123456789\nz", "abcdefghijklmnopqrstuvwxyz012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        // The count is taken fresh each time, so every paste must add exactly one symbol.
        const int count = Count();
        Ws().SetClipboardText(c.clipboard);
        Choose(x, std::string(popup_item::kPaste));
        EXPECT_EQ(Count(), count + 1);
        ASSERT_NE(Newest(), x);
        EXPECT_EQ(LoadTextSpec(app->symbols, Newest())->text, c.text);
    }
}

TEST_F(RevertScenario, APastedPictureBecomesOneNewCroppedSymbolAndAWhiteOneNone) {
    const int x = MakeText("x", {300, 200});
    const Bitmap before = BitmapOf(x);
    Bitmap picture(40, 30, 0xFFFFFF);
    picture.FillRect({10, 8, 7, 5}, 0x0000FF);
    Ws().SetClipboardImage(picture);
    Choose(x, std::string(popup_item::kPaste));
    // One symbol before and the pasted one after. Its bitmap is cropped to the picture's 7 x 5
    // non-white block.
    ASSERT_EQ(Count(), 2);
    const int pasted = Newest();
    EXPECT_EQ(BitmapOf(pasted).Dimensions(), (Size{7, 5}));
    EXPECT_EQ(RecordOf(pasted).kind, kKindImage);
    // The first element header of the new symbol must mark its source as a capture.
    EXPECT_EQ(ElementHeaderAt(RecordOf(pasted).states[1].data, 0)->sourceKind, kSourceCapture);
    EXPECT_EQ(BitmapOf(x), before);

    // An all-white picture adds no symbol and instead leaves a failure message.
    Ws().SetClipboardImage(Bitmap(40, 30, 0xFFFFFF));
    Choose(x, std::string(popup_item::kPaste));
    EXPECT_EQ(Count(), 2);
    ASSERT_FALSE(Ws().Messages().empty());
    EXPECT_EQ(Ws().Messages().back().title, kFileFailureTitle);
    EXPECT_EQ(Ws().Messages().back().text, "データの読み取りに失敗しました。");
}

TEST_F(RevertScenario, PrintSendsTheWindowsPictureUnderTheSymbolsName) {
    const int x = MakeText("x", {300, 200});
    Choose(x, std::string(popup_item::kPrint));
    ASSERT_EQ(Ws().PrintJobs().size(), 1u);
    // The single print job is named from the symbol name and carries exactly the window's surface.
    EXPECT_EQ(Ws().PrintJobs()[0].documentName, RecordOf(x).symbolName + " の印刷");
    EXPECT_EQ(Ws().PrintJobs()[0].picture, Shown(x));
}

}  // namespace
}  // namespace nv::testing_app
