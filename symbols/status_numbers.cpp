/*
 * Formats the numbers shown about a symbol. Sizes and corners are joined from decimal strings, and
 * font sizes print without a fraction when they are whole.
 */
#include "symbols/status_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace nv {

std::string SignedDecimal(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string PixelSizeText(int width, int height) {
    return SignedDecimal(width) + " x" + SignedDecimal(height) + " ﾋﾟｸｾﾙ";
}

std::string CornerText(int x, int y) {
    return "(" + std::to_string(x) + " ，" + std::to_string(y) + ")";
}

std::string FontSizeText(float size) {
    // Whole values below 1e9 in magnitude print as integers, so 22.0f gives "22". Others,
    // including NaN and infinity, use %g, so 22.5f gives "22.5".
    if (std::isfinite(size) && size == std::floor(size) && std::fabs(size) < 1e9f)
        return std::to_string(int64_t(size));
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(size));
    return text;
}

}  // namespace nv
