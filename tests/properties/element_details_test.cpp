// The element details of a composite: the rows, their order, the two lines of each, and the
// table's height; records as files could hold them, damaged ones included.
#include "properties/element_details.h"

#include <gtest/gtest.h>

#include <set>

#include "properties/details_table.h"
#include "tests/properties/record_fixture.h"

namespace nv {
namespace {

using test::ElementAt;
using test::RecordOf;

// With current false, the names come from the made line, so one helper checks either column in row
// order.
std::vector<std::string> Names(const ElementDetails& details, bool current = true) {
    std::vector<std::string> names;
    for (const DetailRow& row : details.rows)
        names.push_back((current ? row.current : row.made).name);
    return names;
}

TEST(ElementDetails, RowsFollowTheLeftThenTheTopThenTheDataOrder) {
    struct Case {
        const char* what;
        std::vector<ElementAt> elements;
        std::vector<std::string> listed;
    };
    // For example, x values 40, 0 and 20 list as b (0), c (20), a (40). Ties on both x and y fall
    // back to the order in the data.
    const Case cases[] = {
        {"x 40, 0, 20",
         {{.x = 40, .text = "a"}, {.x = 0, .text = "b"}, {.x = 20, .text = "c"}},
         {"b", "c", "a"}},
        {"equal x: by y",
         {{.x = 5, .y = 30, .text = "a"},
          {.x = 5, .y = -4, .text = "b"},
          {.x = 5, .y = 9, .text = "c"}},
         {"b", "c", "a"}},
        {"equal places keep their data order",
         {{.x = 5, .y = 5, .text = "a"}, {.x = 5, .y = 5, .text = "b"}, {.x = 1, .text = "c"}},
         {"c", "a", "b"}},
        {"negative places come first", {{.x = 3, .text = "a"}, {.x = -7, .text = "b"}}, {"b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(ElementDetailsOf(RecordOf(c.elements))), c.listed);
    }
}

TEST(ElementDetails, TheOrderIsTheCurrentPlacesAndEachLineComesFromItsOwnBlock) {
    // Made at x 0 and 30; now the first stands right of the second.
    const SymbolRecord record =
        RecordOf({{.x = 0, .text = "p", .fontSize = 22}, {.x = 30, .text = "q", .fontSize = 22}},
                 {{.x = 60, .width = 20, .height = 24, .text = "p", .fontSize = 44},
                  {.x = 10, .text = "q", .fontSize = 22}});
    const ElementDetails details = ElementDetailsOf(record);
    ASSERT_EQ(details.rows.size(), 2u);
    // Rows are ordered by the current places: q at x 10 comes before p at x 60.
    EXPECT_EQ(details.rows[0].current.name, "q");
    const DetailRow& p = details.rows[1];
    EXPECT_EQ(p.made, (DetailLine{"p", "(0 ，0)", "(9 ，11)", "Times New Roman 22"}));
    // The bottom-right is the last pixel inside the element: 60 + 20 - 1 = 79 and 0 + 24 - 1 = 23.
    EXPECT_EQ(p.current, (DetailLine{"p", "(60 ，0)", "(79 ，23)", "Times New Roman 44"}));
}

TEST(ElementDetails, PicturesAndGraphsNameTheirKindAndHaveNoFont) {
    const SymbolRecord record =
        RecordOf({{.kind = kKindImage, .x = 0, .y = 2, .width = 30, .height = 20},
                  {.kind = kKindGraph, .x = 40, .y = -3, .width = 50, .height = 40},
                  {.x = 100, .text = "ｘ", .face = "ＭＳ 明朝"}});
    const ElementDetails details = ElementDetailsOf(record);
    ASSERT_EQ(details.rows.size(), 3u);
    EXPECT_EQ(details.rows[0].current, (DetailLine{"イメージ", "(0 ，2)", "(29 ，21)", "―"}));
    // (40, -3) with size 50 by 40 ends at (89, 36). Pictures and graphs show a dash where a text
    // would show a font.
    EXPECT_EQ(details.rows[1].current, (DetailLine{"グラフ", "(40 ，-3)", "(89 ，36)", "―"}));
    EXPECT_EQ(details.rows[2].current.font, "ＭＳ 明朝 22");
    // With one list, the made and current blocks are built alike, so both lines match.
    for (const DetailRow& row : details.rows) EXPECT_EQ(row.made, row.current);
}

TEST(ElementDetails, BlocksOfDifferentElementsAreEachWalkedByTheirOwnHeaders) {
    // The made block holds a picture of 24 bytes where the shown one holds a text of 93: read
    // with the other block's sizes, the second element would be looked for in the wrong place.
    const SymbolRecord record = RecordOf({{.kind = kKindImage, .x = 0}, {.x = 50, .text = "b"}},
                                         {{.x = 0, .text = "a"}, {.x = 50, .text = "b"}});
    const ElementDetails details = ElementDetailsOf(record);
    ASSERT_EQ(details.rows.size(), 2u);
    EXPECT_EQ(details.rows[0].made.name, "イメージ");
    EXPECT_EQ(details.rows[0].current.name, "a");
    EXPECT_EQ(details.rows[1].made.name, "b");
    EXPECT_EQ(details.rows[1].current.name, "b");
}

TEST(ElementDetails, AWalkStopsAtAHeaderThatDoesNotFitAndPairsWhatItFound) {
    struct Case {
        const char* what;
        void (*damage)(SymbolRecord&);
        // Names reads the made lines with false and the current lines with true. Each vector has
        // one entry per row.
        std::vector<std::string> made;  // "―" where the made block had no element left
        std::vector<std::string> current;
    };
    const Case cases[] = {
        {"the made block cut inside its second element",
         [](SymbolRecord& r) { r.states[0].data.resize(kTextElementSize + 40); },
         {"a", "―", "―"},
         {"a", "b", "c"}},
        {"a size past the end of the data",
         [](SymbolRecord& r) { r.states[1].data[kTextElementSize + 4] = 0x7F; },
         {"a", "b", "c"},
         {"a", "―", "―"}},
        {"a size smaller than a header",
         [](SymbolRecord& r) {
             // A header claiming fewer bytes than a header ends both walks at the first element,
             // so no rows are produced.
             r.states[1].data[1] = 3;
             r.states[0].data[1] = 3;
         },
         {},
         {}},
        {"more elements counted than the data holds",
         [](SymbolRecord& r) { r.elementCount = 30000; },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"a negative count", [](SymbolRecord& r) { r.elementCount = -2; }, {}, {}},
        {"a data size shorter than the blocks",
         [](SymbolRecord& r) { r.dataSize = int32_t(kTextElementSize * 2); },
         {"a", "b"},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SymbolRecord record =
            RecordOf({{.x = 0, .text = "a"}, {.x = 10, .text = "b"}, {.x = 20, .text = "c"}});
        // Each case damages a freshly built three-element record, so no case sees another's
        // damage.
        c.damage(record);
        const ElementDetails details = ElementDetailsOf(record);
        EXPECT_EQ(Names(details, false), c.made);
        EXPECT_EQ(Names(details, true), c.current);
        // None of these records comes close to the row limit, so none is marked cut.
        EXPECT_FALSE(details.cut);
        // The table still gets a positive height, even for the cases with no rows.
        EXPECT_GT(DrawDetailsTable(details).Height(), 0);
    }
}

TEST(ElementDetails, FieldsWithoutTheirEndAreShownInFullAndACutCharacterAsAMark) {
    SymbolRecord record = RecordOf({{.text = "x"}});
    StateData& data = record.states[1].data;
    constexpr size_t kText = kElementHeaderSize, kFace = kElementHeaderSize + 42;
    // Every byte of the text field is filled, so there is no terminating zero.
    for (size_t i = 0; i < kTextField; ++i) data[kText + i] = 'a' + i % 26;
    for (size_t i = 0; i < kFontNameField; ++i) data[kFace + i] = 'F';
    DetailLine line = ElementDetailsOf(record).rows[0].current;
    // The name is the 26 letters followed by a to d, all 30 bytes.
    EXPECT_EQ(line.name, "abcdefghijklmnopqrstuvwxyzabcd");  // all 30 bytes
    EXPECT_EQ(line.font, std::string(32, 'F') + " 22");

    // The last non-zero byte is now a lead byte without its continuation. It is read as one
    // replacement mark at the end of the name.
    data[kText + 28] = char(0x82);  // the lead byte of あ, its second byte lost to the end
    data[kText + 29] = 0;
    line = ElementDetailsOf(record).rows[0].current;
    EXPECT_EQ(line.name, "abcdefghijklmnopqrstuvwxyzab\uFFFD");
}

TEST(ElementDetails, ATextElementTooShortForItsTextIsShownByItsKind) {
    SymbolRecord record = RecordOf({{.text = "x"}, {.x = 9, .text = "y"}});
    // The first element claims 40 bytes: its text would be read out of the next element.
    StateData& data = record.states[1].data;
    // This cuts the first element down to 40 bytes, and the size byte at offset 1 is set to match,
    // so the walk still reaches the second element.
    data.erase(data.begin() + 40, data.begin() + int(kTextElementSize));
    data[1] = 40;
    const DetailLine line = ElementDetailsOf(record).rows[0].current;
    // The text field cannot fit inside 40 bytes, so the row falls back to the kind's name and a
    // dash for the font.
    EXPECT_EQ(line.name, "テキスト");
    EXPECT_EQ(line.font, "―");
}

TEST(DetailsTable, IsThirtyTwoPixelsARowInWholeSevens) {
    struct Case {
        int elements;
        int height;
    };
    for (const Case c :
         {Case{1, 224}, Case{2, 224}, Case{7, 224}, Case{8, 448}, Case{14, 448}, Case{15, 672}}) {
        SCOPED_TRACE(c.elements);
        std::vector<ElementAt> elements(size_t(c.elements));
        const ElementDetails details = ElementDetailsOf(RecordOf(elements));
        EXPECT_EQ(DetailsTableHeight(details), c.height);
        const Bitmap table = DrawDetailsTable(details);
        EXPECT_EQ(table.Dimensions(), (Size{kDetailsTableWidth, c.height}));
    }
}

TEST(DetailsTable, MoreElementsThanABitmapCanHoldAreListedAsFarAsTheyFitThenEllipsis) {
    std::vector<ElementAt> elements(1100);
    // Setting x to the index makes the row order equal the index order.
    for (size_t i = 0; i < elements.size(); ++i) elements[i].x = int16_t(i);
    const ElementDetails details = ElementDetailsOf(RecordOf(elements));
    EXPECT_TRUE(details.cut);
    ASSERT_EQ(details.rows.size(), size_t(kMostDetailsRows - 1));
    // Element x equals its index, so the last listed row is index 1020. That makes 1021 element
    // rows, one fewer than kMostDetailsRows.
    EXPECT_EQ(details.rows.back().current.topLeft, "(1020 ，0)");
    const Bitmap table = DrawDetailsTable(details);
    EXPECT_EQ(table.Height(), kMostDetailsRows * kDetailsRowHeight);
    EXPECT_LE(table.Height(), Bitmap::kMaxSide);
    // The line "…" stands in the last row.
    const int last = (kMostDetailsRows - 1) * kDetailsRowHeight;
    // This scans the first 40 columns of the final row for any pixel that is not white, which is
    // where the ellipsis is drawn.
    bool ink = false;
    for (int y = last; y < table.Height(); ++y)
        for (int x = 0; x < 40; ++x) ink = ink || table.Pixel(x, y) != 0xFFFFFF;
    EXPECT_TRUE(ink);
}

TEST(DetailsTable, BothLinesOfARowAreDrawnTheMadeOneInGrey) {
    const ElementDetails details = ElementDetailsOf(RecordOf({{.text = "W"}}));
    const Bitmap table = DrawDetailsTable(details);
    const auto inks = [&](int top) {
        std::set<Colour> seen;
        for (int y = top; y < top + kDetailsLineHeight; ++y)
            for (int x = 0; x < kDetailsTableWidth; ++x) seen.insert(table.Pixel(x, y));
        return seen;
    };
    // The top line of the row is the made one, drawn in grey with no black. The line below it, the
    // current one, uses black.
    EXPECT_TRUE(inks(0).count(Rgb(96, 96, 96)));
    EXPECT_FALSE(inks(0).count(0x000000));
    EXPECT_TRUE(inks(kDetailsLineHeight).count(0x000000));
}

TEST(DetailsWindowTexts, TitleCountsTheElementsAndTheHeadingNamesTheSymbol) {
    // The title counts the elements given to RecordOf, here 8.
    const SymbolRecord record = RecordOf(std::vector<ElementAt>(8));
    EXPECT_EQ(DetailsWindowTitle(record),
              "詳細情報 - 合成記号数=8  上段：作成時の値  下段：現在の値");
    EXPECT_EQ(DetailsHeading(record), "Symbol080517_007の詳細情報");
}

}  // namespace
}  // namespace nv
