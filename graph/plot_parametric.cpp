// Parametric curves: x = φ(t), y = ψ(t), and two implicit halves in t.
#include "graph/plot_samplers.h"
#include "graph/root_search.h"

namespace nv::graph {
namespace {

constexpr float kTStep = 0.005f;
// Both tables are kept whole, so a t range wider than 25 000 takes a wider step rather than
// ever more memory.
constexpr double kMaxTSamples = 5'000'000;
// The implicit halves cost a root search per t, so t takes fewer, evenly spread values.
constexpr int kImplicitTDivisions = 1000;
constexpr int kSearchDivisions = 150;

// Values of `expression` at t = tMin, tMin + step, ...; `valid` marks the samples with a value.
// rnd draws from `seedBase` on, so the two halves do not repeat each other's numbers.
int TabulateInT(const Expression& expression, const GraphBounds& b, uint64_t seedBase,
                std::vector<float>& values, std::vector<uint8_t>& valid) {
    const float step = StepWithin(b.tMin, b.tMax, kTStep, kMaxTSamples);
    const int64_t count = StepCount(b.tMin, b.tMax, step);
    values.assign(size_t(count), 0.0f);
    valid.assign(size_t(count), 0);
    Variables vars;
    for (int64_t i = 0; i < count; ++i) {
        vars.t = StepValue(b.tMin, step, i);
        vars.rndSeed = RndSeedFor(seedBase + uint64_t(i));
        const Evaluation e = expression.Evaluate(vars);
        if (IsFatalFormulaError(e.formulaError)) return e.formulaError;
        values[size_t(i)] = e.value;
        valid[size_t(i)] = e.formulaError == 0 ? 1 : 0;
    }
    return 0;
}

}  // namespace

SamplingError SampleParametric(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const GraphBounds& b = canvas.Bounds();
    std::vector<float> xs, ys;
    std::vector<uint8_t> xValid, yValid;
    {
        const std::optional<Expression> xExpression = TokenizeForPlot(formula.formulaText, error);
        if (!xExpression) return error;
        if ((error.code = TabulateInT(*xExpression, b, 0, xs, xValid)) != 0) return error;
    }
    const std::optional<Expression> yExpression = TokenizeForPlot(formula.secondPart, error);
    if (!yExpression) return error;
    if ((error.code = TabulateInT(*yExpression, b, xs.size(), ys, yValid)) != 0) return error;

    // Both tables hold the same t values in the same order, so a t's x and y share an index.
    for (size_t i = 0; i < xs.size(); ++i) {
        if (xValid[i] && yValid[i] && canvas.InRange(xs[i], ys[i])) canvas.PlotPoint(xs[i], ys[i]);
    }
    return error;
}

// For each t the first half gives the x positions (its roots in x), and at each of them the
// second half gives the y positions (its roots in y); every pair found is a dot.
SamplingError SampleParametricImplicit(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> first = TokenizeForPlot(formula.formulaText, error);
    if (!first) return error;
    const std::optional<Expression> second = TokenizeForPlot(formula.secondPart, error);
    if (!second) return error;

    const GraphBounds& b = canvas.Bounds();
    const float tStep = (b.tMax - b.tMin) / kImplicitTDivisions;
    const float xStep = (b.xMax - b.xMin) / kSearchDivisions;
    const float yStep = (b.yMax - b.yMin) / kSearchDivisions;
    std::vector<float> xRoots, yRoots;
    const int64_t count = StepCount(b.tMin, b.tMax, tStep);
    for (int64_t i = 0; i < count; ++i) {
        Variables vars;
        vars.t = StepValue(b.tMin, tStep, i);
        error.code = FindRootsAlong(
            [&](float x) {
                vars.x = x;
                return first->Evaluate(vars);
            },
            b.xMin, b.xMax, xStep, xRoots);
        if (error.code != 0) return error;
        for (float x : xRoots) {
            vars.x = x;
            error.code = FindRootsAlong(
                [&](float y) {
                    vars.y = y;
                    return second->Evaluate(vars);
                },
                b.yMin, b.yMax, yStep, yRoots);
            if (error.code != 0) return error;
            for (float y : yRoots) {
                if (canvas.InRange(x, y)) canvas.PlotPoint(x, y);
            }
        }
    }
    return error;
}

}  // namespace nv::graph
