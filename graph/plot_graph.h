#pragma once
// Plotting a prepared equation into a picture, with no window involved: the graph window, the
// symbol code and the batch renderer all call this.
#include "graph/formula.h"
#include "graph/plot_settings.h"
#include "platform/bitmap.h"

namespace nv::graph {

struct PlotResult {
    Bitmap picture;             // empty when the plot was abandoned
    int formulaError = 0;       // 0 after a completed plot, else the code to show
    std::string offendingChar;  // the refused character of code -1
};

// Draws `formula` (already through PrepareFormula) in `fore` on `back`: a 280-pixel wide canvas
// whose height follows the ratio of the y range to the x range, limited to `screenHeight`.
// With `options.multiple` and a `previous` picture of the same size, the new curve is drawn
// over that picture.
PlotResult PlotGraph(const PreparedFormula& formula, const GraphBounds& bounds,
                     const GraphOptions& options, Colour fore, Colour back, int screenHeight,
                     const Bitmap* previous = nullptr);

// The same plot drawn into a canvas of exactly `size`, the ranges stretched to fill it.
PlotResult PlotGraphInSize(const PreparedFormula& formula, const GraphBounds& bounds,
                           const GraphOptions& options, Colour fore, Colour back, Size size,
                           const Bitmap* previous = nullptr);

}  // namespace nv::graph
