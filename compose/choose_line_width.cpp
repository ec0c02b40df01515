#include "compose/choose_line_width.h"

#include "compose/polyline_renderer.h"

namespace nv {

namespace {
constexpr int kLargeTextSize = 23;
constexpr int kSmallestSide = 7;
constexpr double kFlattestRatio = 0.333;
constexpr double kSteepestRatio = 3;
}  // namespace

bool CountsAsLargeText(int fontSize, Size place) {
    if (fontSize < kLargeTextSize || place.width <= 0 || place.height <= 0) return false;
    if (place.width <= kSmallestSide && place.height <= kSmallestSide) return false;
    const double ratio = double(place.height) / double(place.width);
    return ratio > kFlattestRatio && ratio < kSteepestRatio;
}

int ChooseLineWidth(const SymbolState& base, bool largeText) {
    // A width from a damaged file is held to what the value page accepts.
    if (base.lineWidth != 0) return base.lineWidth > kMaxPenWidth ? kMaxPenWidth : base.lineWidth;
    return base.boldFlag == 1 || largeText ? 2 : 1;
}

}  // namespace nv
