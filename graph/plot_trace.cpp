#include "graph/plot_trace.h"

#include <cstdlib>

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

void RootJoiner::NextColumn(const std::vector<Point>& roots) {
    if (roots.empty()) {
        previous_.clear();
        return;
    }
    if (roots.size() == previous_.size()) {
        for (size_t i = 0; i < roots.size(); ++i) canvas_.JoinPoints(previous_[i], roots[i]);
    } else if (!previous_.empty()) {
        for (const Point& root : roots) {
            const Point* nearest = &previous_.front();
            int best = 32767;
            for (const Point& candidate : previous_) {
                const int distance = std::max(std::abs(candidate.x - root.x), std::abs(candidate.y - root.y));
                if (distance < best) {
                    best = distance;
                    nearest = &candidate;
                }
            }
            canvas_.JoinPoints(*nearest, root);
        }
    } else {
        for (const Point& root : roots) canvas_.JoinPoints(root, root);
    }
    previous_ = roots;
}

namespace {

// One direction of the trace: `alongV` runs u and searches v, otherwise the reverse.
int TraceOneWay(const ZeroSet& set, const TraceGrid& grid, bool alongV, PlotCanvas& canvas,
                int& rootsFound) {
    const float runMin = alongV ? grid.uMin : grid.vMin;
    const float runMax = alongV ? grid.uMax : grid.vMax;
    const float runStep = alongV ? grid.uStep : grid.vStep;
    const float searchMin = alongV ? grid.vMin : grid.uMin;
    const float searchMax = alongV ? grid.vMax : grid.uMax;
    const float searchStep = alongV ? grid.vStep : grid.uStep;

    RootJoiner joiner(canvas);
    std::vector<float> roots;
    std::vector<Point> pixels;
    const int64_t count = StepCount(runMin, runMax, runStep);
    for (int64_t i = 0; i < count; ++i) {
        const float fixed = StepValue(runMin, runStep, i);
        const int error = FindRootsAlong(
            [&](float moving) { return alongV ? set.At(fixed, moving) : set.At(moving, fixed); },
            searchMin, searchMax, searchStep, roots);
        if (error != 0) return error;
        pixels.clear();
        for (float root : roots) {
            float x = 0;
            float y = 0;
            const bool drawn = alongV ? set.ToWorld(fixed, root, x, y) : set.ToWorld(root, fixed, x, y);
            if (drawn) pixels.push_back(canvas.Map(x, y));
        }
        rootsFound += int(pixels.size());
        joiner.NextColumn(pixels);
    }
    return 0;
}

}  // namespace

int TraceColumnsAndRows(const ZeroSet& set, const TraceGrid& grid, PlotCanvas& canvas,
                        int& rootsFound) {
    if (int error = TraceOneWay(set, grid, true, canvas, rootsFound)) return error;
    return TraceOneWay(set, grid, false, canvas, rootsFound);
}

}  // namespace nv::graph
