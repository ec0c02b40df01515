// The line-width and position pages: OK (or Enter in the value box) applies what was typed to
// the page's symbol; the line commands of the popup draw a stroke symbol again.
#include <gtest/gtest.h>

#include "app/apply_value_box.h"
#include "app/symbol_commands.h"
#include "compose/rebuild_at_scale.h"
#include "palettes/stroke_glyph_symbol.h"
#include "tests/compose/compose_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

constexpr int kProductSign = 90;  // 15 x 18 at width 1

// Drives the value pages directly. MakeGlyph draws a stroke glyph and places it, Command runs a
// popup item without opening the menu, and Ok types into the value box and presses the OK button.
class ValueBox : public ComposeScenario {
  protected:
    int MakeGlyph(int glyph, Point at) {
        const std::optional<int> index = DrawStrokeGlyph(app->symbols, glyph);
        EXPECT_TRUE(index);
        Place(*index, at);
        return *index;
    }
    void Command(std::string_view item, int symbol) { RunSymbolCommand(*app, item, symbol); }
    void Ok(const std::string& typed) {
        ASSERT_TRUE(Run({Type(app->windows.edit2, typed), Press(app->windows.button3)}));
    }
    Size Client() {
        const Rect client = Ws().ClientRect(app->windows.main);
        return {client.width, client.height};
    }
    std::string Title() { return app->page.pageTitle + app->page.pageTitleSuffix; }
};

// The typed text survives when the line-width page is switched to another symbol. The title
// follows b, and OK applies only to b, leaving a at width 0.
TEST_F(ValueBox, ALineWidthPageChosenForAnotherSymbolKeepsTheTypedTextAndFollowsTheSymbol) {
    const int a = MakeGlyph(kProductSign, {300, 200});
    const int b = MakeGlyph(kProductSign, {400, 200});
    Command("sel0162", a);
    EXPECT_EQ(app->page.pageKind, page::kLineWidth);
    ASSERT_TRUE(Run({Type(app->windows.edit2, "4")}));
    Command("sel0162", b);
    EXPECT_EQ(Ws().Text(app->windows.edit2), "4");
    EXPECT_EQ(Title(), RecordOf(b).symbolName + "の線の太さ");
    Ok("4");
    EXPECT_EQ(RecordOf(b).states[1].lineWidth, 4);
    EXPECT_EQ(RecordOf(a).states[1].lineWidth, 0);
}

