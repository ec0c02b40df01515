// 実　行 in the graph information window: the graph symbol it makes, the symbol it stays bound
// to, and the plots it refuses.
#include <gtest/gtest.h>

#include "graph/formula.h"
#include "graph/plot_graph.h"
#include "graph_window_fixture.h"
#include "tests/support/pixel_count.h"

namespace nv::graph {
namespace {

using test::CountPixels;
using test::On;
using test::Press;
using test::Type;
using testing_graph::GraphWindowTest;

// The slot the first new user symbol takes; in the deleting test, the next new symbol goes to
// kFirst + 1.
constexpr int kFirst = kFirstUserSymbol;

TEST_F(GraphWindowTest, FirstPlotMakesAGraphSymbolAndBindsTheWindow) {
    Open();
    Run({Press(Form().options[0])});  // no axes: every black pixel is the curve
    Plot("y=sin(x)");

    ASSERT_EQ(registry.symbolWindowCount, 1);
    // The onCountChanged hook set in SetUp has written the new count into the main window's title.
    EXPECT_EQ(ws.Title(main), "記号ウィンドウ数＝1");
    ASSERT_TRUE(registry.IsLive(kFirst));
    const SymbolSlot& slot = registry.Slot(kFirst);
    EXPECT_EQ(slot.record.kind, kKindGraph);
    EXPECT_EQ(slot.record.elementCount, 1);
    EXPECT_EQ(slot.record.kindName, "グラフ");
    EXPECT_EQ(slot.record.states[0].backColor, 0xFFFFFFu);
    EXPECT_EQ(slot.record.dataSize, kGraphElementSize);
    // The element header at offset 0 of the second state's data names the graph as its source.
    EXPECT_EQ(ElementHeaderAt(slot.record.states[1].data, 0)->sourceKind, kSourceGraph);

    // A function's curve crosses every column of the canvas between the margins.
    const Bitmap& picture = ws.Surface(slot.window);
    // 280 pixels is the canvas width for default bounds; the loop samples columns 20 to 250 inside
    // it.
    ASSERT_EQ(picture.Width(), 280);
    for (int x = 20; x < 260; x += 10) {
        EXPECT_GT(CountPixels(picture, {x, 0, 1, picture.Height()}, 0x000000), 0) << "column " << x;
    }
    const Rect window = ws.ClientRect(slot.window);
    const Rect work = ws.ClientRect(main);
    // The symbol window opens at this fixed offset from the main window's client area.
    EXPECT_EQ(window.x - work.x, 224);
    EXPECT_EQ(window.y - work.y, 88);

    EXPECT_EQ(graph.boundSymbol, kFirst);
    // Once a symbol is bound, the multiple-graphs box becomes enabled.
    EXPECT_TRUE(ws.IsEnabled(Form().options[2]));
    EXPECT_EQ(ws.Title(Form().window), "グラフ情報ウィンドウ - " + slot.record.symbolName);
    ASSERT_EQ(ws.ComboCount(Form().formula), 1);
    EXPECT_EQ(ws.ComboItem(Form().formula, 0), "y=sin(x)");
    // The stored element records the formula, the axes choice made above, and the untouched
    // default bounds.
    const std::optional<GraphElement> element = ElementOf(kFirst);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->formulas, std::vector<std::string>{"y=sin(x)"});
    EXPECT_FALSE(element->options.axes);
    EXPECT_EQ(element->bounds, GraphBounds{});
}

// After a plot the box holds the plotted formula; what is typed next is plotted as typed, by
// 実　行 or by Return in the box.
TEST_F(GraphWindowTest, PlotsExactlyTheTypedFormulaByButtonOrReturn) {
    Open();
    Plot("y=x^2");
    EXPECT_EQ(ws.Text(Form().formula), "y=x^2");
    // Focus stays in the formula box, so the next formula can be typed at once.
    EXPECT_EQ(ws.FocusWindow(), Form().formula);
    // Return arrives as a KeyDown and KeyUp pair, and plots just as the button does.
    Run({Type(Form().formula, "y=x"), test::Key(ScriptStep::Kind::KeyDown, vk::kReturn),
         test::Key(ScriptStep::Kind::KeyUp, vk::kReturn)});
    EXPECT_EQ(ws.Text(Form().formula), "y=x");
    std::optional<GraphElement> element = ElementOf(kFirst);
    ASSERT_TRUE(element);
    // Each plot appends its formula to the bound symbol's element, in plotting order.
    EXPECT_EQ(element->formulas, (std::vector<std::string>{"y=x^2", "y=x"}));

    Plot("y=x+1");
    element = ElementOf(kFirst);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->formulas, (std::vector<std::string>{"y=x^2", "y=x", "y=x+1"}));
    EXPECT_EQ(ws.Text(Form().formula), "y=x+1");
    EXPECT_EQ(ws.ComboCount(Form().formula), 3);
}

