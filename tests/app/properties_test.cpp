// The properties page and the element details window in the running program: opened from the
// popup menu, following their symbol, read-only, and their windows' life.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/element_details_window.h"
#include "app/properties_page.h"
#include "compose/rebuild_at_scale.h"
#include "graph/graph_element.h"
#include "imageio/restore_stored_symbol.h"
#include "imageio/stored_symbol.h"
#include "platform/files.h"
#include "properties/details_table.h"
#include "properties/element_details.h"
#include "resources/panel_pictures.h"
#include "symbols/graph_symbol.h"
#include "tests/compose/compose_fixture.h"
#include "tests/properties/record_fixture.h"

namespace nv::testing_app {
namespace {

// Colour values keep red in the lowest byte and blue in the highest. The text colour 0x123456
// checked below reads 86, 52, 18 in red, green, blue order, which shows that layout.
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Builds on the compose fixture with helpers that open the properties page through the popup menu
// and read back what it shows. They also map page points to the screen and build composites whose
// records the page and the details window read.
class PropertiesScenario : public ComposeScenario {
  protected:
    // A right click in the middle of `symbol`, the menu answered with `item`.
    void Choose(int symbol, const char* item) {
        // The answer is queued before the script runs, so it is already waiting when the right
        // press and release open the menu.
        Ws().QueueMenuAnswer(std::string(item));
        ASSERT_TRUE(RunAndLeave({MoveTo(Middle(symbol)), Step(K::RightDown), Step(K::RightUp)}));
    }
    // sel1600 is the menu item these tests answer with to bring up the properties page, as the
    // check for page::kProperties confirms.
    void ShowPropertiesOf(int symbol) { Choose(symbol, "sel1600"); }
    // The title under test is the page title with its suffix appended, so one comparison covers
    // both parts.
    std::string Title() { return app->page.pageTitle + app->page.pageTitleSuffix; }
    const PropertiesValues& Shown() { return app->properties.shown; }
    const Bitmap& Page() { return app->page.pageBitmap; }
    // The details window lives in the tool window table under kPropertiesWindow, and kNoWindow
    // there means none is open.
    WindowId Details() { return app->toolWindows[kPropertiesWindow]; }

    // The screen point of page point (x, y), with the page scrolled as it is.
    Point OnPage(int x, int y) {
        const PageState& page = app->page;
        // Page points are shifted by the page's left and top within the panel and moved up by the
        // scroll. With pageTop 0 and a scroll of 100, page y 280 lands 180 below the panel's page
        // origin.
        return At(app->windows.panel, page.pageLeft + x, page.pageTop + y - page.pageScroll);
    }
    Script ClickLink() {
        // Aims at the centre of the link rectangle the page recorded when it drew the link.
        const Rect link = app->properties.link;
        return Click(OnPage(link.x + link.width / 2, link.y + link.height / 2));
    }

    // `count` texts in a row at height `row`, enclosed into one composite.
    int Composite(int count, int row = 300) {
        // Texts a, b, c and so on start at x 260, spaced 30 apart, so two texts sit at 260 and
        // 290.
        for (int i = 0; i < count; ++i)
            MakeText(std::string(1, char('a' + i)), {260 + 30 * i, row});
        // The enclosing box runs from x 250 to 270 + 30 × count and from row - 10 to row + 45. For
        // two texts that is 250 to 330, which takes in every text just made.
        const int composite = Enclose({250, row - 10}, {270 + 30 * count, row + 45});
        EXPECT_NE(composite, 0);
        // The composite is then moved to (600, 450), away from where its texts were made.
        Place(composite, {600, 450});
        return composite;
    }
    // A composite from a record as a file could hold it.
    int Restored(SymbolRecord record) {
        // The record is taken by value and moved on, so the caller gives up its copy.
        const std::optional<int> index = RestoreStoredSymbol(app->symbols, std::move(record));
        EXPECT_TRUE(index);
        // Every restored symbol is placed at (500, 150), so several restored in a row sit in the
        // same spot.
        Place(*index, {500, 150});
        return *index;
    }

