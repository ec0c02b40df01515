// 位置の補正 and 大きさの補正 of a composite: an element dragged or resized, the picture growing
// with it, the values refused, and 終了 putting everything back.
#include "app/correct_elements.h"

#include <gtest/gtest.h>

#include "app/symbol_commands.h"
#include "tests/compose/compose_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

// Composites are made with the compose fixture's helpers and corrected by running a symbol command
// over a queued script.
class CorrectElementsScenario : public ComposeScenario {
  protected:
    // "a" and "b" side by side, enclosed; the composite placed at (400, 300).
    int ComposeAB() {
        MakeText("a", {300, 200});
        MakeText("b", {320, 200});
        // The rectangle from (290, 190) to (380, 260) takes in both letters; a result of 0 means
        // nothing was enclosed.
        const int composite = Enclose({290, 190}, {380, 260});
        EXPECT_NE(composite, 0);
        Place(composite, {400, 300});
        return composite;
    }
    // A 10 x 10 black square and "a" side by side, enclosed; placed at (400, 300).
    int ComposeSquareAndA() {
        // A 30 x 30 picture whose black 10 x 10 square starts at (10, 10).
        Bitmap square(30, 30, 0xFFFFFF);  // mostly white: white is the background
        square.FillRect({10, 10, 10, 10}, 0x000000);
        MakeImage(square, {300, 200});
        MakeText("a", {330, 200});
        const int composite = Enclose({290, 190}, {380, 260});
        // Placed only when something was enclosed; the callers check for 0 themselves.
        if (composite != 0) Place(composite, {400, 300});
        return composite;
    }
    // The element whose text is `text`, or whose kind is `kind`.
    int ElementOf(int symbol, const std::string& text, uint8_t kind = kKindText) {
        // The first element of the given kind wins; the text is compared only for text elements,
        // so any other kind returns its first element. With no match the failure is recorded and 0
        // returned, so the test goes on with element 0.
        const std::vector<ElementSpan> elements = Elements(symbol);
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].header.elementKind != kind) continue;
            if (kind != kKindText ||
                TextSpecAt(RecordOf(symbol).states[1].data, elements[i].offset)->text == text)
                return int(i);
        }
        ADD_FAILURE() << "no element " << text;
        return 0;
    }
    ElementHeader HeaderOf(int symbol, int element) {
        return Elements(symbol)[size_t(element)].header;
    }
    // The middle of an element on the screen while the symbol is shown at (0, 0) of its window.
    Point MiddleOf(int symbol, int element) {
        const ElementHeader h = HeaderOf(symbol, element);
        const Rect client = Ws().ClientRect(WindowOf(symbol));
        // Integer halves: an element 15 wide at elementX 20 gives client.x + 27.
        return {client.x + h.elementX + h.elementWidth / 2,
                client.y + h.elementY + h.elementHeight / 2};
    }
    float ElementTextSize(int symbol, int element) {
        return TextSpecAt(RecordOf(symbol).states[1].data, Elements(symbol)[size_t(element)].offset)
            ->fontSize;
    }
    void Correct(int symbol, std::string_view item, const Script& script) {
        // The script is queued before the command runs, because the command plays it while it
        // runs.
        Ws().QueueScript(script);
        RunSymbolCommand(*app, item, symbol);
    }
};

