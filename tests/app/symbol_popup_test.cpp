// The symbol window's popup menu in the running program: how it opens, what a choice prepares,
// and the commands it runs.
#include <gtest/gtest.h>

#include "app/text_page.h"
#include "graph/graph_element.h"
#include "palettes/symbol_popup_menu.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "symbols/graph_symbol.h"
#include "tests/app/popup_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

// Choose with no item only opens the menu, and the menu built from the symbol's record with an
// empty clipboard must match what was shown. PopupMenus keeps every menu opened so far, so an
// unchanged size means no new menu appeared.
TEST_F(PopupScenario, ARightClickShowsTheSymbolsMenuAtThePointer) {
    const int x = MakeText("x", {300, 200});
    Choose(x, std::nullopt);
    ASSERT_EQ(Ws().PopupMenus().size(), 1u);
    EXPECT_EQ(Ws().PopupMenus()[0].at, Middle(x));
    EXPECT_EQ(LastMenu(), SymbolPopupMenu(RecordOf(x), ClipboardKind::None, false));
    // Over the work area a right click shows nothing.
    ASSERT_TRUE(RunAndLeave({MoveTo(Away()), Step(K::RightDown), Step(K::RightUp)}));
    EXPECT_EQ(Ws().PopupMenus().size(), 1u);
}

// The Apps key and Shift+F10 each add a menu for the symbol under the pointer. F10 without Shift
// adds none, so the count stays at 2.
TEST_F(PopupScenario, TheMenuKeyAndShiftF10OpenTheMenuOfTheSymbolUnderThePointer) {
    const int x = MakeText("x", {300, 200});
    ASSERT_TRUE(RunAndLeave(Steps(MoveTo(Middle(x)), KeyTap(vk::kApps))));
    ASSERT_EQ(Ws().PopupMenus().size(), 1u);
    ASSERT_TRUE(RunAndLeave(Steps(MoveTo(Middle(x)), Key(K::KeyDown, vk::kShift), KeyTap(vk::kF10),
                                  Key(K::KeyUp, vk::kShift))));
    EXPECT_EQ(Ws().PopupMenus().size(), 2u);
    ASSERT_TRUE(RunAndLeave(Steps(MoveTo(Middle(x)), KeyTap(vk::kF10))));
    EXPECT_EQ(Ws().PopupMenus().size(), 2u);
}

// The disabled item leaves the stretch mode as it was, writes no work bitmap and makes no new
// symbol. So a disabled choice is dropped before any command picture is prepared.
TEST_F(PopupScenario, EscOrAnItemOutOfReachDoesNothingNotEvenTheWorkBitmap) {
    const int x = MakeText("x", {300, 200});
    Choose(x, std::nullopt);
    Choose(x, "sel0111");  // inside 伸縮方法, disabled for a text symbol
    EXPECT_EQ(RecordOf(x).states[1].stretchMode, 0);
    EXPECT_FALSE(FileExists(WorkBitmap()));
    EXPECT_EQ(Count(), 1);
}

// The dot gets positive margins because it is narrower than a window. M is given negative left and
// bottom margins and repainted so its window shows the cut. For both symbols, the picture written
// to the work bitmap and kept as the command picture equals what the window shows, margins
// included.
TEST_F(PopupScenario, TheCommandPictureIsTheWindowForPositiveAndNegativeMargins) {
    const int dot = MakeText(".", {300, 200});  // narrower than a window: margins added
    ASSERT_GT(RecordOf(dot).states[0].marginLeft, 0);
    const int m = MakeText("M", {400, 200}, 0x000000, 0xFFFFFF, 40);
    SymbolState& cut = RecordOf(m).states[0];
    cut.marginLeft = -3;
    cut.marginBottom = -4;
    PaintSymbolWindow(app->symbols, m);
    for (int symbol : {dot, m}) {
        SCOPED_TRACE(symbol);
        Choose(symbol,
               "sel1600");  // プロパティ: it only reads, the picture is prepared all the same
        const std::optional<Bitmap> written = LoadImageFile(WorkBitmap());
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, Shown(symbol));
        EXPECT_EQ(app->popup.commandPicture, Shown(symbol));
    }
}

