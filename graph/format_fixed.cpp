#include "graph/format_fixed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nv::graph {

std::string FormatFixed(double value, std::string_view pattern) {
    if (!std::isfinite(value)) value = 0;
    const size_t point = pattern.find('.');
    const size_t integerDigits = size_t(
        std::count(pattern.begin(), pattern.begin() + long(std::min(point, pattern.size())), '#'));
    const size_t fractionDigits =
        point == std::string_view::npos
            ? 0
            : size_t(std::count(pattern.begin() + long(point) + 1, pattern.end(), '#'));

    // Decimal digits are taken from a correctly rounded long expansion so that truncating
    // 0.3 to one decimal gives "3", not the "2" of its binary neighbour 0.29999...
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.12f", std::fabs(value));
    const std::string_view digits(buffer);
    const size_t dot = digits.find('.');
    std::string_view whole = digits.substr(0, dot);
    if (whole.size() > integerDigits) whole.remove_prefix(whole.size() - integerDigits);

    std::string out = value < 0 ? "-" : "";
    out += whole.empty() ? std::string_view("0") : whole;
    if (point != std::string_view::npos) {
        out += '.';
        out += digits.substr(dot + 1, fractionDigits);
    }
    return out;
}

size_t IntegerDigitCount(double value) {
    // A double's integer part has at most 309 digits.
    static const std::string kEveryDigit(309, '#');
    return FormatFixed(std::fabs(value), kEveryDigit).size();
}

}  // namespace nv::graph