// Each case makes a new product sign at work-area (40, 60), opens the page, types and presses OK,
// then deletes the symbol. Widths such as 3 and 5 are accepted, with a leading space and trailing
// words ignored and 1.5 rounded to 2. The bitmap grows by width - 1, so 3 gives 17 x 20. Entries
// such as 0, 6, empty or letters beep and change nothing.
TEST_F(ValueBox, OkAppliesAcceptedValuesAndBeepsAtEveryOther) {
    struct Case {
        const char* item;
        std::string typed;
        int beeps;
        int lineWidth;
        Size bitmap;  // of the product sign after OK
        Point place;  // the window's top-left in the work area after OK
        // When set, the typed text starts with the client width less this (x) or ends with the
        // client height less this (y).
        int xFromRight = 0, yFromBottom = 0;
    };
    const Point start{40, 60};
    const Case cases[] = {
        {"sel0162", "0", 1, 0, {15, 18}, start},
        {"sel0162", "6", 1, 0, {15, 18}, start},
        {"sel0162", "", 1, 0, {15, 18}, start},
        {"sel0162", "abc", 1, 0, {15, 18}, start},
        {"sel0162", "1e30", 1, 0, {15, 18}, start},
        {"sel0162", "-1e400", 1, 0, {15, 18}, start},
        {"sel0162", "3", 0, 3, {17, 20}, start},
        {"sel0162", " 5 pixels", 0, 5, {19, 22}, start},
        {"sel0162", "1.5", 0, 2, {16, 19}, start},
        {"sel0910", "0,0", 0, 0, {15, 18}, {0, 0}},
        {"sel0910", "100,40", 0, 0, {15, 18}, {100, 40}},
        {"sel0910", "-1,0", 1, 0, {15, 18}, start},
        {"sel0910", "0,-1", 1, 0, {15, 18}, start},
        {"sel0910", "5", 1, 0, {15, 18}, start},
        {"sel0910", ",5", 1, 0, {15, 18}, start},
        {"sel0910", "a,5", 1, 0, {15, 18}, start},
        {"sel0910", "5,", 1, 0, {15, 18}, start},
        {"sel0910", "1e30,5", 1, 0, {15, 18}, start},
        {"sel0910", ",0", 1, 0, {15, 18}, start, 216},  // the window would stand past the edge
        {"sel0910", ",0", 1, 0, {15, 18}, start, 216 + 15},
        {"sel0910", ",0", 0, 0, {15, 18}, {-1, 0}, 216 + 16},  // 16 pixels stay inside
        {"sel0910", "0,", 1, 0, {15, 18}, start, 0, 100},      // under the status bar
        {"sel0910", "0,", 0, 0, {15, 18}, {0, -1}, 0, 80 + 22 + 16},
    };
    for (const Case& c : cases) {
        std::string typed = c.typed;
        Point place = c.place;
        // xFromRight and yFromBottom build entries relative to the client size, and a place of -1
        // is replaced by the same computed value. With a 1000-pixel client, 216 + 16 gives x =
        // 768, whose window left at 984 keeps 16 pixels inside; 216 + 15 keeps only 15 and beeps.
        if (c.xFromRight) {
            typed = std::to_string(Client().width - c.xFromRight) + typed;
            if (place.x < 0) place.x = Client().width - c.xFromRight;
        }
        if (c.yFromBottom) {
            typed += std::to_string(Client().height - c.yFromBottom);
            if (place.y < 0) place.y = Client().height - c.yFromBottom;
        }
        SCOPED_TRACE(std::string(c.item) + " \"" + typed + "\"");
        const int glyph = MakeGlyph(kProductSign, {216 + start.x, 80 + start.y});
        Command(c.item, glyph);
        const int beeps = Ws().BeepCount();
        Ok(typed);
        EXPECT_EQ(Ws().BeepCount() - beeps, c.beeps);
        EXPECT_TRUE(Ws().Messages().empty());
        EXPECT_EQ(RecordOf(glyph).states[1].lineWidth, c.lineWidth);
        EXPECT_EQ(BitmapOf(glyph).Dimensions(), c.bitmap);
        EXPECT_EQ(WorkAreaPosition(app->symbols, glyph), place);
        EXPECT_EQ(Placed(glyph), (Point{216 + place.x, 80 + place.y}));
        // After an accepted position, status text 2 shows the window's corners inclusively, from
        // (x, y) to (x + width - 1, y + height - 1).
        if (c.beeps == 0 && std::string(c.item) == "sel0910") {
            const Size window{Screen(glyph).width, Screen(glyph).height};
            EXPECT_EQ(app->status.texts[2], "(" + std::to_string(place.x) + " ，" +
                                                std::to_string(place.y) + ")ー(" +
                                                std::to_string(place.x + window.width - 1) + " ，" +
                                                std::to_string(place.y + window.height - 1) + ")");
        }
        Command("sel0700", glyph);
    }
}

// Enter in the value box applies the entry just as OK does, on both the position page and the
// line-width page.
TEST_F(ValueBox, EnterInTheValueBoxIsOk) {
    const int glyph = MakeGlyph(kProductSign, {300, 200});
    Command("sel0910", glyph);
    ASSERT_TRUE(Run(Steps(Type(app->windows.edit2, "100,40"), KeyTap(vk::kReturn))));
    EXPECT_EQ(WorkAreaPosition(app->symbols, glyph), (Point{100, 40}));
    Command("sel0162", glyph);
    ASSERT_TRUE(Run(Steps(Type(app->windows.edit2, "2"), KeyTap(vk::kReturn))));
    EXPECT_EQ(RecordOf(glyph).states[1].lineWidth, 2);
}

