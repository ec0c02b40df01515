/*
 * Runs the graph information window: opening it, loading or resetting its fields, plotting, and
 * keeping the bound graph symbol's stored element in step with the fields. GraphState holds the
 * form's window ids, the bound symbol index (0 when unbound), whether the help area is shown and
 * the current help page. ExecuteGraph reads the bounds and options and adds the formula to the
 * bound symbol's element or a fresh one. It then plots, and either replaces the bound symbol's
 * picture or makes a new symbol and binds to it. Edits to bounds and options go straight into the
 * bound element of both states, and every event is refused while the window is closed.
 */
#include "graph/graph_window.h"

#include <algorithm>

#include "graph/graph_element.h"
#include "graph/graph_help.h"
#include "graph/graph_window_fields.h"
#include "graph/plot_graph.h"
#include "graph/show_formula_error.h"
#include "platform/busy_pointer.h"
#include "symbols/graph_symbol.h"

namespace nv::graph {
namespace {

// Dereferences the host's window-system pointer; it must be set before any graph call.
WindowSystem& WindowsOf(SymbolRegistry& registry) { return *registry.host.ws; }

// Unbound, the title is the prefix alone; bound, the symbol's name follows it.
void ShowTitle(GraphState& state, WindowSystem& ws, const SymbolRegistry& registry) {
    std::string title(kGraphTitlePrefix);
    if (state.boundSymbol != 0)
        title += registry.slots[size_t(state.boundSymbol)].record.symbolName;
    ws.SetTitle(state.form.window, title);
}

// The third check box is enabled only while a symbol is bound.
void Bind(GraphState& state, SymbolRegistry& registry, int symbol) {
    state.boundSymbol = symbol;
    WindowSystem& ws = WindowsOf(registry);
    ws.Enable(state.form.options[2], symbol != 0);
    ShowTitle(state, ws, registry);
}

// The graph element of a bound symbol, as its current state holds it.
std::optional<GraphElement> BoundElement(const GraphState& state, SymbolRegistry& registry) {
    // Reads state 0's data and decodes from the element's offset to the end of that data. Zero, a
    // dead symbol, a missing element or a bad decode all give nullopt.
    if (state.boundSymbol == 0 || !registry.IsLive(state.boundSymbol)) return std::nullopt;
    const StateData& data = registry.Record(state.boundSymbol).states[0].data;
    const std::optional<size_t> offset = FindGraphElement(data);
    if (!offset) return std::nullopt;
    return DecodeGraphElement(std::span(data).subspan(*offset));
}

// Writes the fields' bounds and options into the bound symbol's graph element (both states),
// so that the next plot and the next opening use them.
void StoreFieldsInSymbol(GraphState& state, SymbolRegistry& registry) {
    std::optional<GraphElement> element = BoundElement(state, registry);
    if (!element) return;
    WindowSystem& ws = WindowsOf(registry);
    element->bounds = ReadBounds(ws, state.form);
    element->options = ReadOptions(ws, state.form);
    const std::vector<uint8_t> bytes = EncodeGraphElement(*element);
    // A state is written only when it has an element and room for all the encoded bytes; otherwise
    // it is left as it was. The formulas written come from state 0, so state 1 takes state 0's
    // list.
    for (int i = 0; i < 2; ++i) {
        StateData& data = registry.Record(state.boundSymbol).states[size_t(i)].data;
        const std::optional<size_t> offset = FindGraphElement(data);
        if (offset && data.size() - *offset >= bytes.size())
            std::copy(bytes.begin(), bytes.end(), data.begin() + std::ptrdiff_t(*offset));
    }
}

// Adds the formula only if no item matches it exactly, so repeated plots do not duplicate the
// list.
void ListFormula(WindowSystem& ws, WindowId combo, const std::string& formula) {
    for (int i = 0; i < ws.ComboCount(combo); ++i)
        if (ws.ComboItem(combo, i) == formula) return;
    ws.ComboAdd(combo, formula);
}

// Fills the fields from a graph symbol; binds only to a plain graph symbol, whose picture a plot
// may replace (a composite keeps its other elements, so plots from it make a new symbol).
void LoadSymbol(GraphState& state, SymbolRegistry& registry, int symbol) {
    // Starts from a reset window, then sets boundSymbol only so that BoundElement reads this
    // symbol, and clears it again. A symbol without a readable element leaves the window as a new,
    // unbound graph.
    WindowSystem& ws = WindowsOf(registry);
    NewGraph(state, ws);
    const SymbolRecord& record = registry.Record(symbol);
    state.boundSymbol = symbol;
    const std::optional<GraphElement> element = BoundElement(state, registry);
    state.boundSymbol = 0;
    if (!element) return;
    ShowBounds(ws, state.form, element->bounds);
    ShowOptions(ws, state.form, element->options);
    for (const std::string& formula : element->formulas)
        ListFormula(ws, state.form.formula, formula);
    // The last stored formula is put in the field, ready to draw again.
    if (!element->formulas.empty()) ws.SetText(state.form.formula, element->formulas.back());
    if (record.kind == kKindGraph && record.elementCount == 1) Bind(state, registry, symbol);
}

void ShowHelpTabs(GraphState& state, WindowSystem& ws) {
    // Tab i shows page 4 + i and is drawn selected when that is the current page.
    for (size_t i = 0; i < state.form.helpTabs.size(); ++i) {
        const WindowId tab = state.form.helpTabs[i];
        DrawHelpTab(ws.Surface(tab), kFirstHelpPage + int(i),
                    state.helpPage == kFirstHelpPage + int(i));
        ws.Repaint(tab);
    }
}

void ApplyHelpWidth(GraphState& state, WindowSystem& ws) {
    const Rect client = ws.ClientRect(state.form.window);
    // Only the width changes, to the wide or narrow size; the client height is kept.
    ws.SetClientSize(state.form.window, state.graphShown ? kGraphWideWidth : kGraphNarrowWidth,
                     client.height);
    ws.SetText(state.form.helpToggle,
               std::string(state.graphShown ? kHideHelpCaption : kShowHelpCaption));
}

}  // namespace

void OpenGraphWindow(GraphState& state, SymbolRegistry& registry, int symbol) {
    WindowSystem& ws = WindowsOf(registry);
    // The form is rebuilt when it was never made or its window was destroyed elsewhere. It is
    // reset first so stale ids are not reused.
    if (state.form.window == kNoWindow || !ws.Exists(state.form.window)) {
        state.form = {};
        CreateGraphForm(state, ws, registry.host.mainWindow);
        ShowHelpPage(state, ws, state.helpPage);
    }
    // Zero or a dead symbol opens a new graph instead.
    if (symbol != 0 && registry.IsLive(symbol))
        LoadSymbol(state, registry, symbol);
    else
        NewGraph(state, ws);
    ws.Show(state.form.window);
    if (ws.IsMinimised(state.form.window)) ws.Restore(state.form.window);
    ws.Activate(state.form.window);
    ws.SetFocus(state.form.formula);
}

void NewGraph(GraphState& state, WindowSystem& ws) {
    const GraphForm& form = state.form;
    ws.ComboClear(form.formula);
    ws.SetText(form.formula, "");
    ShowBounds(ws, form, GraphBounds{});
    ShowOptions(ws, form, GraphOptions{});
    state.boundSymbol = 0;
    ws.Enable(form.options[2], false);
    ws.SetTitle(form.window, std::string(kGraphTitlePrefix));
}

void ExecuteGraph(GraphState& state, SymbolRegistry& registry) {
    WindowSystem& ws = WindowsOf(registry);
    const GraphForm& form = state.form;
    if (form.window == kNoWindow) return;
    // A bound symbol deleted elsewhere is unbound first, so this plot makes a new symbol.
    if (state.boundSymbol != 0 && !registry.IsLive(state.boundSymbol)) Bind(state, registry, 0);

    const GraphBounds bounds = ReadBounds(ws, form);
    // Out-of-order bounds stop the run before anything is plotted or stored.
    if (!BoundsAreOrdered(bounds)) {
        ShowFormulaError(ws, form.window, kBoundsError);
        return;
    }
    const GraphOptions options = ReadOptions(ws, form);
    const std::string formula = ws.Text(form.formula);

    // A bound symbol keeps the formulas drawn in it; when the new one no longer fits, nothing
    // is drawn and the user is sent to a new graph.
    GraphElement element;
    if (state.boundSymbol != 0) {
        // An unreadable element becomes a default one. A store that cannot take the formula stops
        // the run before plotting.
        element = BoundElement(state, registry).value_or(GraphElement{});
        if (AppendFormula(element, formula) != 0) {
            ShowFormulaError(ws, form.window, kFormulaStoreFull);
            return;
        }
    } else {
        AppendFormula(element, formula);  // one too long for the store is drawn but not kept
    }
    // The fields' bounds and options replace whatever the stored element held.
    element.bounds = bounds;
    element.options = options;

    PlotResult result;
    {
        BusyPointer busy(ws);
        const PreparedFormula prepared = PrepareFormula(formula);
        if (prepared.formulaError != 0) {
            result.formulaError = prepared.formulaError;
        } else if (state.boundSymbol != 0) {
            // A bound symbol is plotted with state 1's text and background colours and is given
            // its current bitmap. An unbound plot uses black on white.
            const SymbolSlot& slot = registry.Slot(state.boundSymbol);
            const SymbolState& base = slot.record.states[1];
            result = PlotGraph(prepared, bounds, options, base.textColor, base.backColor,
                               ws.ScreenSize().height, &slot.bitmap);
        } else {
            result =
                PlotGraph(prepared, bounds, options, 0x000000, 0xFFFFFF, ws.ScreenSize().height);
        }
    }
    if (result.formulaError != 0) {
        ShowFormulaError(ws, form.window, result.formulaError, result.offendingChar);
        return;
    }
    // An empty picture ends the run quietly: nothing is stored and no error is shown.
    if (result.picture.Empty()) return;

    if (state.boundSymbol != 0) {
        ReplaceGraphSymbol(registry, state.boundSymbol, std::move(result.picture),
                           EncodeGraphElement(element));
    } else {
        const std::optional<int> made =
            NewGraphSymbol(registry, std::move(result.picture), EncodeGraphElement(element));
        // If no symbol could be made, the window stays unbound and the formula is not listed.
        if (!made) return;
        Bind(state, registry, *made);
    }
    // The formula is listed only after a plot was stored, and is put back in the field.
    ListFormula(ws, form.formula, formula);
    ws.SetText(form.formula, formula);
}

void ToggleHelpArea(GraphState& state, WindowSystem& ws) {
    state.graphShown = !state.graphShown;
    ApplyHelpWidth(state, ws);
    // The page is redrawn only when the help area becomes visible.
    if (state.graphShown) ShowHelpPage(state, ws, state.helpPage);
}

void ShowHelpPage(GraphState& state, WindowSystem& ws, int page) {
    state.helpPage = std::clamp(page, kFirstHelpPage, kLastHelpPage);
    ShowHelpTabs(state, ws);
    DrawHelpPage(ws.Surface(state.form.helpArea), state.helpPage);
    ws.Repaint(state.form.helpArea);
}

void GraphOptionChanged(GraphState& state, SymbolRegistry& registry, int code) {
    WindowSystem& ws = WindowsOf(registry);
    const GraphForm& form = state.form;
    // Ticks stand on the axes: no ticks without axes, and asking for ticks brings the axes.
    if (code == graph_event::kAxes && !ws.IsChecked(form.options[0]))
        ws.SetChecked(form.options[1], false);
    if (code == graph_event::kTicks && ws.IsChecked(form.options[1]))
        ws.SetChecked(form.options[0], true);
    StoreFieldsInSymbol(state, registry);
}

void GraphBoundsChanged(GraphState& state, SymbolRegistry& registry) {
    StoreFieldsInSymbol(state, registry);
}

bool RunGraphEvent(GraphState& state, SymbolRegistry& registry, int code) {
    // While the window is closed every code is refused, so the caller can handle it.
    if (state.form.window == kNoWindow) return false;
    WindowSystem& ws = WindowsOf(registry);
    if (code == graph_event::kExecute) {
        ExecuteGraph(state, registry);
    } else if (code == graph_event::kToggleHelp) {
        ToggleHelpArea(state, ws);
    } else if (code == graph_event::kNextPage) {
        ShowHelpPage(state, ws, NextHelpPage(state.helpPage));
    } else if (code >= graph_event::kFirstBoundEdit && code <= graph_event::kLastBoundEdit) {
        GraphBoundsChanged(state, registry);
    } else if (code >= graph_event::kAxes && code <= graph_event::kMultiple) {
        GraphOptionChanged(state, registry, code);
    } else {
        return false;
    }
    return true;
}

// helpPage and graphShown survive closing, so a reopened form shows the same page again.
void CloseGraphWindow(GraphState& state, WindowSystem& ws) {
    if (state.form.window != kNoWindow) ws.Destroy(state.form.window);
    state.form = {};
    state.boundSymbol = 0;
}

bool GraphPicturePointer(GraphState& state, WindowSystem& ws, WindowId window) {
    if (window == kNoWindow || state.form.window == kNoWindow) return false;
    // The help area and the four tabs return true. A left press on a tab that is not already shown
    // switches to its page.
    if (window == state.form.helpArea) return true;  // the whole page is shown: nothing to do
    const auto tab = std::find(state.form.helpTabs.begin(), state.form.helpTabs.end(), window);
    if (tab == state.form.helpTabs.end()) return false;
    const int page = kFirstHelpPage + int(tab - state.form.helpTabs.begin());
    if (ws.LeftButtonDown() && page != state.helpPage) ShowHelpPage(state, ws, page);
    return true;
}

void GraphSymbolDeleted(GraphState& state, WindowSystem& ws, int index) {
    // Index 0 never matches, since 0 means no symbol is bound.
    if (index != 0 && state.boundSymbol == index) CloseGraphWindow(state, ws);
}

}  // namespace nv::graph
