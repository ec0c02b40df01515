#pragma once
// What a plot is drawn with besides its formula: the variable bounds and the option boxes.
#include <cmath>

#include "graph/formula_errors.h"  // kBoundsError, for bounds that are not ordered

namespace nv::graph {

// The ten bounds; the angle is in degrees.
struct GraphBounds {
    float xMin = -10, xMax = 10;
    float yMin = -10, yMax = 10;
    float tMin = -10, tMax = 10;
    float thetaMin = -360, thetaMax = 360;
    float rMin = -10, rMax = 10;
    friend bool operator==(const GraphBounds&, const GraphBounds&) = default;
};

struct GraphOptions {
    bool axes = true;       // 軸を描く
    bool ticks = true;      // 軸に目盛りを付ける
    bool multiple = false;  // 一つのウィンドウに複数のグラフを描く
    friend bool operator==(const GraphOptions&, const GraphOptions&) = default;
};

// Every lower bound strictly below its upper bound (a bound that is not a number fails too).
inline bool BoundsAreOrdered(const GraphBounds& b) {
    return b.xMin < b.xMax && b.yMin < b.yMax && b.tMin < b.tMax && b.thetaMin < b.thetaMax &&
           b.rMin < b.rMax;
}

// Every range's width is a number single precision holds (from -3e38 to 3e38 it is not), so
// that steps taken across it stay finite.
inline bool RangeWidthsAreFinite(const GraphBounds& b) {
    const auto finite = [](float width) { return std::isfinite(width); };
    return finite(b.xMax - b.xMin) && finite(b.yMax - b.yMin) && finite(b.tMax - b.tMin) &&
           finite(b.thetaMax - b.thetaMin) && finite(b.rMax - b.rMin);
}

}  // namespace nv::graph
