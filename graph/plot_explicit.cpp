// Explicit curves y = f(x) and x = f(y), drawn as separate dots.
#include <algorithm>

#include "graph/plot_samplers.h"
#include "graph/root_search.h"

namespace nv::graph {
namespace {

constexpr float kStep = 0.001f;
constexpr float kFineStep = 0.0001f;
// A curve drawn over less than this much of its running variable is steep: sample it again
// ten times finer over the part that was drawn.
constexpr float kSteepExtent = 2.0f;

struct ExplicitRun {
    const Expression& expression;
    PlotCanvas& canvas;
    bool runsInY;  // x = f(y)
    float drawnMin = 32767;
    float drawnMax = -32767;

    void Draw(float run, float value) {
        const float x = runsInY ? value : run;
        const float y = runsInY ? run : value;
        if (!canvas.InRange(x, y)) return;
        canvas.PlotPoint(x, y);
        drawnMin = std::min(drawnMin, run);
        drawnMax = std::max(drawnMax, run);
    }

    int Run(float from, float to, float wantedStep) {
        Variables vars;
        float& running = runsInY ? vars.y : vars.x;
        const float step = StepWithin(from, to, wantedStep);
        const int64_t count = StepCount(from, to, step);
        for (int64_t i = 0; i < count; ++i) {
            running = StepValue(from, step, i);
            vars.rndSeed = RndSeedFor(uint64_t(i));  // rnd gives a fresh number at every sample
            const Evaluation e = expression.Evaluate(vars);
            if (IsFatalFormulaError(e.formulaError)) return e.formulaError;
            if (e.formulaError == 0) Draw(running, e.value);
            if (e.twoBranch == 2) {
                const Evaluation mirror = expression.Evaluate(vars, true);
                if (IsFatalFormulaError(mirror.formulaError)) return mirror.formulaError;
                if (mirror.formulaError == 0) Draw(running, mirror.value);
            }
        }
        return 0;
    }
};

}  // namespace

SamplingError SampleExplicit(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> expression = TokenizeForPlot(formula.formulaText, error);
    if (!expression) return error;

    const bool runsInY = formula.equationKind == EquationKind::ExplicitX;
    const GraphBounds& b = canvas.Bounds();
    ExplicitRun run{*expression, canvas, runsInY};
    const float from = runsInY ? b.yMin : b.xMin;
    const float to = runsInY ? b.yMax : b.xMax;
    if ((error.code = run.Run(from, to, kStep)) != 0) return error;
    if (run.drawnMin <= run.drawnMax && run.drawnMax - run.drawnMin < kSteepExtent) {
        const float drawnMin = run.drawnMin;
        const float drawnMax = run.drawnMax;
        error.code = run.Run(drawnMin, drawnMax, kFineStep);
    }
    return error;
}

}  // namespace nv::graph
