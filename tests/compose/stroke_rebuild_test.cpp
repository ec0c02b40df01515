// A composite with a stroke element: the pen its rebuild chooses follows the text beside it.
#include <gtest/gtest.h>

#include "compose/rebuild_at_scale.h"
#include "compose/stroke_drawing.h"
#include "palettes/stroke_glyph_symbol.h"
#include "tests/compose/compose_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::testing_app {
namespace {

class StrokeRebuild : public ComposeScenario {};

// Each case builds a 30 x 1 bar and a letter, encloses both and rebuilds the composite. The bar's
// black pixel count gives the pen width chosen: one row at text size 22, and two at size 30 or
// when the composite's state 1 carries the bold flag.
TEST_F(StrokeRebuild, ATextOf23OrMoreBesideABarGivesTheBarTwoPixels) {
    struct Case {
        int textSize;
        uint8_t bold;
        int barRows;
    };
    for (const Case& c : {Case{22, 0, 1}, Case{30, 0, 2}, Case{22, 1, 2}}) {
        SCOPED_TRACE(::testing::Message() << "size " << c.textSize << " bold " << int(c.bold));
        const int bar = *DrawStrokeGlyph(app->symbols, 95);  // 30 x 1
        Place(bar, {300, 200});
        const int text = MakeText("a", {305, 210}, 0x000000, 0xFFFFFF, c.textSize);
        const int composite = Enclose({290, 190}, {380, 280});
        ASSERT_NE(composite, 0);
        RecordOf(composite).states[1].boldFlag = c.bold;
        ASSERT_TRUE(RedrawSymbol(app->symbols, composite).rebuilt);
        const std::vector<ElementSpan> elements = Elements(composite);
        const auto stroke = std::find_if(elements.begin(), elements.end(),
                                         [](const auto& e) { return IsStrokeElement(e.header); });
        ASSERT_NE(stroke, elements.end());
        const ElementHeader& h = stroke->header;
        EXPECT_EQ(h.elementWidth, 30);
        // Three rows from the element's top catch the bar's ink whether it is drawn one or two
        // rows thick.
        const Rect barRows{h.elementX, h.elementY, 30, 3};
        EXPECT_EQ(test::CountPixels(BitmapOf(composite), barRows, 0x000000), 30 * c.barRows);
        // All three symbols are removed before the next case, so its enclosure over the same area
        // holds only that case's bar and text.
        for (int symbol : {bar, text, composite}) DeleteSymbolWindow(app->symbols, symbol);
    }
}

}  // namespace
}  // namespace nv::testing_app