// A simple text symbol copies two things: its stored text, cut to the first 29 bytes, and its
// shown picture. An enclosed composite of two texts copies only the picture.
TEST_F(PopupScenario, CopyGivesASimpleTextsStoredTextAndACompositesPicture) {
    const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";  // 40 bytes
    const int text = MakeText(typed, {300, 200});
    Choose(text, "sel0500");
    EXPECT_EQ(Ws().ProbeClipboard(), ClipboardKind::Text);
    EXPECT_EQ(Ws().ClipboardText(), typed.substr(0, 29));
    EXPECT_EQ(Ws().ClipboardImage(), Shown(text));

    MakeText("a", {300, 300});
    MakeText("b", {330, 300});
    // Enclose returns the composite's index, or 0 when nothing was enclosed. The composite is then
    // moved to 500, 400 before the choice.
    const int composite = Enclose({290, 290}, {360, 340});
    ASSERT_NE(composite, 0);
    Place(composite, {500, 400});
    Choose(composite, "sel0500");
    EXPECT_EQ(Ws().ProbeClipboard(), ClipboardKind::Image);
    EXPECT_EQ(Ws().ClipboardText(), std::nullopt);
    EXPECT_EQ(Ws().ClipboardImage(), Shown(composite));
}

// Pasting makes a new symbol at index nextSymbolIndex - 1. The 40-character text is stored as its
// first 29 characters, the same cut that Copy applies.
TEST_F(PopupScenario, PasteMakesATextSymbolOfClipboardTextCutToTheStoredLength) {
    const int x = MakeText("x", {300, 200});
    Ws().SetClipboardText("0123456789012345678901234567890123456789");
    Choose(x, "sel0600");
    ASSERT_EQ(Count(), 2);
    const int pasted = app->symbols.nextSymbolIndex - 1;
    EXPECT_EQ(TextSpecAt(RecordOf(pasted).states[1].data, 0)->text,
              "01234567890123456789012345678");
    // Blank text draws nothing: no symbol.
    Ws().SetClipboardText("   ");
    Choose(x, "sel0600");
    EXPECT_EQ(Count(), 2);
    // A picture on the clipboard is pasted as a picture, not read as text.
    Ws().SetClipboardImage(Bitmap(4, 4, 0));
    Choose(x, "sel0600");
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(RecordOf(app->symbols.nextSymbolIndex - 1).kind, kKindImage);
}

// Bold toggles states[1].boldFlag and redraws the symbol. A second toggle must give back the exact
// plain bitmap, which the window shows offset by its left and top margins.
TEST_F(PopupScenario, BoldTwiceGivesTheFirstPixelsBackAndABoldCompositeKeepsItsElements) {
    const int x = MakeText("xy", {300, 200});
    const Bitmap plain = BitmapOf(x);
    Choose(x, "sel0705");
    EXPECT_EQ(RecordOf(x).states[1].boldFlag, 1);
    EXPECT_NE(BitmapOf(x), plain);
    EXPECT_TRUE(FindMenuEntry(SymbolPopupMenu(RecordOf(x), ClipboardKind::None, false), "sel0705")
                    ->checked);
    Choose(x, "sel0705");
    EXPECT_EQ(RecordOf(x).states[1].boldFlag, 0);
    EXPECT_EQ(BitmapOf(x), plain);
    EXPECT_EQ(Shown(x).Crop({RecordOf(x).states[0].marginLeft, RecordOf(x).states[0].marginTop,
                             plain.Width(), plain.Height()}),
              plain);

    MakeText("a", {300, 300});
    MakeText("b", {340, 300});
    const int composite = Enclose({290, 290}, {370, 340});
    ASSERT_NE(composite, 0);
    Place(composite, {500, 400});
    const Bitmap before = BitmapOf(composite);
    Choose(composite, "sel0705");
    EXPECT_EQ(RecordOf(composite).states[1].boldFlag, 1);
    EXPECT_EQ(RecordOf(composite).elementCount, 2);
    ASSERT_EQ(Elements(composite).size(), 2u);
    // Drawn again element by element in its own size: both letters are there, each in its place.
    const Bitmap& bold = BitmapOf(composite);
    ASSERT_EQ(bold.Dimensions(), before.Dimensions());
    EXPECT_NE(bold, before);
    // CountInk counts pixels other than white within a band. Ink in the left 30 columns and ink
    // from column 36 onward show that each letter was redrawn where it stood, at the composite's
    // unchanged size.
    EXPECT_GT(CountInk(bold, {0, 0, 30, bold.Height()}, 0xFFFFFF), 0);
    EXPECT_GT(CountInk(bold, {36, 0, bold.Width() - 36, bold.Height()}, 0xFFFFFF), 0);
}

