// Implicit curves f(x, y) = 0: an optional scan on the positions an inverse hyperbolic function
// crowds towards, a coarse search for the box holding the curve, then the fine trace.
#include "graph/plot_samplers.h"
#include "graph/root_search.h"

namespace nv::graph {
namespace {

constexpr int kCoarseDivisions = 20;
constexpr int kFineDivisions = 150;

class XyZeroSet : public ZeroSet {
  public:
    XyZeroSet(const Expression& expression, bool negativeBranch)
        : expression_(expression), negativeBranch_(negativeBranch) {}
    Evaluation At(float x, float y) const override {
        Variables vars;
        vars.x = x;
        vars.y = y;
        return expression_.Evaluate(vars, negativeBranch_);
    }
    bool ToWorld(float x, float y, float& worldX, float& worldY) const override {
        worldX = x;
        worldY = y;
        return true;
    }

  private:
    const Expression& expression_;
    bool negativeBranch_;
};

// acosh and asech have a second, negative branch.
bool HasMirrorBranch(const PreparedFormula& formula) {
    return formula.inverseHypKind == kInverseAcosh || formula.inverseHypKind == kInverseAsech;
}

struct Interval {
    float lo;
    float hi;
};

// The first and the last coarse line (searching from each end) on which a root lies, widened by
// one coarse step and clipped to the range; the whole range when no line has a root.
// `searchColumns` runs x and searches y; otherwise y runs and x is searched.
int CoarseExtent(const Expression& expression, bool negativeBranch, const GraphBounds& b,
                 bool searchColumns, Interval& extent) {
    const float runMin = searchColumns ? b.xMin : b.yMin;
    const float runMax = searchColumns ? b.xMax : b.yMax;
    const float searchMin = searchColumns ? b.yMin : b.xMin;
    const float searchMax = searchColumns ? b.yMax : b.xMax;
    const float runStep = (runMax - runMin) / kCoarseDivisions;
    const float searchStep = (searchMax - searchMin) / kCoarseDivisions;
    std::vector<float> roots;
    const auto hasRoot = [&](int64_t line, bool& found) {
        const float fixed = StepValue(runMin, runStep, line);
        Variables vars;
        const int error = FindRootsAlong(
            [&](float moving) {
                (searchColumns ? vars.x : vars.y) = fixed;
                (searchColumns ? vars.y : vars.x) = moving;
                return expression.Evaluate(vars, negativeBranch);
            },
            searchMin, searchMax, searchStep, roots);
        found = !roots.empty();
        return error;
    };

    extent = {runMin, runMax};
    const int64_t lines = StepCount(runMin, runMax, runStep);
    int64_t first = -1;
    for (int64_t i = 0; i < lines && first < 0; ++i) {
        bool found = false;
        if (int error = hasRoot(i, found)) return error;
        if (found) first = i;
    }
    if (first < 0) return 0;
    int64_t last = first;
    for (int64_t i = lines - 1; i > first; --i) {
        bool found = false;
        if (int error = hasRoot(i, found)) return error;
        if (found) {
            last = i;
            break;
        }
    }
    extent.lo = std::max(runMin, StepValue(runMin, runStep, first - 1));
    extent.hi = std::min(runMax, StepValue(runMin, runStep, last + 1));
    if (!(extent.lo < extent.hi)) extent = {runMin, runMax};
    return 0;
}

// Step 1 for a formula holding an inverse hyperbolic function: the forward function's values
// over the argument variable's range give scan positions that crowd where the inverse function
// is steep; along each, the roots in the other variable are drawn as dots.
SamplingError ScanInverseHyperbolic(const PreparedFormula& formula, const Expression& expression,
                                    PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> forward = TokenizeForPlot(formula.inverseHypArgument, error);
    if (!forward) return error;

    const GraphBounds& b = canvas.Bounds();
    const bool scanY = formula.inverseHypVariable == "y";
    const float runMin = scanY ? b.yMin : b.xMin;
    const float runMax = scanY ? b.yMax : b.xMax;
    float step = 1.0f / (scanY ? canvas.ScaleY() : canvas.ScaleX());
    if (formula.inverseHypKind == kInverseAtanh || formula.inverseHypKind == kInverseAcoth)
        step *= 0.5f;

    std::vector<float> positions;
    Variables vars;
    const int64_t count = StepCount(runMin, runMax, step);
    for (int64_t i = 0; i < count; ++i) {
        (scanY ? vars.y : vars.x) = StepValue(runMin, step, i);
        const Evaluation e = forward->Evaluate(vars);
        if (IsFatalFormulaError(e.formulaError)) return {e.formulaError, 0};
        if (e.formulaError == 0 && e.value >= runMin && e.value <= runMax)
            positions.push_back(e.value);
    }

    const float searchMin = scanY ? b.xMin : b.yMin;
    const float searchMax = scanY ? b.xMax : b.yMax;
    const float searchStep = (searchMax - searchMin) / kFineDivisions;
    const bool mirrored = HasMirrorBranch(formula);
    std::vector<float> roots;
    for (float position : positions) {
        for (bool negativeBranch : {false, true}) {
            if (negativeBranch && !mirrored) break;
            Variables at;
            error.code = FindRootsAlong(
                [&](float moving) {
                    (scanY ? at.y : at.x) = position;
                    (scanY ? at.x : at.y) = moving;
                    return expression.Evaluate(at, negativeBranch);
                },
                searchMin, searchMax, searchStep, roots);
            if (error.code != 0) return error;
            for (float root : roots) {
                const float x = scanY ? root : position;
                const float y = scanY ? position : root;
                if (canvas.InRange(x, y)) canvas.PlotPoint(x, y);
            }
        }
    }
    return error;
}

// Steps 2 and 3 for one branch: the coarse search for the box, then the fine trace in it.
int TraceBranch(const Expression& expression, bool negativeBranch, PlotCanvas& canvas) {
    const GraphBounds& b = canvas.Bounds();
    Interval columns{};
    Interval rows{};
    if (int error = CoarseExtent(expression, negativeBranch, b, true, columns)) return error;
    if (int error = CoarseExtent(expression, negativeBranch, b, false, rows)) return error;

    const TraceGrid grid{columns.lo, columns.hi, (columns.hi - columns.lo) / kFineDivisions,
                         rows.lo,    rows.hi,    (rows.hi - rows.lo) / kFineDivisions};
    int rootsFound = 0;
    return TraceColumnsAndRows(XyZeroSet(expression, negativeBranch), grid, canvas, rootsFound);
}

}  // namespace

SamplingError SampleImplicit(const PreparedFormula& formula, PlotCanvas& canvas) {
    SamplingError error;
    const std::optional<Expression> expression = TokenizeForPlot(formula.formulaText, error);
    if (!expression) return error;

    if (formula.inverseHypKind != kNoInverseHyp) {
        error = ScanInverseHyperbolic(formula, *expression, canvas);
        if (error.code != 0) return error;
    }

    // The mirror branch is traced and joined like the first.
    for (bool negativeBranch : {false, true}) {
        if (negativeBranch && !HasMirrorBranch(formula)) break;
        if ((error.code = TraceBranch(*expression, negativeBranch, canvas)) != 0) return error;
    }
    return error;
}

}  // namespace nv::graph