// A window manager's title bar over the menu bar would take the next click on グラフ.
TEST_F(GraphWindowTest, OpensClearOfTheMainWindowsMenuBar) {
    // The main window is moved first, so the graph window's placement is tested away from the
    // origin.
    ws.Move(main, 40, 300);
    Open();
    // The 80 pixels below the main client top are treated as the menu bar; both the frame and the
    // client area must start below them.
    const int menuBarBottom = ws.ClientRect(main).y + 80;
    EXPECT_GE(ws.FrameRect(Form().window).y, menuBarBottom);
    EXPECT_GE(ws.ClientRect(Form().window).y, menuBarBottom);
}

TEST_F(GraphWindowTest, LaterPlotsReplaceTheBoundPictureOrDrawOverIt) {
    Open();
    Plot("y=sin(x)");
    // A copy kept so the combined picture can be checked later for every black pixel of the sine.
    const Bitmap first = registry.Slot(kFirst).bitmap;

    Plot("y=x/2");  // 一つのウィンドウに複数のグラフを描く off: the picture is the new curve only
    EXPECT_EQ(registry.symbolWindowCount, 1);
    // A standalone plot with default bounds and options, black on white, at the screen height;
    // equality shows the window drew nothing but the new curve.
    const PlotResult alone = PlotGraph(PrepareFormula("y=x/2"), GraphBounds{}, GraphOptions{},
                                       0x000000, 0xFFFFFF, ws.ScreenSize().height);
    EXPECT_EQ(registry.Slot(kFirst).bitmap, alone.picture);

    // Checks the multiple-graphs box, so the next plot draws onto the bound picture.
    Run({Press(Form().options[2])});
    Plot("y=sin(x)");  // on: the line stays and the wave is drawn over it
    const Bitmap& both = registry.Slot(kFirst).bitmap;
    EXPECT_EQ(both, ws.Surface(registry.Slot(kFirst).window));
    // Every black pixel of either single plot must still be black in the combined picture.
    for (const Bitmap* part : {&first, &alone.picture})
        for (int y = 0; y < both.Height(); ++y)
            for (int x = 0; x < both.Width(); ++x)
                if (part->Pixel(x, y) == 0x000000) {
                    ASSERT_EQ(both.Pixel(x, y), 0x000000u);
                }

    // The element keeps the repeated sine, though the list shows it once.
    EXPECT_EQ(ElementOf(kFirst)->formulas,
              (std::vector<std::string>{"y=sin(x)", "y=x/2", "y=sin(x)"}));
    EXPECT_TRUE(ElementOf(kFirst)->options.multiple);
    EXPECT_EQ(ws.ComboCount(Form().formula), 2);  // each formula listed once
    EXPECT_EQ(registry.symbolWindowCount, 1);
}

// Each refusal gives one 数式の誤り message and one beep, creates no symbol, leaves the window unbound,
// and keeps the typed bound and formula.
TEST_F(GraphWindowTest, RefusedPlotsSayWhyAndDrawNothing) {
    struct Case {
        const char* name;
        size_t field;  // bound field to change
        const char* value;
        const char* formula;
        std::string message;
    };
    // Field 0 at 10 equals xMax; field 7, the upper angle bound, at -400 falls below -360; the
    // last case restores field 0's default so only the formula is at fault.
    const Case cases[] = {
        {"x bounds equal", 0, "10", "y=sin(x)", "上下限の指定に誤りがあります。"},
        {"angle bounds reversed", 7, "-400", "r=2", "上下限の指定に誤りがあります。"},
        {"r bounds not numbers", 8, "abc", "y=x", "上下限の指定に誤りがあります。"},
        {"formula missing a parenthesis", 0, "-10", "y=sin(x", FormulaErrorMessage(2)},
    };
    for (const Case& c : cases) {
        // Open before each case resets the form, so no case inherits another's edits.
        Open();
        // The upper r field is also made non-numeric: "abc" and "xyz" both read as 0, and equal
        // bounds are refused.
        if (c.field == 8) Run({Type(Form().bounds[9], "xyz")});
        Run({Type(Form().bounds[c.field], c.value)});
        // Counts are taken just before the plot, so only its own message and beep are counted.
        const int beeps = ws.BeepCount();
        const size_t messages = ws.Messages().size();
        Plot(c.formula);
        ASSERT_EQ(ws.Messages().size(), messages + 1) << c.name;
        EXPECT_EQ(ws.Messages().back().title, "数式の誤り") << c.name;
        EXPECT_EQ(ws.Messages().back().text, c.message) << c.name;
        EXPECT_EQ(ws.BeepCount(), beeps + 1) << c.name;
        EXPECT_EQ(registry.symbolWindowCount, 0) << c.name;
        EXPECT_EQ(graph.boundSymbol, 0) << c.name;
        EXPECT_EQ(ws.Text(Form().bounds[c.field]), c.value) << c.name;  // kept as typed
        EXPECT_EQ(ws.Text(Form().formula), c.formula) << c.name;
    }
}

