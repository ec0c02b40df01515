/*
 * Scales an element header's place, rounding each value and keeping every side at least one pixel:
 * width 1 at scale 0.3 rounds to 0 and becomes 1.
 */
#include "compose/element_layout.h"

#include <algorithm>
#include <cmath>

namespace nv {

Rect ElementRect(const ElementHeader& header, float scaleX, float scaleY) {
    const auto scaled = [](int value, float scale) {
        return int(std::lround(double(value) * double(scale)));
    };
    return {scaled(header.elementX, scaleX), scaled(header.elementY, scaleY),
            std::max(1, scaled(header.elementWidth, scaleX)),
            std::max(1, scaled(header.elementHeight, scaleY))};
}

}  // namespace nv
