#pragma once
// The axes of a graph through the world origin, with tick marks every 40 pixels, their labels
// and the axis names.
#include <vector>

#include "graph/plot_canvas.h"
#include "platform/bitmap.h"

namespace nv::graph {

inline constexpr int kTickSpacing = 40;  // pixels
inline constexpr int kTickHalfLength = 4;
inline constexpr int kLabelOffset = 6;  // pixels between an axis and its labels

// Tick values from `upper` down to `lower`, `spacing` apart (the upper bound always gets one).
std::vector<float> TickValues(float lower, float upper, float spacing);

// Draws the axes in `colour`; with `ticks`, also the tick marks and their labels. A label that
// would overprint one drawn before it (next to the origin, or a long one beside its neighbour)
// is left out. Answers where the labels were drawn.
std::vector<Rect> DrawAxes(Bitmap& picture, const PlotCanvas& canvas, bool ticks, Colour colour);

}  // namespace nv::graph