// The record is set up as if a rotated picture were kept: hasImage -1, a copy of the state in
// states[2], a snapshot and a 30-degree angle. Bold redraws from the base state and clears all
// four.
TEST_F(PopupScenario, BoldDropsAKeptPreRotationPicture) {
    const int x = MakeText("x", {300, 200});
    SymbolRecord& r = RecordOf(x);
    r.hasImage = -1;
    r.states[2] = r.states[1];
    r.snapshot = Bitmap(3, 3, 0);
    r.rotationAngle = 30;
    Choose(x, "sel0705");
    EXPECT_EQ(RecordOf(x).hasImage, 0);
    EXPECT_EQ(RecordOf(x).rotationAngle, 0);  // drawn upright: the next turn starts from 0
    EXPECT_TRUE(RecordOf(x).snapshot.Empty());
    EXPECT_TRUE(RecordOf(x).states[2].data.empty());
}

// The lambda reopens the menu and reads an item's check mark from the newest menu. The cases run
// in order on one image symbol, so a repeated item checks that a second choice switches both the
// flag and the mark back.
TEST_F(PopupScenario, FlagItemsSwitchTheirFlagAndTheirMark) {
    Bitmap picture(20, 12, 0xFFFFFF);
    picture.FillRect({3, 2, 10, 6}, 0x000000);
    const int image = MakeImage(picture, {300, 200});
    const auto checked = [&](const char* item) {
        Choose(image, std::nullopt);
        return FindMenuEntry(LastMenu(), item)->checked;
    };
    struct Case {
        const char* item;
        const char* mark;  // the check that follows the flag
        bool after;
    };
    const Case cases[] = {
        {"sel0111", "sel0111", true},  {"sel0110", "sel0110", true},  {"sel0163", "sel0163", true},
        {"sel0163", "sel0163", false}, {"sel1700", "sel1700", true},  {"sel1700", "sel1700", false},
        {"sel0030", "sel0030", true},  {"sel0030", "sel0030", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(image, c.item);
        EXPECT_EQ(checked(c.mark), c.after);
    }
    EXPECT_EQ(RecordOf(image).states[1].stretchMode, 0);
    // Setting lineWidth directly to 4 checks sel0162. Choosing sel0161 resets the width to 0 and
    // moves the check, and the image redraws from its base state looking the same.
    RecordOf(image).states[1].lineWidth = 4;
    EXPECT_TRUE(checked("sel0162"));
    const Bitmap before = Shown(image);
    Choose(image, "sel0161");
    EXPECT_EQ(RecordOf(image).states[1].lineWidth, 0);
    EXPECT_TRUE(checked("sel0161"));
    // Drawn again from its base state: an image looks as it did.
    EXPECT_EQ(Shown(image), before);
}

// Deleting drops the symbol from the live set, and the title's count goes back to 0.
TEST_F(PopupScenario, DeleteRemovesTheWindow) {
    const int x = MakeText("x", {300, 200});
    Choose(x, "sel0700");
    EXPECT_FALSE(app->symbols.IsLive(x));
    EXPECT_EQ(Ws().Title(app->windows.main), std::string(kMainTitle) + "0");
}

// The graph element with one formula is encoded into the symbol's state data. Choosing sel1100
// opens the graph form, binds it to this symbol and shows the formula taken from that data.
TEST_F(PopupScenario, TheGraphItemOpensTheGraphWindowBoundToTheSymbol) {
    graph::GraphElement element;
    ASSERT_EQ(graph::AppendFormula(element, "y=x"), 0);
    const std::vector<uint8_t> bytes = graph::EncodeGraphElement(element);
    const int g = *NewGraphSymbol(app->symbols, Bitmap(40, 30, 0xFFFFFF),
                                  StateData(bytes.begin(), bytes.end()));
    Place(g, {300, 200});
    Choose(g, "sel1100");
    ASSERT_TRUE(Ws().Exists(app->graph.form.window));
    EXPECT_EQ(app->graph.boundSymbol, g);
    EXPECT_EQ(Ws().Text(app->graph.form.formula), "y=x");
}

// Title joins the page title with its suffix. ControlAt gives a control's offset from the panel's
// client origin.
class ValuePages : public PopupScenario {
  protected:
    std::string Title() { return app->page.pageTitle + app->page.pageTitleSuffix; }
    Point ControlAt(WindowId control) {
        const Rect r = Ws().ClientRect(control), panel = Ws().ClientRect(app->windows.panel);
        return {r.x - panel.x, r.y - panel.y};
    }
};

// Each value page sets its kind and a title made of the symbol name plus a suffix. It places the
// value box and OK button at fixed panel offsets and focuses the box. The symbol's kind is
// switched to image only for the line-width case, and is set back to text at the end of every
// pass.
TEST_F(ValuePages, EachPageHasItsTitleKindAndTheValueBoxAndOkInPlace) {
    const int x = MakeText("x", {300, 200});
    struct Case {
        const char* item;
        int pageKind;
        const char* suffix;
    };
    for (const Case& c : {Case{"sel1300", page::kRotation, "の回転"},
                          Case{"sel0162", page::kLineWidth, "の線の太さ"},
                          Case{"sel0910", page::kPosition, "の位置"}}) {
        SCOPED_TRACE(c.item);
        if (c.pageKind == page::kLineWidth) {
            // 値を指定 is reached through 線種, which only a picture symbol has.
            RecordOf(x).kind = kKindImage;
        }
        Choose(x, c.item);
        EXPECT_EQ(app->page.pageKind, c.pageKind);
        EXPECT_EQ(Title(), RecordOf(x).symbolName + c.suffix);
        EXPECT_EQ(ControlAt(app->windows.edit2), (Point{72, 100}));
        EXPECT_EQ(ControlAt(app->windows.button3), (Point{84, 132}));
        EXPECT_TRUE(Ws().IsVisible(app->windows.edit2));
        EXPECT_TRUE(Ws().IsVisible(app->windows.button3));
        EXPECT_EQ(Ws().FocusWindow(), app->windows.edit2);
        // The text is drawn: bold blue first lines, more below the OK button.
        EXPECT_GT(CountPixels(app->page.pageBitmap, {0, 0, 168, 40}, 0xFF0000), 0);
        EXPECT_GT(CountInk(app->page.pageBitmap, {0, 102, 168, 60}, 0xD8E9EC), 0);
        RecordOf(x).kind = kKindText;
    }
}

// Positions are given in work-area coordinates, whose origin is the window point (216, 80).
// Placing at (256, 180) reads 40,100 and placing at (516, 480) reads 300,400. A new text symbol
// that was never placed reads 8,8.
TEST_F(ValuePages, ThePositionPageShowsWhereTheSymbolStandsAndFollowsIt) {
    const int x = *NewTextSymbol(app->symbols, "x");
    Choose(x, "sel0910");
    EXPECT_EQ(Ws().Text(app->windows.edit2), "8,8");
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Position)], x);
    Place(x, {256, 180});
    Choose(x, "sel0910");
    EXPECT_EQ(Ws().Text(app->windows.edit2), "40,100");
    // Another symbol on the page that is up: its title and its position, the page as it was.
    const int y = MakeText("y", {516, 480});
    // Moving the page to y refreshes only the title and the box and records y as the page's
    // symbol. The page bitmap is not redrawn.
    const Bitmap page = app->page.pageBitmap;
    Choose(y, "sel0910");
    EXPECT_EQ(Title(), RecordOf(y).symbolName + "の位置");
    EXPECT_EQ(Ws().Text(app->windows.edit2), "300,400");
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Position)], y);
    EXPECT_EQ(app->page.pageBitmap, page);
}

