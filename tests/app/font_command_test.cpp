// フォント chosen from a text symbol's popup menu: what the text settings keep and how the text
// is drawn again.
#include "palettes/font_command.h"

#include <gtest/gtest.h>

#include "palettes/popup_items.h"
#include "tests/app/popup_fixture.h"

namespace nv::testing_app {
namespace {

TEST(FontCommand, FontIndexNamesTheProgramsFaces) {
    // The five listed Japanese faces map to 1 to 5 and Times New Roman to 6; any other face, like
    // Arial or IPAGothic, gives 0.
    const std::pair<std::string_view, int> cases[] = {
        {"ＭＳ Ｐゴシック", 1}, {"ＭＳ Ｐ明朝", 2},     {"MS UI Gothic", 3}, {"ＭＳ ゴシック", 4},
        {"ＭＳ 明朝", 5},       {"Times New Roman", 6}, {"Arial", 0},        {"IPAGothic", 0}};
    for (const auto& [face, index] : cases) EXPECT_EQ(FontIndexOf(face), index) << face;
}

TEST(FontCommand, WesternCharSetOnlyForItalicTimesOverLowerCaseLetters) {
    struct Case {
        std::string_view face;
        bool italic;
        std::string_view text;
        int charSet;
    };
    // 0 only for italic Times New Roman over all lower-case letters; a digit, a capital, an
    // upright face or another face each give 128.
    const Case cases[] = {
        {"Times New Roman", true, "abc", 0},    {"Times New Roman", true, "abc1", 128},
        {"Times New Roman", false, "abc", 128}, {"ＭＳ 明朝", true, "abc", 128},
        {"Times New Roman", true, "aBc", 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharSetFor(c.face, c.italic, c.text), c.charSet)
            << c.face << " " << c.italic << " " << c.text;
}

class FontScenario : public PopupScenario {
  protected:
    // The text spec sits at offset 0 of the base state's data.
    TextSpec SpecOf(int symbol) { return *TextSpecAt(RecordOf(symbol).states[1].data, 0); }
    void ChooseFontOf(int symbol, std::optional<FontSpec> answer) {
        Ws().QueueFontAnswer(std::move(answer));
        Choose(symbol, std::string(popup_item::kFont));
    }
};

TEST_F(FontScenario, AcceptingTheDialogUnchangedKeepsSizeAndPicture) {
    const int x = MakeText("abc", {300, 200});
    const Bitmap before = BitmapOf(x);
    const TextSpec spec = SpecOf(x);
    FontSpec same;
    // Times New Roman at cell height 22 matches the fresh text symbol, so the picture must come
    // out identical.
    same.face = "Times New Roman";
    same.cellHeight = 22;
    ChooseFontOf(x, same);
    EXPECT_EQ(SpecOf(x).fontSize, 22.0f);
    EXPECT_EQ(SpecOf(x).pointSize, spec.pointSize);
    EXPECT_EQ(SpecOf(x).weight, 0);
    EXPECT_EQ(BitmapOf(x), before);
}

TEST_F(FontScenario, TheChoiceIsStoredAndDrawnAndRevertGivesTheFirstTextBack) {
    const int x = MakeText("abc", {300, 200});
    const Bitmap first = BitmapOf(x);
    const SymbolState firstBase = RecordOf(x).states[1];
    FontSpec chosen;
    chosen.face = "Times New Roman";
    chosen.cellHeight = 40;
    chosen.weight = 700;
    chosen.italic = true;
    ChooseFontOf(x, chosen);
    const TextSpec spec = SpecOf(x);
    EXPECT_EQ(spec.fontSize, 40.0f);
    // A cell height of 40 is stored as fontSize 40 with pointSize 30, and the face as index 6.
    EXPECT_EQ(spec.pointSize, 30);
    EXPECT_EQ(spec.weight, 700);
    EXPECT_EQ(spec.italic, 1);
    EXPECT_EQ(spec.fontIndex, 6);
    EXPECT_EQ(spec.charSet, 0);
    // The larger, bold italic face draws a taller picture.
    EXPECT_GT(BitmapOf(x).Height(), first.Height());
    // The window keeps its place and its margins.
    EXPECT_EQ(RecordOf(x).states[1].marginLeft, firstBase.marginLeft);

    chosen.face = "ＭＳ 明朝";
    // Same settings with the face changed: index 5, and charSet 128, since only italic Times New
    // Roman over lower-case letters gets 0.
    ChooseFontOf(x, chosen);
    EXPECT_EQ(SpecOf(x).fontIndex, 5);
    EXPECT_EQ(SpecOf(x).charSet, 128);

    Choose(x, std::string(popup_item::kRevertToFirst));
    // Revert copies the first state's text spec back, which restores size 22 and the first
    // picture.
    EXPECT_EQ(SpecOf(x), *TextSpecAt(RecordOf(x).states[0].data, 0));
    EXPECT_EQ(SpecOf(x).fontSize, 22.0f);
    EXPECT_EQ(BitmapOf(x), first);
}

TEST_F(FontScenario, ACancelledDialogChangesNothing) {
    const int x = MakeText("abc", {300, 200});
    const SymbolRecord before = RecordOf(x);
    // An empty answer stands for the dialog being cancelled; the whole record must stay as it was.
    ChooseFontOf(x, std::nullopt);
    EXPECT_EQ(RecordOf(x), before);
}

}  // namespace
}  // namespace nv::testing_app