    // The colours of the page's rectangle.
    std::set<Colour> ColoursIn(Rect r) {
        // A set holds each distinct colour once, so callers test whether a colour is present, not
        // how many pixels have it.
        std::set<Colour> seen;
        // The loops stop before Right() and Bottom(), so the rectangle is walked as half-open on
        // both axes.
        for (int y = r.y; y < r.Bottom(); ++y)
            for (int x = r.x; x < r.Right(); ++x) seen.insert(Page().Pixel(x, y));
        return seen;
    }
    std::set<Colour> PageColumn(int x, int width) {
        // A strip `width` pixels wide from x, over the page's rendered rows only, from 0 to
        // renderedHeight.
        return ColoursIn({x, 0, width, app->page.renderedHeight});
    }

    // Everything the record holds, to show that nothing changed.
    std::vector<uint8_t> Bytes(int symbol) {
        const SymbolRecord& r = RecordOf(symbol);
        // The record's serialized bytes are followed by every state's data, so a change to either
        // the header fields or any state's payload shows as a difference.
        std::vector<uint8_t> bytes = SymbolRecordBytes(r);
        for (const SymbolState& s : r.states)
            bytes.insert(bytes.end(), s.data.begin(), s.data.end());
        return bytes;
    }
};

TEST_F(PropertiesScenario, ASimpleTextShowsItsFontLineAndNoLink) {
    const int x = MakeText("x", {300, 200});
    ShowPropertiesOf(x);
    EXPECT_EQ(app->page.pageKind, page::kProperties);
    EXPECT_EQ(Title(), RecordOf(x).symbolName + "のプロパティ");
    EXPECT_EQ(app->properties.symbol, x);
    // Only texts get this two-number line; the picture and graph test below expects it empty.
    EXPECT_EQ(Shown().fontSize, "22 ／ 16");
    // No element count for a lone text; only composites fill it.
    EXPECT_EQ(Shown().elementCount, std::nullopt);
    EXPECT_EQ(Shown().kindName, "テキスト");
    // An empty link rectangle means the page drew no clickable details link.
    EXPECT_EQ(app->properties.link, Rect{});
    EXPECT_GT(app->page.renderedHeight, 0);
    EXPECT_FALSE(Ws().IsVisible(app->windows.edit2));
}

TEST_F(PropertiesScenario, ColoursReadAsNumbersAndTheirLettersInRedGreenAndBlue) {
    const int x = MakeText("x", {300, 200}, 0x123456, 0xFFFFFF);
    // The margins are set on states[1] before the page opens, and the frame position line then
    // reads ( 2 , 2 ).
    SymbolState& base = RecordOf(x).states[1];
    base.marginLeft = base.marginTop = 2;
    ShowPropertiesOf(x);
    EXPECT_EQ(Shown().framePosition, " ( 2 , 2 )");
    // 0x56 = 86, 0x34 = 52, 0x12 = 18. Each number is padded after the equals sign to three
    // characters, which is why 255 has no space.
    EXPECT_EQ(Shown().textColour, (std::array<std::string, 3>{"= 86", "= 52", "= 18"}));
    EXPECT_EQ(Shown().backColour[0], "=255");
    // R at x 22, G at 70, B at 118, each in its colour and no other letter's.
    EXPECT_TRUE(PageColumn(22, 10).count(kRed));
    EXPECT_FALSE(PageColumn(22, 10).count(kGreen));
    EXPECT_TRUE(PageColumn(70, 10).count(kGreen));
    EXPECT_FALSE(PageColumn(70, 10).count(kBlue));
    EXPECT_TRUE(PageColumn(118, 10).count(kBlue));
    EXPECT_FALSE(PageColumn(118, 10).count(kRed));
}

TEST_F(PropertiesScenario, PicturesAndGraphsShowNeitherTheFontLineNorTheLink) {
    Bitmap picture(20, 12, 0xFFFFFF);
    picture.FillRect({3, 2, 10, 6}, 0x000000);
    const int image = MakeImage(picture, {300, 200});
    graph::GraphElement element;
    // AppendFormula returns 0 for an accepted formula. The encoded element then becomes the graph
    // symbol's state data.
    ASSERT_EQ(graph::AppendFormula(element, "y=x"), 0);
    const std::vector<uint8_t> bytes = graph::EncodeGraphElement(element);
    // The graph symbol is made directly through NewGraphSymbol with a plain white bitmap and
    // placed by hand.
    const int g = *NewGraphSymbol(app->symbols, Bitmap(40, 30, 0xFFFFFF),
                                  StateData(bytes.begin(), bytes.end()));
    Place(g, {400, 200});
    // Both kinds run the same checks, and SCOPED_TRACE tags each failure with the kind name.
    for (const auto& [symbol, kind] : {std::pair{image, "イメージ"}, std::pair{g, "グラフ"}}) {
        SCOPED_TRACE(kind);
        ShowPropertiesOf(symbol);
        EXPECT_EQ(Shown().kindName, kind);
        EXPECT_EQ(Shown().fontSize, std::nullopt);
        EXPECT_EQ(Shown().elementCount, std::nullopt);
        EXPECT_EQ(app->properties.link, Rect{});
    }
}

TEST_F(PropertiesScenario, CompositesShowTheirCountAndABlueLinkToTheirDetails) {
    for (int count : {2, 8}) {
        SCOPED_TRACE(count);
        const int composite = Composite(count, count == 2 ? 300 : 200);
        ShowPropertiesOf(composite);
        EXPECT_EQ(Shown().elementCount, std::to_string(count));
        EXPECT_EQ(Shown().fontSize, std::nullopt);
        const Rect link = app->properties.link;
        ASSERT_GT(link.width, 0);
        EXPECT_TRUE(ColoursIn(link).count(kBlue));
        EXPECT_LE(link.Bottom(), app->page.pageHeight);  // in sight without scrolling

        // Clicking the link must open the details window, make it the active window and title it
        // with the element count.
        ASSERT_TRUE(RunAndLeave(ClickLink()));
        ASSERT_TRUE(Ws().Exists(Details()));
        EXPECT_TRUE(Ws().IsVisible(Details()));
        EXPECT_EQ(Ws().ActiveWindow(), Details());
        EXPECT_EQ(Ws().Title(Details()), "詳細情報 - 合成記号数=" + std::to_string(count) +
                                             "  上段：作成時の値  下段：現在の値");
        // The table grows with the element count: 224 high for two elements and 448 for eight.
        EXPECT_EQ(app->properties.table.Height(), count == 2 ? 224 : 448);
        // The table shows in its view at (18, 8).
        const Bitmap& view = Ws().Surface(app->properties.tableView);
        // The view's surface, offset by the detail margins, must match the table's top 200 rows,
        // so the table starts at the margin and is unscrolled.
        EXPECT_EQ(view.Crop({kDetailsMarginX, kDetailsMarginY, kDetailsTableWidth, 200}),
                  app->properties.table.Crop({0, 0, kDetailsTableWidth, 200}));
        // The close is queued and run, so the next count starts with no details window open.
        Ws().QueueScript({On(K::Close, Details())});
        ASSERT_TRUE(RunAndLeave({}));
    }
}

TEST_F(PropertiesScenario, TheLinkOpensThePagesSymbolAfterThePointerPassedOverAnother) {
    const int composite = Composite(2);
    const int other = Composite(3, 200);
    Place(other, {400, 150});
    ShowPropertiesOf(composite);
    // Moving the pointer over the other composite makes it curSym. The link must still open the
    // page's own symbol, not the current one.
    ASSERT_TRUE(Run({MoveTo(Middle(other)), Step(K::Wait)}));
    ASSERT_EQ(app->symbols.curSym, other);
    ASSERT_TRUE(RunAndLeave(ClickLink()));
    ASSERT_TRUE(Ws().Exists(Details()));
    EXPECT_EQ(Ws().Title(Details()), DetailsWindowTitle(RecordOf(composite)));
    // The open window's table must equal one drawn afresh from the page symbol's details.
    EXPECT_EQ(app->properties.table, DrawDetailsTable(ElementDetailsOf(RecordOf(composite))));
}

TEST_F(PropertiesScenario, DeletingThePagesSymbolClearsThePageAndItsLink) {
    const int composite = Composite(2);
    const int x = MakeText("x", {300, 150});
    ShowPropertiesOf(composite);
    Choose(x, "sel0700");  // another symbol: the page stays
    EXPECT_EQ(app->page.pageKind, page::kProperties);
    // The same item on the page's own symbol blanks the page kind, the title and the page's symbol
    // index.
    Choose(composite, "sel0700");
    EXPECT_EQ(app->page.pageKind, page::kBlank);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(app->properties.symbol, 0);
    // The whole page bitmap, not just its rendered part, must hold nothing but the panel colour.
    EXPECT_EQ(ColoursIn({0, 0, kPageBitmapWidth, kPageBitmapHeight}),
              std::set<Colour>{kPanelColour});
    // Where the link stood a click opens nothing.
    ASSERT_TRUE(RunAndLeave(Click(OnPage(80, 280))));
    EXPECT_EQ(Details(), kNoWindow);
}

TEST_F(PropertiesScenario, ThePageFollowsAStretchOfItsSymbol) {
    const int x = MakeText("x", {300, 200});
    ShowPropertiesOf(x);
    const PropertiesValues before = Shown();
    const Bitmap pageBefore = Page();
    const SymbolState& base = RecordOf(x).states[1];
    ASSERT_TRUE(
        RebuildAtScale(app->symbols, x, {base.bitmapWidth * 2, base.bitmapHeight * 2}).rebuilt);
    ASSERT_TRUE(RunAndLeave({}));
    EXPECT_NE(Shown().frameSize, before.frameSize);
    EXPECT_NE(Shown().fontSize, before.fontSize);
    // The shown values must equal a fresh PropertiesValuesOf on the stretched record, so the page
    // recomputes rather than keeping old text.
    EXPECT_EQ(Shown(), PropertiesValuesOf(RecordOf(x), 96));
    EXPECT_NE(Page(), pageBefore);
}

TEST_F(PropertiesScenario, AfterAStretchThatRefitsTheFontsTheTwoLinesOfARowDiffer) {
    const int composite = Composite(2);
    const ElementDetails made = ElementDetailsOf(RecordOf(composite));
    // On a freshly made composite, each row's values as made and as they are now agree.
    for (const DetailRow& row : made.rows) EXPECT_EQ(row.made, row.current);
    const SymbolState& base = RecordOf(composite).states[1];
    ASSERT_TRUE(
        RebuildAtScale(app->symbols, composite, {base.bitmapWidth * 2, base.bitmapHeight * 2})
            .rebuilt);
    const ElementDetails stretched = ElementDetailsOf(RecordOf(composite));
    ASSERT_EQ(stretched.rows.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stretched.rows[i].made, made.rows[i].made);  // as made, still
        // Doubling the size refits the fonts, so only the current half of each row moves, both its
        // font and its bottom-right corner.
        EXPECT_NE(stretched.rows[i].current.font, stretched.rows[i].made.font);
        EXPECT_NE(stretched.rows[i].current.bottomRight, stretched.rows[i].made.bottomRight);
    }
}

TEST_F(PropertiesScenario, NeitherThePageNorTheDetailsChangeAByteOfTheRecord) {
    const int composite = Composite(3);
    // The bytes are taken before anything opens. They are compared after the page, the link and a
    // second ShowElementDetails on the window already open.
    const std::vector<uint8_t> before = Bytes(composite);
    ShowPropertiesOf(composite);
    ASSERT_TRUE(RunAndLeave(ClickLink()));
    ASSERT_TRUE(Ws().Exists(Details()));
    ShowElementDetails(*app, composite);  // again, on the open window
    EXPECT_EQ(Bytes(composite), before);
}

TEST_F(PropertiesScenario, TheCloseBoxRemovesTheWindowAndItsTableAndTheNextOpenIsFresh) {
    const int composite = Composite(2);
    ShowElementDetails(*app, composite);
    const WindowId first = Details();
    const WindowId firstView = app->properties.tableView;
    ASSERT_TRUE(Ws().Exists(first));
    // Minimised, it comes back as the same window.
    Ws().Minimise(first);
    ShowElementDetails(*app, composite);
    EXPECT_EQ(Details(), first);
    EXPECT_FALSE(Ws().IsMinimised(first));

    // After the close runs, the loop must be left with no pending event code, and the composite
    // must still be live.
    ASSERT_TRUE(Run({On(K::Close, first)}));
    EXPECT_EQ(Details(), kNoWindow);
    EXPECT_FALSE(Ws().Exists(first));
    EXPECT_FALSE(Ws().Exists(firstView));
    // The table bitmap goes with the window. Opening again draws it anew at 224 for two elements.
    EXPECT_TRUE(app->properties.table.Empty());
    EXPECT_EQ(app->loop.eventCode, event::kNone);
    EXPECT_TRUE(app->symbols.IsLive(composite));

    ShowElementDetails(*app, composite);
    EXPECT_TRUE(Ws().Exists(Details()));
    // After a close the window is a new one, unlike after minimising.
    EXPECT_NE(Details(), first);
    EXPECT_EQ(app->properties.table.Height(), 224);
}

TEST_F(PropertiesScenario, ATableTallerThanTheScreenScrollsByDraggingWithinItsEnds) {
    std::vector<test::ElementAt> elements(200);
    // 200 elements at x 0, 4, 8 and so on up to 796, all inside the 820-wide base frame set below.
    for (size_t i = 0; i < elements.size(); ++i) elements[i].x = int16_t(4 * i);
    SymbolRecord record = test::RecordOf(elements);
    record.states[1].bitmapWidth = 820;
    record.states[1].bitmapHeight = 20;
    const int composite = Restored(std::move(record));
    ShowElementDetails(*app, composite);
    const WindowId view = app->properties.tableView;
    const Rect client = Ws().ClientRect(view);
    // 203 rows of 32, far taller than the view can show at once.
    ASSERT_EQ(app->properties.table.Height(), 203 * 32);
    ASSERT_LT(client.height, app->properties.table.Height());
    // The details window itself still fits on the screen; only its table view scrolls.
    EXPECT_LE(Ws().ClientRect(Details()).Bottom(), Ws().ScreenSize().height);

    const Point from{client.x + 100, client.y + client.height - 20};
    // The drag starts 20 above the view's bottom and moves up 70, then 150 in all, so the table
    // scrolls by 150.
    ASSERT_TRUE(Run(LeftDrag(from, {{from.x, from.y - 70}, {from.x, from.y - 150}})));
    EXPECT_EQ(app->properties.tableScroll, 150);
    const Bitmap& shown = Ws().Surface(view);
    // With a scroll of 150, the view's top row shows table row 150 - kDetailsMarginY, the top
    // margin having scrolled out of sight.
    EXPECT_EQ(shown.Crop({kDetailsMarginX, 0, kDetailsTableWidth, 100}),
              app->properties.table.Crop({0, 150 - kDetailsMarginY, kDetailsTableWidth, 100}));
    // Dragged down past the top, it stops there.
    ASSERT_TRUE(Run(LeftDrag({from.x, client.y + 10}, {{from.x, client.y + 400}})));
    EXPECT_EQ(app->properties.tableScroll, 0);
}

TEST_F(PropertiesScenario, DamagedRecordsShowWhatTheyCanAndStayAsTheyWere) {
    std::vector<int> symbols;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NV_TEST_INPUTS) + "/stored_symbol")) {
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes);
        StoredSymbolRead read = ReadStoredSymbol(*bytes);
        // Files that ReadStoredSymbol cannot turn into a symbol are skipped, not failed.
        if (read.symbol) symbols.push_back(Restored(std::move(*read.symbol)));
    }
    // At least one input must restore, or the loops below test nothing.
    ASSERT_FALSE(symbols.empty());
    using Damage = void (*)(SymbolRecord&);
    const Damage damages[] = {
        [](SymbolRecord& r) { r.elementCount = 32767; },
        [](SymbolRecord& r) { r.elementCount = -5; },
        [](SymbolRecord& r) { r.dataSize = 1 << 30; },
        [](SymbolRecord& r) { r.states[0].data.resize(r.states[0].data.size() / 2); },
        [](SymbolRecord& r) { r.states[1].data.resize(7); },
        [](SymbolRecord& r) {
            for (size_t i = 1; i < std::min<size_t>(5, r.states[1].data.size()); ++i)
                r.states[1].data[i] = 0xFF;  // a negative element size
        },
        [](SymbolRecord& r) { r.states[0].data.clear(); },
    };
    // Damages build up on each symbol, since every one is applied on top of the ones before. The
    // bytes are taken after damaging, so only what the page and details do to the record is
    // compared.
    for (int symbol : symbols) {
        for (const Damage damage : damages) {
            damage(RecordOf(symbol));
            const std::vector<uint8_t> before = Bytes(symbol);
            // The page and the details window are opened through their direct calls, not the menu.
            // Even on damaged records they must give a properties page and a non-empty table.
            ShowProperties(*app, symbol);
            ShowElementDetails(*app, symbol);
            ASSERT_TRUE(RunAndLeave({}));
            EXPECT_EQ(app->page.pageKind, page::kProperties);
            EXPECT_FALSE(app->properties.table.Empty());
            EXPECT_EQ(Bytes(symbol), before);
        }
    }
}

}  // namespace
}  // namespace nv::testing_app
