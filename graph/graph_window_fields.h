#pragma once
// The graph window's form and the values its fields show: building the form, and moving bounds
// and options between the fields and a graph element.
#include <string>
#include <string_view>

#include "graph/graph_window.h"
#include "graph/plot_settings.h"

namespace nv::graph {

// Builds the form, its controls and its drawn labels; the window stays hidden. It is placed
// clear of the menu bar of `main` (none: no window to keep clear of).
void CreateGraphForm(GraphState& state, WindowSystem& ws, WindowId main);

// A bound as its field shows it: two decimals, the angle with room for four digits.
std::string FormatBound(float value, bool angle);
// The number a field holds, read as a plain conversion: the leading number of the text
// (full-width digits and signs count), 0 when there is none or it is not finite.
float ParseBound(std::string_view text);

GraphBounds ReadBounds(WindowSystem& ws, const GraphForm& form);
void ShowBounds(WindowSystem& ws, const GraphForm& form, const GraphBounds& bounds);
GraphOptions ReadOptions(WindowSystem& ws, const GraphForm& form);
void ShowOptions(WindowSystem& ws, const GraphForm& form, const GraphOptions& options);

}  // namespace nv::graph
