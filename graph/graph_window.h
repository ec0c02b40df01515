#pragma once
// The graph information window (form GRAPH): the formula, the variable bounds and the options
// of a plot, the help pages, and the graph symbol the window is bound to.
//
// For the app:
//   - menu item 9 (グラフ): OpenGraphWindow(state, registry); a graph symbol's popup menu:
//     OpenGraphWindow(state, registry, index).
//   - event codes 50..65: RunGraphEvent(state, registry, code); 97: CloseGraphWindow.
//   - HoverDispatch: GraphPicturePointer(state, ws, window) for the window under the pointer.
//   - a symbol being deleted: GraphSymbolDeleted(state, ws, index).
#include <array>
#include <string_view>

#include "graph/graph_help.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv::graph {

// Codes raised by the window's controls.
namespace graph_event {
inline constexpr int kExecute = 50;         // BUTTON1 実　行
inline constexpr int kToggleHelp = 51;      // BUTTON2 非表示 / 表　示
inline constexpr int kNextPage = 52;        // BUTTON7 NEXT
inline constexpr int kFirstBoundEdit = 53;  // EDIT3 .. EDIT12 = 53 .. 62
inline constexpr int kLastBoundEdit = 62;
inline constexpr int kAxes = 63;      // CHECK1
inline constexpr int kTicks = 64;     // CHECK2
inline constexpr int kMultiple = 65;  // CHECK3
inline constexpr int kClose = 97;     // the close box
}  // namespace graph_event

inline constexpr std::string_view kGraphTitlePrefix = "グラフ情報ウィンドウ - ";
inline constexpr Colour kGraphBackColour = 0xE5FFFC;
inline constexpr int kGraphWideWidth = 616;    // with the help area
inline constexpr int kGraphNarrowWidth = 405;  // help area cut off
inline constexpr std::string_view kHideHelpCaption = "非表示";
inline constexpr std::string_view kShowHelpCaption = "表　示";

// The form and its controls; all kNoWindow while the window is closed.
struct GraphForm {
    WindowId window = kNoWindow;
    WindowId formula = kNoWindow;        // COMBO1
    std::array<WindowId, 10> bounds{};   // EDIT3..EDIT12: x, y, t, θ, r as lower, upper
    std::array<WindowId, 3> options{};   // CHECK1..CHECK3
    WindowId execute = kNoWindow;        // BUTTON1
    WindowId helpToggle = kNoWindow;     // BUTTON2
    WindowId nextPage = kNoWindow;       // BUTTON7
    WindowId helpArea = kNoWindow;       // PICTURE3
    std::array<WindowId, 4> helpTabs{};  // PICTURE4..PICTURE7
};

struct GraphState {
    GraphForm form;
    int boundSymbol = 0;     // the graph symbol plots go to; 0 while unbound
    bool graphShown = true;  // help area shown (window 616 wide)
    int helpPage = kFirstHelpPage;
};

// Creates the form on first use and shows it. Without `symbol` the window is set for a new
// graph (NewGraph); with a graph symbol it is bound to it and shows that symbol's bounds,
// options and formulas.
void OpenGraphWindow(GraphState& state, SymbolRegistry& registry, int symbol = 0);
// 新規作成: empty formula list, default bounds and options, unbound, CHECK3 disabled.
void NewGraph(GraphState& state, WindowSystem& ws);
// 実　行: checks the bounds, prepares and plots the formula into a new or the bound graph symbol.
void ExecuteGraph(GraphState& state, SymbolRegistry& registry);
void ToggleHelpArea(GraphState& state, WindowSystem& ws);
void ShowHelpPage(GraphState& state, WindowSystem& ws, int page);
// CHECK1..CHECK3 (codes 63..65): couples 軸を描く with 軸に目盛りを付ける and keeps a bound
// symbol's element up to date.
void GraphOptionChanged(GraphState& state, SymbolRegistry& registry, int code);
// EDIT3..EDIT12 changed: a bound symbol's element takes the bounds.
void GraphBoundsChanged(GraphState& state, SymbolRegistry& registry);
// Runs the action of codes 50..65; false for any other code.
bool RunGraphEvent(GraphState& state, SymbolRegistry& registry, int code);
// Destroys the window and its controls (the close box raised code 97).
void CloseGraphWindow(GraphState& state, WindowSystem& ws);
// Pointer over `window`: a left press on a help tab shows its page. True when `window` is one of
// the window's pictures (PICTURE3..7).
bool GraphPicturePointer(GraphState& state, WindowSystem& ws, WindowId window);
// A deleted symbol takes the window bound to it along.
void GraphSymbolDeleted(GraphState& state, WindowSystem& ws, int index);

}  // namespace nv::graph
