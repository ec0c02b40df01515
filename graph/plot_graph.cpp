#include "graph/plot_graph.h"

#include <optional>

#include "graph/plot_axes.h"
#include "graph/plot_canvas.h"
#include "graph/plot_samplers.h"

namespace nv::graph {
namespace {

SamplingError SampleByKind(const PreparedFormula& formula, PlotCanvas& canvas) {
    switch (formula.equationKind) {
        case EquationKind::ExplicitY:
        case EquationKind::ExplicitX:
            return SampleExplicit(formula, canvas);
        case EquationKind::ImplicitXY:
            return SampleImplicit(formula, canvas);
        case EquationKind::ParametricXY:
            return SampleParametric(formula, canvas);
        case EquationKind::ParametricImplicit:
            return SampleParametricImplicit(formula, canvas);
        case EquationKind::PolarExplicit:
            return SamplePolar(formula, canvas);
        case EquationKind::PolarImplicit:
            return SamplePolarImplicit(formula, canvas);
    }
    return {5, 0};
}

PlotResult PlotOnCanvas(const PreparedFormula& formula, PlotCanvas& canvas,
                        const GraphOptions& options, Colour fore, Colour back,
                        const Bitmap* previous) {
    PlotResult result;
    // Domain errors met on the way have only cost samples: a plot that runs to its end reports
    // nothing.
    const SamplingError error = SampleByKind(formula, canvas);
    if (error.code != 0) {
        result.formulaError = error.code;
        result.offendingChar = error.offendingChar;
        return result;
    }
    canvas.ThinUnlessDotted();

    const bool overPrevious = options.multiple && previous != nullptr &&
                              previous->Width() == canvas.Width() &&
                              previous->Height() == canvas.Height();
    result.picture = overPrevious ? *previous : Bitmap(canvas.Width(), canvas.Height(), back);
    if (options.axes) DrawAxes(result.picture, canvas, options.ticks, fore);
    canvas.Render(result.picture, fore);
    return result;
}

// The checks made before any canvas exists, then the plot on a canvas of exactly `size` or, without
// one, of the usual width and the height the ranges ask for.
PlotResult PlotChecked(const PreparedFormula& formula, const GraphBounds& bounds,
                       const GraphOptions& options, Colour fore, Colour back, int screenHeight,
                       std::optional<Size> size, const Bitmap* previous) {
    PlotResult result;
    if (formula.formulaError != 0) {
        result.formulaError = formula.formulaError;
        return result;
    }
    // Ranges too wide for their widths to be numbers, or too narrow for a pixel to have a
    // width, are bounds nothing can be drawn with: refused like bounds out of order.
    if (!BoundsAreOrdered(bounds) || !RangeWidthsAreFinite(bounds)) {
        result.formulaError = kBoundsError;
        return result;
    }
    PlotCanvas canvas = size ? PlotCanvas(bounds, *size) : PlotCanvas(bounds, screenHeight);
    if (!canvas.MapsFinitely()) {
        result.formulaError = kBoundsError;
        return result;
    }
    return PlotOnCanvas(formula, canvas, options, fore, back, previous);
}

}  // namespace

PlotResult PlotGraph(const PreparedFormula& formula, const GraphBounds& bounds,
                     const GraphOptions& options, Colour fore, Colour back, int screenHeight,
                     const Bitmap* previous) {
    return PlotChecked(formula, bounds, options, fore, back, screenHeight, std::nullopt, previous);
}

PlotResult PlotGraphInSize(const PreparedFormula& formula, const GraphBounds& bounds,
                           const GraphOptions& options, Colour fore, Colour back, Size size,
                           const Bitmap* previous) {
    return PlotChecked(formula, bounds, options, fore, back, 0, size, previous);
}

}  // namespace nv::graph
