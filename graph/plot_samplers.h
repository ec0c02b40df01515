#pragma once
// Sampling of each equation kind onto a plot canvas. Each returns the fatal error that ended
// it early (code 0 when it ran to its end; domain errors only cost their samples).
#include <cstdint>

#include "graph/formula.h"
#include "graph/plot_canvas.h"
#include "graph/plot_trace.h"

namespace nv::graph {

// The rnd seed of a sample. rnd's sequence starts linearly from its seed, so consecutive
// indices as seeds would draw straight lines; the index is scrambled first (splitmix64).
inline uint32_t RndSeedFor(uint64_t sampleIndex) {
    uint64_t z = sampleIndex + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

// y = f(x) and x = f(y): one dot per sample, with the mirror branch of acosh and asech.
SamplingError SampleExplicit(const PreparedFormula& formula, PlotCanvas& canvas);
// f(x, y) = 0: coarse search for the curve's box, then the fine trace.
SamplingError SampleImplicit(const PreparedFormula& formula, PlotCanvas& canvas);
// x = φ(t), y = ψ(t).
SamplingError SampleParametric(const PreparedFormula& formula, PlotCanvas& canvas);
// Two implicit halves in t, x and y.
SamplingError SampleParametricImplicit(const PreparedFormula& formula, PlotCanvas& canvas);
// r = f(s).
SamplingError SamplePolar(const PreparedFormula& formula, PlotCanvas& canvas);
// f(r, s) = 0.
SamplingError SamplePolarImplicit(const PreparedFormula& formula, PlotCanvas& canvas);

}  // namespace nv::graph
