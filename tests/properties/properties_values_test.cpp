// What the properties page says of a symbol: sizes, place, colours, kind, and the font line or
// the element count by kind; and where it draws them.
#include <gtest/gtest.h>

#include <set>

#include "properties/properties_page.h"
#include "resources/panel_pictures.h"
#include "tests/properties/record_fixture.h"

namespace nv {
namespace {

using test::ElementAt;
using test::RecordOf;

// Gives the record a 40 x 30 window and a base state (index 1) of a 36 x 26 bitmap with 2-pixel
// left and top margins, so 2 + 36 + 2 = 40 and 2 + 26 + 2 = 30. It also sets a text colour of
// 0x123456 on white.
SymbolRecord Framed(SymbolRecord record) {
    record.windowWidth = 40;
    record.windowHeight = 30;
    SymbolState& base = record.states[1];
    base.marginLeft = base.marginTop = 2;
    base.bitmapWidth = 36;
    base.bitmapHeight = 26;
    base.textColor = 0x123456;
    base.backColor = 0xFFFFFF;
    return record;
}

TEST(PropertiesValues, SizesPlaceAndColoursReadAsTheStatusBarWritesNumbers) {
    SymbolRecord record = Framed(RecordOf({{}}));
    record.kindName = "テキスト";
    const PropertiesValues values = PropertiesValuesOf(record, 96);
    EXPECT_EQ(values.windowSize, " 40 x 30 ﾋﾟｸｾﾙ");
    EXPECT_EQ(values.frameSize, " 36 x 26 ﾋﾟｸｾﾙ");
    EXPECT_EQ(values.framePosition, " ( 2 , 2 )");
    // The channels come out low byte first: 0x56 = 86, 0x34 = 52, 0x12 = 18, each padded to three
    // places after '='.
    EXPECT_EQ(values.textColour, (std::array<std::string, 3>{"= 86", "= 52", "= 18"}));
    EXPECT_EQ(values.backColour, (std::array<std::string, 3>{"=255", "=255", "=255"}));
    EXPECT_EQ(values.kindName, "テキスト");

    // A negative margin fills the same two-character slot as " 2" does, giving "-3".
    record.states[1].marginLeft = -3;  // the window cuts the picture
    EXPECT_EQ(PropertiesValuesOf(record, 96).framePosition, " (-3 , 2 )");
}

TEST(PropertiesValues, TheFontLineOrTheCountFollowTheKind) {
    struct Case {
        const char* what;
        SymbolRecord record;
        int dotsPerInch;
        std::optional<std::string> fontSize;
        std::optional<std::string> elementCount;
    };
    // RecordOf always sets record.kind to kKindText, so the image and graph records set their kind
    // twice: once on the element and once on the record.
    SymbolRecord image = RecordOf({{.kind = kKindImage}});
    image.kind = kKindImage;
    SymbolRecord graph = RecordOf({{.kind = kKindGraph}});
    graph.kind = kKindGraph;
    SymbolRecord mixed = RecordOf({{}, {.kind = kKindImage}});
    // One text element and one image element, with both kind flags on the record; as two elements
    // it expects the count and no font line.
    mixed.kind = kKindText | kKindImage;
    SymbolRecord damaged = RecordOf({{}});
    // A text element takes 93 bytes, so cutting the base state to 40 leaves its font unreadable,
    // and neither line is expected.
    damaged.states[1].data.resize(40);  // no room for the text's font
    // The expected second numbers agree with size × 72 ÷ dpi with the fraction dropped: 22×72/96 =
    // 16.5 gives 16, 22×72/120 = 13.2 gives 13, and 10.5×72/96 = 7.875 gives 7.
    const Case cases[] = {
        {"simple text at 96 dpi", RecordOf({{.fontSize = 22}}), 96, "22 ／ 16", std::nullopt},
        {"simple text at 120 dpi", RecordOf({{.fontSize = 22}}), 120, "22 ／ 13", std::nullopt},
        {"a size with a fraction", RecordOf({{.fontSize = 10.5f}}), 96, "10.5 ／ 7", std::nullopt},
        {"image", image, 96, std::nullopt, std::nullopt},
        {"graph", graph, 96, std::nullopt, std::nullopt},
        {"two texts", RecordOf({{}, {}}), 96, std::nullopt, "2"},
        {"eight elements", RecordOf(std::vector<ElementAt>(8)), 96, std::nullopt, "8"},
        {"text and picture", mixed, 96, std::nullopt, "2"},
        {"a text whose font cannot be read", damaged, 96, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Labels any failure in the loop with the case's name.
        SCOPED_TRACE(c.what);
        const PropertiesValues values = PropertiesValuesOf(c.record, c.dotsPerInch);
        EXPECT_EQ(values.fontSize, c.fontSize);
        EXPECT_EQ(values.elementCount, c.elementCount);
    }
}

// The colours found in the page's rectangle.
std::set<Colour> ColoursIn(const Bitmap& page, Rect r) {
    // Reads every pixel from r.x to Right() and from r.y to Bottom(); the set keeps each colour
    // once.
    std::set<Colour> seen;
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) seen.insert(page.Pixel(x, y));
    return seen;
}

TEST(PropertiesPage, TheLinkIsDrawnInBlueWhereItAnswersClicksAndOnlyForComposites) {
    Bitmap page(168, 1100);
    const PropertiesDrawing composite =
        DrawPropertiesPage(page, PropertiesValuesOf(Framed(RecordOf({{}, {}})), 96));
    ASSERT_GT(composite.link.width, 0);
    EXPECT_EQ(composite.link.x, 70);
    EXPECT_GE(composite.height, composite.link.Bottom());
    // Left of the letters B (blue too), blue is only the link's.
    EXPECT_TRUE(ColoursIn(page, composite.link).count(kPropertiesLinkColour));
    // Only the first 110 columns above the link are checked.
    EXPECT_FALSE(ColoursIn(page, {0, 0, 110, composite.link.y}).count(kPropertiesLinkColour));

    // The simple page is drawn over the same bitmap, so the checks below also prove that nothing
    // of the composite's link is left.
    const PropertiesDrawing simple =
        DrawPropertiesPage(page, PropertiesValuesOf(Framed(RecordOf({{}})), 96));
    EXPECT_EQ(simple.link, Rect{});
    EXPECT_FALSE(ColoursIn(page, {0, 0, 110, 1100}).count(kPropertiesLinkColour));
    // Below the height the drawing reports, only the panel colour may remain.
    EXPECT_EQ(ColoursIn(page, {0, simple.height, 168, 1100 - simple.height}),
              std::set<Colour>{kPanelColour});
}

}  // namespace
}  // namespace nv
