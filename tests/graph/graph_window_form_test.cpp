// The graph information window's fields, options and help area, before anything is plotted.
#include <gtest/gtest.h>

#include "graph/formula.h"
#include "graph/graph_help.h"
#include "graph/graph_window_fields.h"
#include "graph_window_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::graph {
namespace {

using test::CountInk;
using test::CountPixels;
using test::Press;
using test::Type;
using testing_graph::GraphWindowTest;

// A fresh window is bound to no symbol (boundSymbol stays 0); the multiple-graphs box is unchecked
// and also disabled, and the plot tests show it is enabled only once a plot binds the window.
TEST_F(GraphWindowTest, NewGraphShowsDefaultBoundsAndGreysTheMultipleGraphsBox) {
    Open();
    // The fields hold x, y, t, angle and r bounds, each as lower then upper, matching GraphBounds'
    // order; only the angle pair (fields 6 and 7) defaults to ±360.
    const char* expected[] = {"-10.00", "10.00",   "-10.00", "10.00",  "-10.00",
                              "10.00",  "-360.00", "360.00", "-10.00", "10.00"};
    // The loop runs over bounds.size(), so expected must hold at least that many entries; the
    // streamed label names a failing field EDIT followed by i + 3, so the first field reads as
    // EDIT3.
    for (size_t i = 0; i < Form().bounds.size(); ++i)
        EXPECT_EQ(ws.Text(Form().bounds[i]), expected[i]) << "EDIT" << i + 3;
    EXPECT_TRUE(ws.IsChecked(Form().options[0]));
    EXPECT_TRUE(ws.IsChecked(Form().options[1]));
    EXPECT_FALSE(ws.IsChecked(Form().options[2]));
    EXPECT_FALSE(ws.IsEnabled(Form().options[2]));
    EXPECT_EQ(ws.ComboCount(Form().formula), 0);
    EXPECT_EQ(ws.Text(Form().formula), "");
    // With no bound symbol the title ends at the separator; after a plot the symbol's name follows
    // it.
    EXPECT_EQ(ws.Title(Form().window), "グラフ情報ウィンドウ - ");
    EXPECT_TRUE(ws.IsVisible(Form().window));
    EXPECT_EQ(ws.ClientRect(Form().window).width, kGraphWideWidth);
    EXPECT_EQ(graph.boundSymbol, 0);
}

// Opening again resets every field, box and the formula list instead of keeping what the previous
// session changed.
TEST_F(GraphWindowTest, NewGraphForgetsWhatTheUserChanged) {
    Open();
    // Pressing options[0] unchecks the axes box, which also unchecks ticks, so both checks below
    // prove that Open restored them.
    Run({Type(Form().bounds[0], "-3"), Press(Form().options[0])});
    // The list is filled directly rather than by plotting, so only Open's reset can empty it
    // again.
    ws.ComboAdd(Form().formula, "y=x");
    Open();  // menu item グラフ again
    EXPECT_EQ(ws.Text(Form().bounds[0]), "-10.00");
    EXPECT_TRUE(ws.IsChecked(Form().options[0]));
    EXPECT_TRUE(ws.IsChecked(Form().options[1]));
    EXPECT_EQ(ws.ComboCount(Form().formula), 0);
}

// Each press toggles one box; the other box moves only where ticks would otherwise stand without
// axes.
TEST_F(GraphWindowTest, TicksNeedTheAxesAndAskingForTicksBringsThem) {
    Open();
    struct Case {
        int box;  // 0 軸を描く, 1 軸に目盛りを付ける
        bool axes, ticks;
    };
    // The cases run in order on one window, each starting from whatever the previous press left;
    // the first press starts from the defaults, with both boxes on.
    const Case cases[] = {
        {0, false, false},  // axes off takes the ticks off
        {1, true, true},    // ticks on puts the axes on
        {1, true, false},   // ticks off leaves the axes
        {0, false, false},  // axes off
        {0, true, false},   // axes on does not bring the ticks back
    };
    for (const Case& c : cases) {
        Run({Press(Form().options[size_t(c.box)])});
        EXPECT_EQ(ws.IsChecked(Form().options[0]), c.axes) << "after CHECK" << c.box + 1;
        EXPECT_EQ(ws.IsChecked(Form().options[1]), c.ticks) << "after CHECK" << c.box + 1;
    }
}

TEST_F(GraphWindowTest, HelpButtonTogglesTheWidthAndItsCaption) {
    Open();
    EXPECT_EQ(ws.Text(Form().helpToggle), "非表示");
    Run({Press(Form().helpToggle)});
    EXPECT_EQ(ws.ClientRect(Form().window).width, kGraphNarrowWidth);
    EXPECT_EQ(ws.Text(Form().helpToggle), "表　示");
    // Hiding the help leaves graphShown false; nothing has been plotted.
    EXPECT_FALSE(graph.graphShown);
    Run({Press(Form().helpToggle)});
    EXPECT_EQ(ws.ClientRect(Form().window).width, kGraphWideWidth);
    EXPECT_EQ(ws.Text(Form().helpToggle), "非表示");
}

TEST_F(GraphWindowTest, NextCyclesThePagesAndATabPressShowsItsPage) {
    Open();
    // Asserted because the expected sequence below assumes the window starts on page 4.
    ASSERT_EQ(graph.helpPage, 4);
    const Bitmap page4 = ws.Surface(Form().helpArea);
    for (int expected : {5, 6, 7, 4}) {
        Run({Press(Form().nextPage)});
        EXPECT_EQ(graph.helpPage, expected);
    }
    // After a full cycle the area matches the first capture, so each page's drawing depends only
    // on its page number.
    EXPECT_EQ(ws.Surface(Form().helpArea), page4);

    const Rect tab = ws.ClientRect(Form().helpTabs[2]);
    // The click bypasses Run, and the script holds two steps: one pump applies the move, the next
    // the button press.
    ws.QueueScript(
        {test::MoveTo({tab.x + 10, tab.y + 10}), test::Step(ScriptStep::Kind::LeftDown)});
    ws.PumpEvents(0);
    ws.PumpEvents(0);
    // Confirms the cursor is over the third tab before GraphPicturePointer is asked about it.
    ASSERT_EQ(ws.WindowAt(ws.CursorPos()), Form().helpTabs[2]);
    // GraphPicturePointer returns true for a help tab and switches to that tab's page; the third
    // tab gives page 6.
    EXPECT_TRUE(GraphPicturePointer(graph, ws, Form().helpTabs[2]));
    EXPECT_EQ(graph.helpPage, 6);
    EXPECT_NE(ws.Surface(Form().helpArea), page4);
    // A control that is not a help tab is not claimed.
    EXPECT_FALSE(GraphPicturePointer(graph, ws, Form().execute));
}

TEST(GraphHelp, EveryExampleFormulaOnTheHelpPagesCanBePlotted) {
    int examples = 0;
    for (int page = kFirstHelpPage; page <= kLastHelpPage; ++page) {
        for (const std::string& formula : HelpPageFormulas(page)) {
            ++examples;
            // Every example a help page shows must pass PrepareFormula with formulaError 0.
            EXPECT_EQ(PrepareFormula(formula).formulaError, 0) << formula;
        }
    }
    // The count makes the test fail if the pages yield too few formulas to check.
    EXPECT_GT(examples, 6);
}

TEST(GraphHelp, EveryPageWritesWithinItsAreaAndPagesDiffer) {
    std::vector<Bitmap> pages;
    for (int page = kFirstHelpPage; page <= kLastHelpPage; ++page) {
        // The area starts in a colour DrawHelpPage does not use, so any pixel still holding it was
        // left unpainted.
        Bitmap area(200, 420, 0x123456);
        DrawHelpPage(area, page);
        EXPECT_EQ(CountPixels(area, 0x123456), 0) << "page " << page;
        // More than 2000 pixels differ from white, so the page carries real content and not just a
        // cleared background.
        EXPECT_GT(CountInk(area, 0xFFFFFF), 2000) << "page " << page;
        // The last text line stays clear of the frame at the bottom.
        for (int x = 2; x < area.Width() - 2; ++x)
            EXPECT_EQ(area.Pixel(x, area.Height() - 3), 0xFFFFFFu) << "page " << page;
        pages.push_back(std::move(area));
    }
    // Only neighbouring pages are compared, which is enough to catch a page that leaves the
    // drawing as it was.
    for (size_t i = 1; i < pages.size(); ++i) EXPECT_NE(pages[i], pages[i - 1]);
}

TEST(GraphFields, BoundsAreReadAsPlainNumbers) {
    struct Case {
        const char* text;
        float value;
    };
    // Full-width digits, sign and point read like ASCII ones; a leading number is kept ("12abc"
    // gives 12); no number, infinities, NaN, values beyond float range and hex all read as 0.
    const Case cases[] = {
        {"10", 10},   {" -3.5", -3.5f}, {"－１０", -10}, {"１２．５", 12.5f}, {"12abc", 12},
        {".5", 0.5f}, {"abc", 0},       {"", 0},         {"inf", 0},          {"nan", 0},
        {"1e50", 0},  {"-", 0},         {"0x1F", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseBound(c.text), c.value) << c.text;
}

TEST(GraphFields, BoundsAreShownWithTwoDecimals) {
    EXPECT_EQ(FormatBound(-10, false), "-10.00");
    EXPECT_EQ(FormatBound(2.5f, false), "2.50");
    EXPECT_EQ(FormatBound(-360, true), "-360.00");
    EXPECT_EQ(FormatBound(1000, true), "1000.00");
    // A bound wider than the pattern keeps its leading digits, so the field reads it back.
    EXPECT_EQ(FormatBound(-2000, false), "-2000.00");
    EXPECT_EQ(FormatBound(123456, true), "123456.00");
    // The largest bound prints as a long digit string that reads back as the same float, so a
    // stored bound survives the round trip through its field.
    EXPECT_EQ(ParseBound(FormatBound(1e38f, false)), 1e38f);
}

}  // namespace
}  // namespace nv::graph
