#include "graph/plot_trace.h"

#include <algorithm>
#include <cmath>

#include "graph/root_search.h"

namespace nv::graph {

std::optional<Expression> TokenizeForPlot(std::string_view bareExpression, SamplingError& error) {
    Expression expression = Expression::Tokenize(bareExpression);
    if (expression.TokenizeError() != 0) {
        error = {expression.TokenizeError(), expression.OffendingChar()};
        return std::nullopt;
    }
    return expression;
}

void RootJoiner::NextColumn(const std::vector<ColumnRoot>& roots) {
    // Both columns' roots in one order along the searched variable (each column is in order
    // already): a pair with no other root between them stands next to each other here.
    struct Entry {
        float position;
        bool current;
        size_t index;
    };
    std::vector<Entry> merged;
    merged.reserve(previous_.size() + roots.size());
    for (size_t i = 0; i < previous_.size(); ++i)
        merged.push_back({previous_[i].position, false, i});
    for (size_t j = 0; j < roots.size(); ++j) merged.push_back({roots[j].position, true, j});
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Entry& a, const Entry& b) { return a.position < b.position; });

    struct Pair {
        double distance;
        size_t from;  // in previous_
        size_t to;    // in roots
    };
    std::vector<Pair> pairs;
    for (size_t k = 0; k + 1 < merged.size(); ++k) {
        if (merged[k].current == merged[k + 1].current) continue;
        const size_t from = merged[k].current ? merged[k + 1].index : merged[k].index;
        const size_t to = merged[k].current ? merged[k].index : merged[k + 1].index;
        const ColumnRoot& a = previous_[from];
        const ColumnRoot& b = roots[to];
        // A root where the curve only touches the line, or two crossed opposite ways, are
        // not one stretch of the curve.
        if (!a.drawn || !b.drawn || a.side == 0 || a.side != b.side) continue;
        pairs.push_back(
            {std::hypot(double(b.pixel.x - a.pixel.x), double(b.pixel.y - a.pixel.y)), from, to});
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.distance < b.distance; });
    std::vector<bool> fromTaken(previous_.size(), false);
    std::vector<bool> toTaken(roots.size(), false);
    for (const Pair& pair : pairs) {
        if (fromTaken[pair.from] || toTaken[pair.to]) continue;
        fromTaken[pair.from] = true;
        toTaken[pair.to] = true;
        canvas_.JoinPoints(previous_[pair.from].pixel, roots[pair.to].pixel);
    }
    for (size_t j = 0; j < roots.size(); ++j) {
        if (!toTaken[j] && roots[j].drawn) canvas_.JoinPoints(roots[j].pixel, roots[j].pixel);
    }
    previous_ = roots;
}

namespace {

// The column pass and the row pass sample the same grid points, so each point is evaluated
// once and both passes read it from here; only the bisections evaluate anew. A grid too large
// to keep is left empty and the passes evaluate as they go.
class SampleGrid {
  public:
    static constexpr int64_t kMaxPoints = 4'000'000;

    // Returns 0 or the fatal code met while filling.
    int Fill(const ZeroSet& set, const TraceGrid& grid) {
        uCount_ = StepCount(grid.uMin, grid.uMax, grid.uStep);
        vCount_ = StepCount(grid.vMin, grid.vMax, grid.vStep);
        if (uCount_ * vCount_ > kMaxPoints) return 0;
        values_.resize(size_t(uCount_ * vCount_));
        errors_.resize(size_t(uCount_ * vCount_));
        for (int64_t i = 0; i < uCount_; ++i) {
            const float u = StepValue(grid.uMin, grid.uStep, i);
            for (int64_t j = 0; j < vCount_; ++j) {
                const Evaluation e = set.At(u, StepValue(grid.vMin, grid.vStep, j));
                if (IsFatalFormulaError(e.formulaError)) return e.formulaError;
                values_[Index(i, j)] = e.value;
                errors_[Index(i, j)] = int16_t(e.formulaError);
            }
        }
        kept_ = true;
        return 0;
    }
    bool Kept() const { return kept_; }
    Evaluation At(int64_t i, int64_t j) const {
        Evaluation e;
        e.value = values_[Index(i, j)];
        e.formulaError = errors_[Index(i, j)];
        return e;
    }

