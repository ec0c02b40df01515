/*
 * Checks the menu bar both as a picture and in the running program. The TEST cases call MenuItemAt
 * and PaintMenuBar alone: hit ranges, where each item's ink lies and the height at which captions
 * stand. The MenuBarScenario cases click or hover on the bar through the scripted window system
 * and check the highlight, the pressed frame, the first item's page, delete-all with its question
 * and its face, the green arrow, and the character editor and help items.
 */
#include "app/menu_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/text_page.h"
#include "tests/app/app_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

using K = ScriptStep::Kind;

// Points just inside and just outside item edges; 13 is what the cases expect between items and
// above or below the row.
TEST(MenuItemAt, FindsTheItemOnlyInsideItsHitRange) {
    struct Case {
        Point at;
        int item;
    };
    // Items 0 to 11 take rows 34 to 77, so (30, 33) and (30, 78) miss; item 12 takes 27 to 56, so
    // (760, 26) and (760, 57) miss.
    const Case cases[] = {
        {{8, 34}, 0},    {{67, 77}, 0},   {{70, 50}, 13},  {{75, 50}, 1},   {{99, 34}, 1},
        {{100, 50}, 13}, {{661, 60}, 11}, {{689, 77}, 11}, {{700, 50}, 13}, {{747, 27}, 12},
        {{780, 56}, 12}, {{760, 26}, 13}, {{760, 57}, 13}, {{30, 33}, 13},  {{30, 78}, 13},
        {{424, 40}, 7},  {{646, 40}, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuItemAt(c.at), c.item) << c.at.x << ", " << c.at.y;
    }
}

TEST(MenuBarPicture, EveryItemIsDrawnInsideItsOwnBox) {
    const Bitmap strip = PaintMenuBar();
    const auto ranges = MenuItemRanges();
    for (int item = 0; item < kMenuItemCount; ++item) {
        const MenuItemRange& r = ranges[item];
        // The drawn box is the hit range widened by 3 on each side: from x1 - 3 to x2 + 3, so x2 -
        // x1 + 7 wide.
        const Rect box{r.x1 - 3, r.top, r.x2 - r.x1 + 7, r.bottom - r.top + 1};
        EXPECT_GT(CountInk(strip, box, kMenuBarBlue), 40) << "item " << item;
    }
    // The gaps between items stay plain bar, so a highlight never reaches a neighbour.
    for (int item = 0; item + 1 < 12; ++item) {
        // Only pairs among items 0 to 11 are checked, each column from 4 past one box's right edge
        // to 4 before the next box's left edge, over rows 34 to 77.
        for (int x = ranges[item].x2 + 4; x < ranges[item + 1].x1 - 3; ++x) {
            for (int y = 34; y <= 77; ++y) {
                ASSERT_EQ(strip.Pixel(x, y), kMenuBarBlue) << "between " << item << " at " << x;
            }
        }
    }
}