// A page kind is set but no symbol is chosen for it. OK then beeps once and adds one message
// titled 説明 whose text is that page's hint.
TEST_F(ValueBox, APageWithoutItsSymbolTellsWhichCommandChoosesOne) {
    MakeGlyph(kProductSign, {300, 200});
    struct Case {
        int pageKind;
        std::string_view hint;
    };
    for (const Case& c :
         {Case{page::kRotation, kRotationHint}, Case{page::kLineWidth, kLineWidthHint},
          Case{page::kPosition, kPositionHint}}) {
        SCOPED_TRACE(c.pageKind);
        app->page.pageKind = c.pageKind;
        const int beeps = Ws().BeepCount();
        const size_t messages = Ws().Messages().size();
        Ok("1");
        EXPECT_EQ(Ws().BeepCount() - beeps, 1);
        ASSERT_EQ(Ws().Messages().size(), messages + 1);
        EXPECT_EQ(Ws().Messages().back().title, "説明");
        EXPECT_EQ(Ws().Messages().back().text, c.hint);
    }
    // The rotation's hint has ideographic spaces around 「回転」.
    EXPECT_NE(std::string(kRotationHint).find("\u3000「回転」\u3000"), std::string::npos);
}

// OK does nothing, not even a beep, in two cases: when there are no symbol windows, and when the
// page shown is not a value page even though a line-width symbol is recorded.
TEST_F(ValueBox, WithoutSymbolWindowsOrWithoutAValuePageOkDoesNothing) {
    app->page.pageKind = page::kLineWidth;
    Ok("3");
    const int glyph = MakeGlyph(kProductSign, {300, 200});
    app->page.pageKind = page::kIntroduction;
    app->valuePages.symbols[size_t(ValuePage::LineWidth)] = glyph;
    Ok("3");
    EXPECT_EQ(Ws().BeepCount(), 0);
    EXPECT_TRUE(Ws().Messages().empty());
    EXPECT_EQ(RecordOf(glyph).states[1].lineWidth, 0);
}

// The rebuilt glyph keeps its 250 x 300 stretch through each line command. Greys are the inked
// pixels that are not pure black, so smoothing on gives some and smoothing off leaves only black
// ink.
TEST_F(ValueBox, TheLineCommandsDrawAStretchedStrokeSymbolAgainAtItsSize) {
    const int glyph = MakeGlyph(kProductSign, {300, 200});
    ASSERT_TRUE(RebuildAtScale(app->symbols, glyph, {250, 300}).rebuilt);
    EXPECT_EQ(BitmapOf(glyph).Dimensions(), (Size{250, 300}));
    Command("sel0162", glyph);
    Ok("5");
    // The pen overhangs the stretched lines by two pixels on every side.
    EXPECT_EQ(BitmapOf(glyph).Dimensions(), (Size{254, 304}));
    Command("sel0163", glyph);  // アンチエイリアシング on
    EXPECT_EQ(RecordOf(glyph).states[1].antialias, 1);
    EXPECT_EQ(BitmapOf(glyph).Dimensions(), (Size{254, 304}));
    const int greys =
        test::CountInk(BitmapOf(glyph), 0xFFFFFF) - test::CountPixels(BitmapOf(glyph), 0x000000);
    EXPECT_GT(greys, 0);
    Command("sel0161", glyph);  // プログラムで設定: one pixel again, still stretched
    EXPECT_EQ(RecordOf(glyph).states[1].lineWidth, 0);
    EXPECT_EQ(BitmapOf(glyph).Dimensions(), (Size{250, 300}));
    Command("sel0163", glyph);  // off
    EXPECT_EQ(test::CountInk(BitmapOf(glyph), 0xFFFFFF),
              test::CountPixels(BitmapOf(glyph), 0x000000));
}

// Smoothing keeps the 15 x 18 size and gives exact greys at the pixels checked. Switching it off
// again restores the plain bitmap pixel for pixel.
TEST_F(ValueBox, TheSmoothedProductSignShowsTheMeanBesideItsPillars) {
    const int glyph = MakeGlyph(kProductSign, {300, 200});
    const Bitmap plain = BitmapOf(glyph);
    Command("sel0163", glyph);
    const Bitmap& soft = BitmapOf(glyph);
    ASSERT_EQ(soft.Dimensions(), (Size{15, 18}));
    EXPECT_EQ(soft.Pixel(4, 8), 0xAAAAAAu);
    EXPECT_EQ(soft.Pixel(0, 1), 0xC6C6C6u);
    EXPECT_EQ(soft.Pixel(7, 8), 0xFFFFFFu);
    Command("sel0163", glyph);
    EXPECT_EQ(BitmapOf(glyph), plain);
}

}  // namespace
}  // namespace nv::testing_app