// A formula the stored element cannot take is refused with kFormulaStoreFull, and the picture,
// data, symbol count and list all stay as they were.
TEST_F(GraphWindowTest, AFormulaTheStoreCannotHoldGivesCode26AndLeavesTheSymbolAlone) {
    Open();
    // Long but light: the evaluator's value table limits the operations.
    std::string longFormula = "y=sin(x)";
    while (longFormula.size() < 250) longFormula += "+0.00001";
    // "y=sin(x)" is 8 characters and each "+0.00001" adds 8, so the loop stops at 31 terms and 256
    // characters.
    Plot(longFormula);
    ASSERT_EQ(graph.boundSymbol, kFirst);
    const Bitmap before = registry.Slot(kFirst).bitmap;
    const std::vector<uint8_t> data = registry.Record(kFirst).states[0].data;

    // 54 more characters do not fit beside the 256 already stored.
    Plot("y=cos(x)+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1");
    ASSERT_FALSE(ws.Messages().empty());
    EXPECT_EQ(ws.Messages().back().title, "数式の誤り");
    EXPECT_EQ(ws.Messages().back().text, FormulaErrorMessage(kFormulaStoreFull));
    EXPECT_EQ(registry.Slot(kFirst).bitmap, before);
    EXPECT_EQ(ws.Surface(registry.Slot(kFirst).window), before);
    EXPECT_EQ(registry.Record(kFirst).states[0].data, data);
    EXPECT_EQ(registry.symbolWindowCount, 1);
    EXPECT_EQ(ws.ComboCount(Form().formula), 1);

    Plot("y=x");  // a short one still fits
    // Only the long formula and y=x are stored; the refused one left no trace.
    EXPECT_EQ(ElementOf(kFirst)->formulas.size(), 2u);
}

TEST_F(GraphWindowTest, BoundWindowKeepsItsSymbolsElementUpToDateAndReopensFromIt) {
    Open();
    Plot("y=sin(x)");
    Plot("y=x");
    // Editing bounds and pressing the ticks box, without plotting, already rewrites the bound
    // symbol's element; ticks go off and axes stay on.
    Run({Type(Form().bounds[0], "-5"), Type(Form().bounds[7], "180"), Press(Form().options[1])});
    // Both states of the record carry the same updated element.
    for (int state = 0; state < 2; ++state) {
        const StateData& data = registry.Record(kFirst).states[size_t(state)].data;
        const std::optional<GraphElement> element = DecodeGraphElement(data);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->bounds.xMin, -5);
        EXPECT_EQ(element->bounds.thetaMax, 180);
        EXPECT_TRUE(element->options.axes);
        EXPECT_FALSE(element->options.ticks);
    }

    Open();  // a new graph: the symbol keeps what was stored
    EXPECT_EQ(graph.boundSymbol, 0);
    EXPECT_EQ(ws.Text(Form().bounds[0]), "-10.00");

    Open(kFirst);  // from the graph symbol's popup menu
    EXPECT_EQ(graph.boundSymbol, kFirst);
    EXPECT_EQ(ws.Text(Form().bounds[0]), "-5.00");
    EXPECT_EQ(ws.Text(Form().bounds[7]), "180.00");
    // The ticks box is restored from the element, not reset to its default.
    EXPECT_FALSE(ws.IsChecked(Form().options[1]));
    EXPECT_TRUE(ws.IsEnabled(Form().options[2]));
    ASSERT_EQ(ws.ComboCount(Form().formula), 2);
    EXPECT_EQ(ws.ComboItem(Form().formula, 0), "y=sin(x)");
    // The box shows the last formula, while the list keeps plotting order.
    EXPECT_EQ(ws.Text(Form().formula), "y=x");
}

TEST_F(GraphWindowTest, ClosingOrDeletingTheBoundSymbolTakesTheWindowAway) {
    Open();
    const WindowId first = Form().window;
    // A close request only raises kClose; the window is left for the loop to close.
    Run({On(ScriptStep::Kind::Close, first)});
    EXPECT_EQ(raised, std::vector<int>{graph_event::kClose});
    EXPECT_TRUE(ws.Exists(first));  // refused: the loop closes it
    // The test plays the loop's part by closing the window itself.
    CloseGraphWindow(graph, ws);
    EXPECT_FALSE(ws.Exists(first));
    // With no window, an execute event is not handled and RunGraphEvent returns false.
    EXPECT_FALSE(RunGraphEvent(graph, registry, graph_event::kExecute));

    Open();
    // Reopening builds a new window rather than reusing the destroyed one.
    EXPECT_NE(Form().window, first);
    Plot("y=x");
    const WindowId second = Form().window;
    // Deletion reaches the window through the onSymbolDeleted hook set in SetUp, which closes it
    // and unbinds.
    DeleteSymbolWindow(registry, kFirst);
    EXPECT_FALSE(ws.Exists(second));
    EXPECT_EQ(graph.boundSymbol, 0);

    Open();
    Plot("y=x");  // a fresh symbol, never the deleted slot
    EXPECT_EQ(graph.boundSymbol, kFirst + 1);
}

}  // namespace
}  // namespace nv::graph