TEST_F(CorrectElementsScenario, DraggingAnElementRightWidensThePictureAndKeepsItWhole) {
    const int composite = ComposeAB();
    const int b = ElementOf(composite, "b");
    const ElementHeader before = HeaderOf(composite, b);
    const Size size = BitmapOf(composite).Dimensions();
    // b's right edge is the picture's right edge, so any move right must widen the picture.
    ASSERT_EQ(before.elementX + before.elementWidth, size.width);  // b is the rightmost
    // "b" drawn alone with otherwise default inputs gives the ink count b must keep inside the
    // composite.
    const Bitmap alone = RenderTextSymbol([] {
                             TextRenderInputs in;
                             in.text = "b";
                             return in;
                         }())
                             .bitmap;
    const Point from = MiddleOf(composite, b);
    // The drag offsets are measured from the start point; the last one, 40 to the right, decides
    // b's new place, and button3 ends the correction.
    Correct(composite, "sel0901",
            Steps(LeftDrag(from, {Offset(from, 20, 0), Offset(from, 40, 0)}),
                  Press(app->windows.button3)));

    const ElementHeader after = HeaderOf(composite, b);
    EXPECT_EQ(after.elementX, before.elementX + 40);
    EXPECT_EQ(after.elementY, before.elementY);
    EXPECT_EQ(BitmapOf(composite).Dimensions(), (Size{size.width + 40, size.height}));
    EXPECT_EQ(RecordOf(composite).states[1].bitmapWidth, size.width + 40);
    // b's ink inside its new box must match the lone "b", so nothing of it was cut off when the
    // picture grew.
    EXPECT_EQ(
        test::CountInk(BitmapOf(composite),
                       {after.elementX, after.elementY, after.elementWidth, after.elementHeight},
                       0xFFFFFF),
        test::CountInk(alone, 0xFFFFFF));
    // The correction is over: its page, frame and element window are gone.
    EXPECT_EQ(app->page.pageKind, page::kBlank);
    EXPECT_FALSE(Ws().TrackingFrameOf(app->windows.main));
    EXPECT_FALSE(Ws().IsVisible(app->windows.form4));
}

TEST_F(CorrectElementsScenario, AnElementDraggedLeftOfTheOthersMovesTheBoxAndTheWindow) {
    const int composite = ComposeAB();
    const int b = ElementOf(composite, "b"), a = ElementOf(composite, "a");
    const ElementHeader aBefore = HeaderOf(composite, a);
    auto aOnScreen = [&] {
        return Placed(composite).x + RecordOf(composite).states[0].marginLeft +
               HeaderOf(composite, a).elementX;
    };
    const int aStood = aOnScreen();
    const Point from = MiddleOf(composite, b);
    // Moving b by -left would put its left edge at -10; the box then shifts 10 right, so b lands
    // at 0 and a moves from elementX to elementX + 10.
    const int left = HeaderOf(composite, b).elementX + 10;  // b goes 10 pixels left of 0
    Correct(composite, "sel0901",
            Steps(LeftDrag(from, {Offset(from, -left, 0)}), Press(app->windows.button3)));
    EXPECT_EQ(HeaderOf(composite, b).elementX, 0);
    EXPECT_EQ(HeaderOf(composite, a).elementX, aBefore.elementX + 10);
    // The window moved with the box: "a" stays where it stood on the screen.
    EXPECT_EQ(aOnScreen(), aStood);
}

TEST_F(CorrectElementsScenario, QuitPutsBackThePictureRecordAndPlace) {
    const int composite = ComposeAB();
    const SymbolRecord record = RecordOf(composite);
    const Bitmap picture = BitmapOf(composite);
    const Rect screen = Screen(composite);
    const Point from = MiddleOf(composite, ElementOf(composite, "b"));
    // A 30-pixel drag down, then button4, which quits the correction.
    Correct(composite, "sel0901",
            Steps(LeftDrag(from, {Offset(from, 0, 30)}), Press(app->windows.button4)));
    EXPECT_EQ(RecordOf(composite), record);
    EXPECT_EQ(BitmapOf(composite), picture);
    EXPECT_EQ(Screen(composite), screen);
}

