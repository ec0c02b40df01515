// Enclosing part of one composite copies the enclosed elements out into a new symbol window; the
// composite stays as it was.
#include <gtest/gtest.h>

#include "compose/split_elements.h"
#include "imageio/save_symbol.h"
#include "tests/compose/compose_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

class Splitting : public ComposeScenario {
  protected:
    // "a", "b" and "c" 40 pixels apart, composed, the composite moved to (300, 400).
    void SetUp() override {
        ComposeScenario::SetUp();
        a = MakeText("a", {300, 200});
        b = MakeText("b", {340, 200});
        c = MakeText("c", {380, 200});
        composite = Enclose({290, 190}, {420, 240});
        ASSERT_NE(composite, 0);
        Place(composite, {300, 400});
        before = RecordOf(composite);
    }
    // The client x where element `n` (0, 1, 2) of the composite starts.
    int ElementLeft(int n) { return 300 + RecordOf(composite).states[1].marginLeft + 40 * n; }

    int a = 0, b = 0, c = 0, composite = 0;
    SymbolRecord before;
};

TEST_F(Splitting, OneEnclosedElementBecomesASymbolShowingJustIt) {
    RecordOf(composite).fileNameIndex = 7;  // the composite was saved
    const int piece = Enclose({ElementLeft(1) + 2, 390}, {ElementLeft(1) + 4, 440});
    ASSERT_NE(piece, 0);
    EXPECT_EQ(BitmapOf(piece), BitmapOf(b));
    EXPECT_EQ(WindowPicture(RecordOf(piece), BitmapOf(piece)),
              WindowPicture(RecordOf(b), BitmapOf(b)));
    EXPECT_EQ(Ws().Surface(WindowOf(piece)), Ws().Surface(WindowOf(b)));
    const SymbolRecord& r = RecordOf(piece);
    EXPECT_EQ(r.kind, kKindText);
    EXPECT_EQ(r.kindName, "テキスト");
    EXPECT_EQ(r.elementCount, 1);
    EXPECT_EQ(r.dataSize, 93);
    ASSERT_EQ(Elements(piece).size(), 1u);
    EXPECT_EQ(Elements(piece)[0].header.elementX, 0);
    EXPECT_EQ(Elements(piece)[0].header.elementY, 0);
    // A symbol of its own: a fresh name, no file, at the standard place.
    EXPECT_EQ(r.fileNameIndex, 0);
    EXPECT_EQ(r.symbolName.rfind("Symbol", 0), 0u);
    EXPECT_NE(r.symbolName, RecordOf(composite).symbolName);
    EXPECT_NE(r.symbolName, RecordOf(b).symbolName);
    EXPECT_EQ(Placed(piece), (Point{224, 88}));
    EXPECT_EQ(Ws().Title(app->windows.main), std::string(kMainTitle) + "5");
    // The composite is untouched.
    EXPECT_EQ(RecordOf(composite).states[1], before.states[1]);
    EXPECT_EQ(RecordOf(composite).elementCount, 3);
}

TEST_F(Splitting, TwoEnclosedElementsKeepTheirDistanceInDataOrder) {
    const int piece = Enclose({ElementLeft(1) + 2, 390}, {ElementLeft(2) + 2, 440});
    ASSERT_NE(piece, 0);
    const std::vector<ElementSpan> elements = Elements(piece);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].header.elementX - elements[0].header.elementX, 40);
    const std::vector<ElementSpan> whole = Elements(composite);
    EXPECT_EQ(elements[1].header.elementY - elements[0].header.elementY,
              whole[2].header.elementY - whole[1].header.elementY);
    // The piece shows exactly what the composite shows of those two.
    const int left = std::min(whole[1].header.elementX, whole[2].header.elementX);
    const int top = std::min(whole[1].header.elementY, whole[2].header.elementY);
    const Bitmap& shown = BitmapOf(piece);
    EXPECT_EQ(shown, BitmapOf(composite).Crop({left, top, shown.Width(), shown.Height()}));
}

TEST_F(Splitting, NothingHappensWithoutATouchedElementOrForACutOrRotatedComposite) {
    const int count = app->symbols.symbolWindowCount;
    // The band lies on the composite's window, in the ground between "a" and "b".
    EXPECT_EQ(Enclose({ElementLeft(0) + 25, 390}, {ElementLeft(0) + 30, 440}), 0);
    struct Case {
        const char* name;
        void (*change)(SymbolRecord&);
    };
    const Case cases[] = {
        {"negative left margin", [](SymbolRecord& r) { r.states[1].marginLeft = -2; }},
        {"negative bottom margin", [](SymbolRecord& r) { r.states[1].marginBottom = -1; }},
        {"rotated", [](SymbolRecord& r) { r.hasImage = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordOf(composite) = before;
        c.change(RecordOf(composite));
        EXPECT_EQ(Enclose({ElementLeft(1) + 2, 390}, {ElementLeft(1) + 4, 440}), 0);
    }
    EXPECT_EQ(app->symbols.symbolWindowCount, count);
}

TEST_F(Splitting, AnImageElementComesOutWithItsPixelsAndKind) {
    Bitmap picture(20, 12, 0xFFFFFF);
    picture.FillRect({3, 2, 10, 6}, 0x0000FF);
    const int image = MakeImage(picture, {300, 600});
    const int text = MakeText("x", {340, 600});
    const int mixed = Enclose({290, 590}, {360, 640});
    ASSERT_NE(mixed, 0);
    EXPECT_EQ(RecordOf(mixed).kind, kKindText | kKindImage);
    Place(mixed, {600, 400});
    const int piece = Enclose({602, 402}, {606, 406});
    ASSERT_NE(piece, 0);
    EXPECT_EQ(RecordOf(piece).kind, kKindImage);
    EXPECT_EQ(RecordOf(piece).kindName, "イメージ");
    EXPECT_EQ(RecordOf(piece).symbolName.rfind("Image", 0), 0u);
    EXPECT_EQ(BitmapOf(piece), BitmapOf(image));
    EXPECT_TRUE(app->symbols.IsLive(text));
}

TEST(SplitPiece, ElementDataThatCannotBeWalkedGivesNothing) {
    SymbolRecord r;
    r.kind = kKindText;
    r.elementCount = 2;
    r.dataSize = 93;  // claims two elements in room for one
    r.states[1].data.assign(93, 0);
    PutElementHeader(r.states[1].data, 0, {.elementKind = kKindText, .elementSize = 93});
    EXPECT_FALSE(SplitPiece(r, {0, 0, 1000, 1000}));
}

}  // namespace
}  // namespace nv::testing_app