namespace nv::graph {
namespace {

using testing_graph::GraphWindowTest;

// A minimal text element: kTextElementSize zero bytes whose header gives its kind and its own
// size, so a walk can step past it.
StateData TextElement() {
    StateData data(kTextElementSize, 0);
    PutElementHeader(data, 0, {.elementKind = kKindText, .elementSize = int32_t(kTextElementSize)});
    return data;
}

// FindGraphElement walks the elements by their header sizes and returns the graph's offset, or
// nullopt when no graph turns up before the walk must stop.
TEST(GraphSymbolData, TheGraphElementIsFoundBehindOthersAndCorruptSizesEndTheWalk) {
    GraphElement graphElement;
    const std::vector<uint8_t> graphBytes = EncodeGraphElement(graphElement);
    StateData textThenGraph = TextElement();
    textThenGraph.insert(textThenGraph.end(), graphBytes.begin(), graphBytes.end());
    StateData sizeZero = TextElement();
    // A size of 0 would let a walk that advances by size stay in place.
    PutElementHeader(sizeZero, 0, {.elementKind = kKindText, .elementSize = 0});
    StateData sizePastEnd = graphBytes;
    // A size far beyond the bytes actually present.
    PutElementHeader(sizePastEnd, 0, {.elementKind = kKindGraph, .elementSize = 100000});
    struct Case {
        const char* name;
        StateData data;
        std::optional<size_t> offset;
    };
    const Case cases[] = {
        {"graph alone", StateData(graphBytes), 0},
        {"text, then graph", textThenGraph, kTextElementSize},
        {"text only", TextElement(), std::nullopt},
        {"empty", {}, std::nullopt},
        {"header cut short", StateData(graphBytes.begin(), graphBytes.begin() + 10), std::nullopt},
        {"size 0 would loop for ever", sizeZero, std::nullopt},
        {"size reaching past the data", sizePastEnd, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindGraphElement(c.data), c.offset) << c.name;
}

// Only a plain graph symbol binds the window; other symbols may still fill the form.
TEST_F(GraphWindowTest, OpeningFromASymbolThatIsNotAPlainGraphLeavesTheWindowUnbound) {
    // A text symbol has no graph element, so the form keeps its defaults.
    const std::optional<int> text = NewTextSymbol(registry, "x");
    ASSERT_TRUE(text);
    Open(*text);
    EXPECT_EQ(graph.boundSymbol, 0);
    EXPECT_EQ(ws.Text(Form().bounds[0]), "-10.00");

    // A composite holding a text and a graph: its bounds are shown, but a plot must not
    // replace the composite's picture, so the window stays unbound.
    GraphElement element;
    element.bounds.xMin = -2;
    element.formulas = {"y=x^2"};
    const std::vector<uint8_t> graphBytes = EncodeGraphElement(element);
    StateData data = TextElement();
    data.insert(data.end(), graphBytes.begin(), graphBytes.end());
    // Created as a graph and then altered into a text-plus-graph composite with the text first, so
    // FindGraphElement must walk past it.
    const std::optional<int> composite =
        NewGraphSymbol(registry, Bitmap(10, 10, 0xFFFFFF), StateData(graphBytes));
    ASSERT_TRUE(composite);
    SymbolRecord& record = registry.Record(*composite);
    record.kind = kKindText | kKindGraph;
    record.elementCount = 2;
    record.states[0].data = data;
    Open(*composite);
    EXPECT_EQ(graph.boundSymbol, 0);
    // Bounds and formula come from the graph element found behind the text.
    EXPECT_EQ(ws.Text(Form().bounds[0]), "-2.00");
    EXPECT_EQ(ws.Text(Form().formula), "y=x^2");
    // Still unbound, so the multiple-graphs box stays greyed.
    EXPECT_FALSE(ws.IsEnabled(Form().options[2]));
    Plot("y=x");
    // Three symbol windows: the text symbol, the composite, and the new graph.
    EXPECT_EQ(registry.symbolWindowCount, 3);  // a new graph beside the composite
    EXPECT_EQ(registry.Record(*composite).states[0].data, data);
}

}  // namespace
}  // namespace nv::graph
