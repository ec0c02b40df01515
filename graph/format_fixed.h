#pragma once
// Writing a number after a "###.##" style pattern, as the tick labels and bound fields show it.
#include <string>
#include <string_view>

namespace nv::graph {

// The sign ("-" only for negatives), the integer part truncated toward zero and cut to its last
// as many digits as the pattern has "#" before the point, then, when the pattern has a point,
// "." and the fraction truncated (never rounded) to as many digits as follow the point.
std::string FormatFixed(double value, std::string_view pattern);

// The digits of the integer part of `value` (truncated toward zero), at least 1.
size_t IntegerDigitCount(double value);

}  // namespace nv::graph