// Deleting another symbol leaves the rotation page alone. Deleting the page's own symbol clears
// its slot to 0, blanks the page and title, hides the box and leaves no ink on the page
// background.
TEST_F(ValuePages, DeletingThePagesSymbolClearsThePage) {
    const int x = MakeText("x", {300, 200});
    const int y = MakeText("y", {400, 200});
    Choose(x, "sel1300");
    Choose(y, "sel0700");  // another symbol: the page stays
    EXPECT_EQ(app->page.pageKind, page::kRotation);
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Rotation)], x);
    Choose(x, "sel0700");
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Rotation)], 0);
    EXPECT_EQ(app->page.pageKind, page::kBlank);
    EXPECT_EQ(Title(), "");
    EXPECT_FALSE(Ws().IsVisible(app->windows.edit2));
    EXPECT_EQ(CountInk(app->page.pageBitmap, 0xD8E9EC), 0);
    // A page opened afterwards is drawn afresh.
    const int z = MakeText("z", {300, 200});
    // A page chosen after the clearing draws its text again.
    Choose(z, "sel1300");
    EXPECT_EQ(app->page.pageKind, page::kRotation);
    EXPECT_GT(CountInk(app->page.pageBitmap, 0xD8E9EC), 0);
}

}  // namespace
}  // namespace nv::testing_app