// The first and last rows of a one-line caption's ink (below the icon) in the item's box.
std::pair<int, int> CaptionRows(const Bitmap& strip, int item) {
    const MenuItemRange& r = MenuItemRanges()[item];
    // Starting with first at the bottom and last at the top, a box with no caption ink comes back
    // as first > last.
    int first = r.bottom, last = r.top;
    // Rows from 26 below the box top only, so the icon above is left out.
    for (int y = r.top + 26; y <= r.bottom; ++y)
        for (int x = r.x1 - 3; x <= r.x2 + 3; ++x)
            if (strip.Pixel(x, y) != kMenuBarBlue) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

// ヘルプ is the widest caption for its hit range; it may use the whole highlighted box and
// keeps the others' size and baseline rather than shrinking and standing higher.
TEST(MenuBarPicture, NarrowItemsCaptionStandsLikeTheOthers) {
    const Bitmap strip = PaintMenuBar();
    const auto [graphTop, graphBottom] = CaptionRows(strip, 9);  // グラフ
    const auto [helpTop, helpBottom] = CaptionRows(strip, 11);   // ヘルプ
    // ヘルプ's caption begins on the same row as グラフ's and ends no more than one row above it.
    EXPECT_EQ(helpTop, graphTop);
    EXPECT_GE(helpBottom, graphBottom - 1);
}

class MenuBarScenario : public AppScenario {
  protected:
    // A click at `at`, then the cursor away over the work area, as a user leaves the bar.
    Script ClickThenLeave(Point at) {
        // Ending over the work area, so hover state on the bar does not carry into the checks.
        return Steps(Click(at), MoveTo(At(app->windows.main, 600, 300)));
    }
};

TEST_F(MenuBarScenario, HighlightGreysTheBarBlueOfTheItemBoxOnly) {
    HighlightMenuItem(*app, 2);
    const Bitmap& picture = app->pictures.menuBar;
    const Bitmap& shown = Ws().Surface(app->windows.menuBar);
    const MenuItemRange& r = MenuItemRanges()[2];
    for (int y = 0; y < kMenuBarHeight; ++y) {
        for (int x = 0; x < kMenuBarWidth; ++x) {
            // Item 2's box, the hit range widened by 3 on each side, as PaintMenuBar's test draws
            // it.
            const bool inBox = x >= r.x1 - 3 && x <= r.x2 + 3 && y >= r.top && y <= r.bottom;
            const Colour before = picture.Pixel(x, y);
            // Only bar-blue pixels inside the box turn to kMenuHighlight; icon and caption ink and
            // everything outside stay as painted.
            const Colour expected = inBox && before == kMenuBarBlue ? kMenuHighlight : before;
            ASSERT_EQ(shown.Pixel(x, y), expected) << x << ", " << y;
        }
    }
    // Restoring puts back the painted picture pixel for pixel.
    RestoreMenuBar(*app);
    EXPECT_EQ(Ws().Surface(app->windows.menuBar).Crop({0, 0, kMenuBarWidth, kMenuBarHeight}),
              picture);
}

TEST_F(MenuBarScenario, PressedFrameIsDarkAboveAndLeftAndLightBelowAndRight) {
    DrawPressedFrame(*app, 0, true);
    const WindowId strip = app->windows.menuBar;
    // Sample pixels on item 0's frame: dark at the top-left and inner left, light at the bottom
    // and both right edges.
    EXPECT_EQ(Ws().ReadPixel(strip, 5, 34), 0x080808u);   // outer top-left
    EXPECT_EQ(Ws().ReadPixel(strip, 6, 50), 0x080808u);   // inner left
    EXPECT_EQ(Ws().ReadPixel(strip, 30, 76), 0xD8D8D8u);  // outer bottom
    EXPECT_EQ(Ws().ReadPixel(strip, 69, 50), 0xD8D8D8u);  // inner right
    EXPECT_EQ(Ws().ReadPixel(strip, 70, 50), 0xD8D8D8u);  // outer right
    // Taking the frame away paints those edge pixels kMenuHighlight, the colour of a highlighted
    // box, not the picture's own.
    DrawPressedFrame(*app, 0, false);
    for (Point p : {Point{5, 34}, Point{6, 50}, Point{30, 76}, Point{70, 50}}) {
        EXPECT_EQ(Ws().ReadPixel(strip, p.x, p.y), kMenuHighlight);
    }
}

TEST_F(MenuBarScenario, LeavingAnItemRemovesItsHighlight) {
    ASSERT_TRUE(Run({MoveTo(At(app->windows.menuBar, 130, 50)), Step(K::Wait),
                     MoveTo(At(app->windows.main, 600, 300))}));
    // Leaving clears the hovered item and restores the whole painted bar.
    EXPECT_EQ(app->loop.hoveredItem, kNoMenuItem);
    EXPECT_EQ(Ws().Surface(app->windows.menuBar).Crop({0, 0, kMenuBarWidth, kMenuBarHeight}),
              app->pictures.menuBar);
}

TEST_F(MenuBarScenario, ClickBetweenItemsOnlyActivatesTheMainWindow) {
    Ws().Activate(app->windows.canvas);
    const Bitmap before = Ws().Surface(app->windows.menuBar);
    // x 70 lies between items 0 and 1, where MenuItemAt finds no item.
    ASSERT_TRUE(Run(ClickThenLeave(At(app->windows.menuBar, 70, 50))));
    EXPECT_EQ(Ws().ActiveWindow(), app->windows.main);
    EXPECT_EQ(app->page.pageKind, 0);
    EXPECT_TRUE(Ws().Messages().empty());
    // The click only brings the main window forward: no page, no message, and the bar's pixels
    // unchanged.
    EXPECT_EQ(Ws().Surface(app->windows.menuBar), before);
}

TEST_F(MenuBarScenario, FirstItemShowsTheOperationSummaryFromItsTop) {
    const Point item0 = At(app->windows.menuBar, 30, 50);
    ASSERT_TRUE(Run(ClickThenLeave(item0)));
    // pageKind 1 shows the operation summary, rendered to its own height at the page's top-left.
    EXPECT_EQ(app->page.pageKind, 1);
    EXPECT_EQ(app->page.pageTitle, "操作法概略");
    const Bitmap& summary = app->pictures.operationSummary;
    EXPECT_EQ(app->page.renderedHeight, summary.Height());
    EXPECT_EQ(app->page.pageBitmap.Crop({0, 0, summary.Width(), summary.Height()}), summary);
    // A second click draws nothing anew, but a scrolled page comes back to its top.
    app->page.pageScroll = 7;
    // A 4x4 mark painted just below the summary shows whether the second click renders the page
    // again.
    app->page.pageBitmap.FillRect({0, summary.Height(), 4, 4}, 0x0000FF);  // not redrawn
    ASSERT_TRUE(Run(ClickThenLeave(item0)));
    EXPECT_EQ(app->page.pageScroll, 0);
    // The mark survives, so the page was not redrawn, yet the scroll is back at 0 and the panel's
    // pixel at the page's corner is the summary's first.
    EXPECT_EQ(app->page.pageBitmap.Pixel(0, summary.Height()), 0x0000FFu);
    EXPECT_EQ(Ws().ReadPixel(app->windows.panel, app->page.pageLeft, app->page.pageTop),
              summary.Pixel(0, 0));
}

TEST_F(MenuBarScenario, DeleteAllAsksOnlyWhenSymbolsExist) {
    // (620, 50) is inside item 10's hit range.
    const Point item10 = At(app->windows.menuBar, 620, 50);
    const Script click = ClickThenLeave(item10);
    ASSERT_TRUE(Run(click));
    // With no symbols delete-all asks nothing.
    EXPECT_TRUE(Ws().Messages().empty());

    ASSERT_TRUE(NewTextSymbol(app->symbols, "x").has_value());
    EXPECT_EQ(Ws().Title(app->windows.main), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1");
    // The queued answer is what the confirmation returns, so No here leaves the one symbol.
    Ws().QueueMessageAnswer(kAnswerNo);
    ASSERT_TRUE(Run(click));
    ASSERT_EQ(Ws().Messages().size(), 1u);
    EXPECT_EQ(Ws().Messages()[0].title, "確認メッセージ");
    EXPECT_EQ(Ws().Messages()[0].text, "作成した全ての記号ウィンドウを削除しますか");
    // A yes/no question titled 確認メッセージ.
    EXPECT_EQ(Ws().Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(SymbolWindowCount(app->symbols), 1);

    // Yes removes every symbol window and the title's count drops to 0.
    Ws().QueueMessageAnswer(kAnswerYes);
    ASSERT_TRUE(Run(click));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 0);
    EXPECT_EQ(Ws().Title(app->windows.main), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0");
}

TEST_F(MenuBarScenario, DeleteAllFaceFollowsTheSymbolCount) {
    const Point at = MenuFacePosition(MenuFace::DeleteAllEnabled);
    // A 45x44 crop of the bar at the delete-all face's place.
    const auto face = [&] { return Ws().Surface(app->windows.menuBar).Crop({at.x, at.y, 45, 44}); };
    EXPECT_EQ(face(), PaintMenuFace(MenuFace::DeleteAllDisabled));
    const auto index = NewTextSymbol(app->symbols, "y");
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(face(), PaintMenuFace(MenuFace::DeleteAllEnabled));
    // Deleting the last symbol switches the face back to disabled.
    DeleteSymbolWindow(app->symbols, *index);
    EXPECT_EQ(face(), PaintMenuFace(MenuFace::DeleteAllDisabled));
}

TEST_F(MenuBarScenario, GreenArrowMakesASymbolOfTheInputBoxText) {
    // The click at (760, 40) is item 12, the green arrow.
    ASSERT_TRUE(Run(Steps(On(K::SetText, app->windows.edit1, "ab"),
                          ClickThenLeave(At(app->windows.menuBar, 760, 40)))));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 1);
    // Focus returns to the input box, and its text is kept after the symbol is made.
    EXPECT_EQ(Ws().FocusWindow(), app->windows.edit1);
    EXPECT_EQ(Ws().Text(app->windows.edit1), "ab");
}

bool OnPath(const char* program) {
    // std::system returns 0 when the shell's command -v finds the program.
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST_F(MenuBarScenario, CharacterEditorItemSaysSoWhenNoneIsInstalled) {
    // With either character map program installed the item would start it, so the message can't be
    // checked.
    if (OnPath("gucharmap") || OnPath("kcharselect"))
        GTEST_SKIP() << "a character editor is installed";
    ASSERT_TRUE(Run(ClickThenLeave(At(app->windows.menuBar, 380, 50))));
    ASSERT_EQ(Ws().Messages().size(), 1u);
    EXPECT_EQ(Ws().Messages()[0].title, "外字エディタ");
    // The message names a program that could be installed, and it comes with one beep.
    EXPECT_NE(Ws().Messages()[0].text.find("gucharmap"), std::string::npos);
    EXPECT_EQ(Ws().BeepCount(), 1);
}

TEST_F(MenuBarScenario, HelpItemWithoutAHelpFileDoesNothing) {
    // (670, 50) is item 11's hit range, the help item.
    ASSERT_TRUE(Run(ClickThenLeave(At(app->windows.menuBar, 670, 50))));
    EXPECT_TRUE(Ws().Messages().empty());
    EXPECT_EQ(Ws().BeepCount(), 0);
}

}  // namespace
}  // namespace nv::testing_app