  private:
    size_t Index(int64_t i, int64_t j) const { return size_t(i * vCount_ + j); }

    int64_t uCount_ = 0;
    int64_t vCount_ = 0;
    bool kept_ = false;
    std::vector<float> values_;
    std::vector<int16_t> errors_;
};

// One direction of the trace: `alongV` runs u and searches v, otherwise the reverse.
int TraceOneWay(const ZeroSet& set, const TraceGrid& grid, const SampleGrid& samples, bool alongV,
                PlotCanvas& canvas, int& rootsFound) {
    const float runMin = alongV ? grid.uMin : grid.vMin;
    const float runStep = alongV ? grid.uStep : grid.vStep;
    const float searchMin = alongV ? grid.vMin : grid.uMin;
    const float searchMax = alongV ? grid.vMax : grid.uMax;
    const float searchStep = alongV ? grid.vStep : grid.uStep;
    const int64_t runCount = StepCount(runMin, alongV ? grid.uMax : grid.vMax, runStep);
    const int64_t searchCount = StepCount(searchMin, searchMax, searchStep);

    RootJoiner joiner(canvas);
    std::vector<float> roots;
    std::vector<int8_t> sides;
    std::vector<ColumnRoot> column;
    for (int64_t i = 0; i < runCount; ++i) {
        const float fixed = StepValue(runMin, runStep, i);
        const auto evaluate = [&](float moving) {
            return alongV ? set.At(fixed, moving) : set.At(moving, fixed);
        };
        const auto sample = [&](int64_t j) {
            if (!samples.Kept()) return evaluate(StepValue(searchMin, searchStep, j));
            return alongV ? samples.At(i, j) : samples.At(j, i);
        };
        if (int error = FindRootsInSamples(searchCount, searchMin, searchStep, sample, evaluate,
                                           roots, &sides)) {
            return error;
        }
        column.clear();
        for (size_t k = 0; k < roots.size(); ++k) {
            float x = 0;
            float y = 0;
            ColumnRoot root{roots[k], sides[k]};
            root.drawn =
                alongV ? set.ToWorld(fixed, roots[k], x, y) : set.ToWorld(roots[k], fixed, x, y);
            if (root.drawn) {
                root.pixel = canvas.Map(x, y);
                ++rootsFound;
            }
            column.push_back(root);
        }
        joiner.NextColumn(column);
    }
    return 0;
}

}  // namespace

int TraceColumnsAndRows(const ZeroSet& set, const TraceGrid& wanted, PlotCanvas& canvas,
                        int& rootsFound) {
    // However wide a range, the grid keeps to the points the sample grid can hold: a wider
    // range (an angle over millions of turns) is traced whole with wider steps, and soon.
    constexpr double kMaxTracePoints = double(SampleGrid::kMaxPoints);
    TraceGrid grid = wanted;
    grid.vStep = StepWithin(grid.vMin, grid.vMax, grid.vStep, kMaxTracePoints / 2);
    const double vCount = double(StepCount(grid.vMin, grid.vMax, grid.vStep));
    grid.uStep = StepWithin(grid.uMin, grid.uMax, grid.uStep,
                            std::max(2.0, kMaxTracePoints / std::max(vCount, 1.0)));
    SampleGrid samples;
    if (int error = samples.Fill(set, grid)) return error;
    if (int error = TraceOneWay(set, grid, samples, true, canvas, rootsFound)) return error;
    return TraceOneWay(set, grid, samples, false, canvas, rootsFound);
}

}  // namespace nv::graph
