/*
 * Checks how panel pages are drawn and scrolled. ParseMarkupLine splits a line into the runs
 * between full-width dollar marks, each coloured by the letter after the opening mark. RenderPage
 * draws lines from a given index onto the page bitmap, advancing textY by one line each, and
 * returns the index after where it stopped. PageTitleFont picks a title's weight and size from its
 * length and measured width. The scroll tests fill the page with numbered rows, drag inside the
 * panel, and read the pixel at the page origin to learn the scroll position.
 */
#include "app/text_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/markup.h"
#include "resources/panel_pictures.h"
#include "tests/app/app_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

// These colour values keep red in the low byte and blue in the high byte.
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0x000000;

// Full-width Ａ, Ｂ and Ｃ give red, green and blue. Every other letter tried gives black, including
// ASCII A. Text outside a pair of marks is dropped, an unclosed mark runs to the end of the line,
// and a lone mark yields nothing.
TEST(MarkupLine, SegmentsTakeTheColourOfTheirLetter) {
    struct Case {
        std::string line;
        std::vector<MarkupSegment> segments;
    };
    const Case cases[] = {
        {"＄Ｃ操作法概略＄＄Ｋを押すと記号の＄",
         {{kBlue, "操作法概略"}, {kBlack, "を押すと記号の"}}},
        {"＄Ａa＄＄Ｂb＄＄Ｃc＄", {{kRed, "a"}, {kGreen, "b"}, {kBlue, "c"}}},
        {"＄Ｚz＄＄ｑq＄＄Aw＄", {{kBlack, "z"}, {kBlack, "q"}, {kBlack, "w"}}},
        {"lead ＄Ａred＄ tail", {{kRed, "red"}}},
        {"no marks at all", {}},
        {"", {}},
        {"＄Ａunclosed to the end", {{kRed, "unclosed to the end"}}},
        {"＄", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMarkupLine(c.line), c.segments) << c.line;
}

using TextPage = AppScenario;

// The first three lines each move textY down 18 pixels. The ＄＄ line ends the page and is consumed,
// so the returned index 4 is the line after it. The plain line draws nothing in its rows, and
// every drawn pixel is a grey whose red is at most 24 above its green.
TEST_F(TextPage, LettersOtherThanAbcDrawBlackAndALineWithoutMarksOnlyAdvances) {
    ClearPanel(*app);
    app->page.textY = 10;
    const std::vector<std::string_view> lines = {"plain words, no marks", "＄Ｋ記号＄",
                                                 "＄Ｑ記号＄", "＄＄", "＄Ａnot reached＄"};
    const Bitmap empty = app->page.pageBitmap;
    const size_t next = RenderPage(*app, lines, 0);
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(app->page.textY, 10 + 3 * 18);
    const Bitmap& page = app->page.pageBitmap;
    EXPECT_EQ(page.Crop({0, 0, 168, 28}), empty.Crop({0, 0, 168, 28}));
    EXPECT_GT(CountPixels(page, kBlack), 20);
    EXPECT_EQ(CountPixels(page, kRed), 0);
    // Only greys between the text and the background: nothing tinted.
    for (int y = 0; y < 100; ++y) {
        for (Colour c : page.Scanline(y)) {
            if (c == kPanelColour) continue;
            ASSERT_LE(RedOf(c), GreenOf(c) + 24u);
        }
    }
}

TEST_F(TextPage, RedGreenAndBlueLettersDrawTheirColours) {
    ClearPanel(*app);
    app->page.textY = 10;
    const std::vector<std::string_view> lines = {"＄Ａ赤＄＄Ｂ緑＄＄Ｃ青＄", "＄＄"};
    RenderPage(*app, lines, 0);
    EXPECT_GT(CountPixels(app->page.pageBitmap, kRed), 10);
    EXPECT_GT(CountPixels(app->page.pageBitmap, kGreen), 10);
    EXPECT_GT(CountPixels(app->page.pageBitmap, kBlue), 10);
}

// Titles of up to 21 bytes are bold and titles of 22 or more are regular; the count is of UTF-8
// bytes, not characters. A long title gets the largest point size under 16 whose width stays under
// the 216-pixel panel. The test finds the size used by stepping down from 16, then measures one
// point above it.
TEST(PageTitleFont, LongTitlesAreRegularAndShrinkToFitTheBand) {
    const FontSpec summary = PageTitleFont("操作法概略");
    EXPECT_EQ(summary.cellHeight, CellHeightForPoints(20));
    EXPECT_EQ(summary.weight, 700);

    EXPECT_EQ(PageTitleFont(std::string(21, 'x')).weight, 700);
    EXPECT_EQ(PageTitleFont(std::string(22, 'x')).weight, 400);

    const std::string longTitle = "記号ウィンドウ２５０１０１＿００１のプロパティ";
    const FontSpec shrunk = PageTitleFont(longTitle);
    EXPECT_EQ(shrunk.weight, 400);
    EXPECT_LT(shrunk.cellHeight, CellHeightForPoints(16));
    EXPECT_LT(MeasureText(shrunk, longTitle).width, 216);
    // One point larger would not have fitted.
    int points = 16;
    while (CellHeightForPoints(points) != shrunk.cellHeight) --points;
    FontSpec oneLarger = shrunk;
    oneLarger.cellHeight = CellHeightForPoints(points + 1);
    EXPECT_GE(MeasureText(oneLarger, longTitle).width, 216);
}

// A page whose row y shows colour y, so the visible rectangle tells the scroll position.
void FillNumberedPage(App& app, int length) {
    Bitmap& page = app.page.pageBitmap;
    for (int y = 0; y < page.Height(); ++y) page.FillRect({0, y, page.Width(), 1}, Colour(y + 1));
    app.page.renderedHeight = length;
    app.page.pageScroll = 0;
    ShowPage(app);
}

// The scroll range is 150. Dragging up from 300 to 250 scrolls by 50, and past either end the
// scroll stops at 0 or 150. A move back counts from the last pointer position, so -400 then -390
// gives 150 - 10 = 140, and 900 then 880 gives 20.
TEST_F(TextPage, DragScrollingStopsAtBothEndsAndTurnsBackAtOnce) {
    const WindowId panel = app->windows.panel;
    const int limit = 150;
    struct Case {
        const char* what;
        std::vector<int> moves;  // cursor y in the panel after the press at y 300
        int scroll;
    };
    const Case cases[] = {
        {"up by 50", {250}, 50},
        {"past the end stops at the end", {250, -400}, limit},
        {"back from past the end moves at once", {250, -400, -390}, limit - 10},
        {"down past the top stops at the top", {320, 900}, 0},
        {"back from past the top moves at once", {900, 880}, 20},
    };
    for (const Case& c : cases) {
        FillNumberedPage(*app, app->page.pageHeight + limit);
        std::vector<Point> through;
        for (int y : c.moves) through.push_back(At(panel, 100, y));
        ASSERT_TRUE(Run(LeftDrag(At(panel, 100, 300), through)));
        EXPECT_EQ(app->page.pageScroll, c.scroll) << c.what;
        // In these cases pageMoved is true just when the drag ends with the page scrolled away
        // from its top.
        EXPECT_EQ(app->page.pageMoved, c.scroll != 0) << c.what;
        EXPECT_EQ(Ws().ReadPixel(panel, app->page.pageLeft, app->page.pageTop),
                  Colour(c.scroll + 1))
            << c.what;
    }
}

// Shrunk, scrolled to its end and enlarged again, the page does not stay scrolled past what it
// needs: its top stays within reach.
TEST_F(TextPage, AResizeBringsTheScrollBackWithinThePage) {
    // At 420 pixels tall, both lengths scroll to their end. After the window grows to 760, the
    // scroll is clamped to the new range, max(0, length - pageHeight), so a page that now fits
    // goes back to 0.
    const WindowId main = app->windows.main;
    const WindowId panel = app->windows.panel;
    const Rect client = Ws().ClientRect(main);
    for (int length : {500, 900}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(Run({Resize(main, client.width, 420)}));
        FillNumberedPage(*app, length);
        ASSERT_TRUE(Run(LeftDrag(At(panel, 100, 150), {At(panel, 100, -2000)})));
        ASSERT_EQ(app->page.pageScroll, length - app->page.pageHeight);

        ASSERT_TRUE(Run({Resize(main, client.width, 760)}));
        const int expected = std::max(0, length - app->page.pageHeight);
        EXPECT_EQ(app->page.pageScroll, expected);
        EXPECT_EQ(Ws().ReadPixel(panel, app->page.pageLeft, app->page.pageTop),
                  Colour(expected + 1));
        // And dragging takes the page back to its top.
        ASSERT_TRUE(Run(LeftDrag(At(panel, 100, 100), {At(panel, 100, 2000)})));
        EXPECT_EQ(app->page.pageScroll, 0);
        EXPECT_EQ(Ws().ReadPixel(panel, app->page.pageLeft, app->page.pageTop), Colour(1));
    }
}

// A page exactly as long as its view has no range to scroll, so a 100-pixel drag changes nothing.
TEST_F(TextPage, AShortPageDoesNotScroll) {
    const WindowId panel = app->windows.panel;
    FillNumberedPage(*app, app->page.pageHeight);
    ASSERT_TRUE(Run(LeftDrag(At(panel, 100, 300), {At(panel, 100, 200)})));
    EXPECT_EQ(app->page.pageScroll, 0);
    EXPECT_FALSE(app->page.pageMoved);
}

}  // namespace
}  // namespace nv::testing_app
