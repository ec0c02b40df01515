#include "graph/plot_graph.h"

#include "graph/plot_axes.h"
#include "graph/plot_canvas.h"
#include "graph/plot_samplers.h"

namespace nv::graph {
namespace {

SamplingError SampleByKind(const PreparedFormula& formula, PlotCanvas& canvas) {
    switch (formula.equationKind) {
        case EquationKind::ExplicitY:
        case EquationKind::ExplicitX: return SampleExplicit(formula, canvas);
        case EquationKind::ImplicitXY: return SampleImplicit(formula, canvas);
        case EquationKind::ParametricXY: return SampleParametric(formula, canvas);
        case EquationKind::ParametricImplicit: return SampleParametricImplicit(formula, canvas);
        case EquationKind::PolarExplicit: return SamplePolar(formula, canvas);
        case EquationKind::PolarImplicit: return SamplePolarImplicit(formula, canvas);
    }
    return {5, 0};
}

}  // namespace

PlotResult PlotGraph(const PreparedFormula& formula, const GraphBounds& bounds,
                     const GraphOptions& options, Colour fore, Colour back, int screenHeight,
                     const Bitmap* previous) {
    PlotResult result;
    if (formula.formulaError != 0) {
        result.formulaError = formula.formulaError;
        return result;
    }
    if (!BoundsAreOrdered(bounds)) {
        result.formulaError = kBoundsError;
        return result;
    }

    PlotCanvas canvas(bounds, screenHeight);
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

}  // namespace nv::graph
