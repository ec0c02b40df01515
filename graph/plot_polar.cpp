// Polar curves: r = f(s) sampled by angle, and f(r, s) = 0 traced like an implicit curve.
#include <cmath>

#include "graph/plot_samplers.h"
#include "graph/root_search.h"
#include "platform/pi.h"

namespace nv::graph {
namespace {

constexpr float kAngleStep = 0.1f;
// Beyond 1 389 turns a wider angle step: more turns of a curve add nothing a canvas can show.
constexpr double kMaxAngleSamples = 5'000'000;
// The implicit trace starts coarse; when it finds little it runs again finer.
constexpr float kCoarseAngleStep = 72.0f / 37.0f;
constexpr int kCoarseRDivisions = 20;
constexpr float kFineAngleStep = 1.0f;
constexpr int kFineRDivisions = 200;
constexpr int kLittle = 100;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

class PolarZeroSet : public ZeroSet {
  public:
    PolarZeroSet(const Expression& expression, const PlotCanvas& canvas)
        : expression_(expression), canvas_(canvas) {}
    // The trace's u is the angle in degrees and its v is r; the angle becomes radians in s before
    // evaluation.
    Evaluation At(float angle, float r) const override {
        Variables vars;
        vars.s = Radians(angle);
        vars.r = r;
        return expression_.Evaluate(vars);
    }
    bool ToWorld(float angle, float r, float& x, float& y) const override {
        const float s = Radians(angle);
        x = r * std::cos(s);
        y = r * std::sin(s);
        // A root outside the canvas is not drawn, so RootJoiner only lets it block joins across it
        // and never links to it.
        return canvas_.InRange(x, y);
    }

  private:
    const Expression& expression_;
    const PlotCanvas& canvas_;
};

}  // namespace

SamplingError SamplePolar(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> expression = TokenizeForPlot(formula.formulaText, error);
    if (!expression) return error;

    const GraphBounds& b = canvas.Bounds();
    Variables vars;
    const float step = StepWithin(b.thetaMin, b.thetaMax, kAngleStep, kMaxAngleSamples);
    const int64_t count = StepCount(b.thetaMin, b.thetaMax, step);
    for (int64_t i = 0; i < count; ++i) {
        vars.s = Radians(StepValue(b.thetaMin, step, i));
        // The seed depends only on the sample index, so redrawing the same formula gives the same
        // rnd values.
        vars.rndSeed = RndSeedFor(uint64_t(i));  // rnd gives a fresh number at every sample
        const Evaluation e = expression->Evaluate(vars);
        if (IsFatalFormulaError(e.formulaError)) {
            error.code = e.formulaError;
            return error;
        }
        // A non-fatal domain error costs only this sample; the plot goes on.
        if (e.formulaError != 0) continue;
        // A negative r lands on the opposite side of the origin, because cos and sin keep the
        // angle's sign.
        const float x = e.value * std::cos(vars.s);
        const float y = e.value * std::sin(vars.s);
        if (canvas.InRange(x, y)) canvas.PlotPoint(x, y);
    }
    return error;
}

SamplingError SamplePolarImplicit(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> expression = TokenizeForPlot(formula.formulaText, error);
    if (!expression) return error;

    const GraphBounds& b = canvas.Bounds();
    const PolarZeroSet set(*expression, canvas);
    const float rRange = b.rMax - b.rMin;
    int rootsFound = 0;
    // With the default r range of -10 to 10, the coarse pass searches r in steps of 1, and the
    // fine pass below uses steps of 0.1 and whole degrees.
    error.code = TraceColumnsAndRows(
        set, {b.thetaMin, b.thetaMax, kCoarseAngleStep, b.rMin, b.rMax, rRange / kCoarseRDivisions},
        canvas, rootsFound);
    // rootsFound holds only the coarse pass's drawn roots here. The fine pass draws onto the same
    // canvas, so the coarse lines stay under it.
    if (error.code == 0 && rootsFound < kLittle) {
        error.code = TraceColumnsAndRows(
            set, {b.thetaMin, b.thetaMax, kFineAngleStep, b.rMin, b.rMax, rRange / kFineRDivisions},
            canvas, rootsFound);
    }
    return error;
}

}  // namespace nv::graph
