// Plotting the examples of the graph window's help pages, whole plots from the prepared formula
// to the finished picture with axes, ticks and labels.
#include <benchmark/benchmark.h>

#include "graph/formula.h"
#include "graph/plot_graph.h"

namespace {

// Prepares the formula once, outside the timed loop, so each iteration measures only PlotGraph
// over the given bounds and the default options. A nonzero formulaError marks the run as skipped
// and leaves the loop at once, so a failed plot is never timed.
void PlotExample(benchmark::State& state, const char* formula, nv::graph::GraphBounds bounds) {
    const nv::graph::PreparedFormula prepared = nv::graph::PrepareFormula(formula);
    const nv::graph::GraphOptions options;
    for (auto _ : state) {
        nv::graph::PlotResult result =
            nv::graph::PlotGraph(prepared, bounds, options, 0, 0xFFFFFF, 1080);
        if (result.formulaError != 0) {
            state.SkipWithError("the example did not plot");
            break;
        }
        // Reading the picture's data keeps the compiler from dropping the plot as unused.
        benchmark::DoNotOptimize(result.picture.Data());
    }
}

// Default bounds with the theta range widened to 0 through 360, for the polar rose example; every
// other field keeps its default.
nv::graph::GraphBounds WholeTurn() {
    nv::graph::GraphBounds bounds;
    bounds.thetaMin = 0;
    bounds.thetaMax = 360;
    return bounds;
}

BENCHMARK_CAPTURE(PlotExample, circle, "(x-1)^2+(y-2)^2=8^2", nv::graph::GraphBounds{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotExample, astroid, "x=9*cos(t)^3,y=9*sin(t)^3", nv::graph::GraphBounds{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotExample, rose, "r=7*cos(2*θ)", WholeTurn())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotExample, cycloid, "x=2*(t-sin(t)),y=2*(1-cos(t))", nv::graph::GraphBounds{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotExample, lemniscate, "r^2=25*cos(2*s)", nv::graph::GraphBounds{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotExample, sinh, "y=sinh(x)", nv::graph::GraphBounds{})
    ->Unit(benchmark::kMillisecond);

}  // namespace