TEST_F(CorrectElementsScenario, SizesOutsideTheirLimitsAreRefusedWithTheirMessage) {
    const int composite = ComposeSquareAndA();
    ASSERT_NE(composite, 0);
    const int image = ElementOf(composite, "", kKindImage), text = ElementOf(composite, "a");
    const Rect client = Ws().ClientRect(app->windows.main);
    // The width and height limits come from the main window's client area, so the expected
    // messages are built from it.
    const std::string wide = "幅は" + std::to_string(client.width) + " 以下でなければなりません。";
    const std::string tall =
        "高さは" + std::to_string(client.height) + " 以下でなければなりません。";
    struct Case {
        int element;
        std::string typed;
        std::string message;
    };
    // Text sizes 7 and 251 are refused, as are a non-number and 1e30, which is far beyond any int.
    // Image sizes are refused for no x, a zero or missing part, one pixel past the client width or
    // height, and a 1e30 width.
    const std::vector<Case> cases = {
        {text, "7", std::string(kFontSizeRefusal)},
        {text, "251", std::string(kFontSizeRefusal)},
        {text, "abc", std::string(kFontSizeRefusal)},
        {text, "1e30", std::string(kFontSizeRefusal)},
        {image, "10", "x がありません。"},
        {image, "0x5", "幅又は高さは 1 以上が必要です。"},
        {image, "5x", "幅又は高さは 1 以上が必要です。"},
        {image, std::to_string(client.width + 1) + "x5", wide},
        {image, "1e30x5", wide},
        {image, "5x" + std::to_string(client.height + 1), tall},
    };
    // All cases run in one correction session: after each refusal the session must stay open for
    // the next click, and button4 closes it at the end.
    Script script;
    for (const Case& c : cases) {
        Append(script, Click(MiddleOf(composite, c.element)));
        Append(script, Type(app->windows.edit2, c.typed));
        Append(script, Press(app->windows.button3));
    }
    Append(script, Press(app->windows.button4));
    const SymbolRecord record = RecordOf(composite);
    Correct(composite, "sel0902", script);
    // Exactly one beep per refused case, counted from the start of this fresh fixture.
    EXPECT_EQ(Ws().BeepCount(), int(cases.size()));
    ASSERT_EQ(Ws().Messages().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Ws().Messages()[i].title, "値の誤り") << cases[i].typed;
        EXPECT_EQ(Ws().Messages()[i].text, cases[i].message) << cases[i].typed;
    }
    // The quit leaves the record as it was before any of the attempts.
    EXPECT_EQ(RecordOf(composite), record);
}

TEST_F(CorrectElementsScenario, AnAcceptedSizeIsDrawnAndTheTopLeftKept) {
    const int composite = ComposeSquareAndA();
    ASSERT_NE(composite, 0);
    const int image = ElementOf(composite, "", kKindImage);
    const ElementHeader before = HeaderOf(composite, image);
    Correct(composite, "sel0902",
            Steps(Click(MiddleOf(composite, image)), Type(app->windows.edit2, "20x30"),
                  Press(app->windows.button3)));
    EXPECT_TRUE(Ws().Messages().empty());
    const ElementHeader after = HeaderOf(composite, image);
    EXPECT_EQ((Size{after.elementWidth, after.elementHeight}), (Size{20, 30}));
    EXPECT_EQ((Point{after.elementX, after.elementY}), (Point{before.elementX, before.elementY}));
    EXPECT_EQ(
        test::CountPixels(BitmapOf(composite), {after.elementX, after.elementY, 20, 30}, 0x000000),
        20 * 30);

    const int text = ElementOf(composite, "a");
    Correct(composite, "sel0902",
            Steps(Click(MiddleOf(composite, text)), Type(app->windows.edit2, "40"),
                  KeyTap(vk::kReturn)));
    EXPECT_EQ(ElementTextSize(composite, text), 40);
    TextRenderInputs large;
    large.text = "a";
    large.fontSize = 40;
    const Size ink = RenderTextSymbol(large).bitmap.Dimensions();
    const ElementHeader grown = HeaderOf(composite, text);
    // The grown text element is exactly the size of "a" drawn alone at size 40.
    EXPECT_EQ((Size{grown.elementWidth, grown.elementHeight}), ink);
}

}  // namespace
}  // namespace nv::testing_app
