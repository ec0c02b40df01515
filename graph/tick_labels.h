#pragma once
// The texts of an axis's tick labels.
#include <string>
#include <vector>

namespace nv::graph {

// The labels of tick values that stand in order, one per value. Values smaller in size than
// `zero` are written as 0. The pattern "###.#" serves as long as it shows every value right:
// integer parts of at most three digits, and no two neighbouring labels alike. Otherwise the
// labels get as many integer digits as the largest value has and the fewest decimals (up to
// four) that tell neighbouring ticks apart, still truncated; a label that comes out as zero then
// has no minus sign.
std::vector<std::string> TickLabels(const std::vector<float>& values, float zero);

}  // namespace nv::graph
