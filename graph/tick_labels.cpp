/*
 * Chooses a fixed-point format for axis tick values. The usual pattern is tried first; when it
 * fails, widths are widened until neighbouring labels differ.
 */
#include "graph/tick_labels.h"

#include <algorithm>
#include <cmath>

#include "graph/format_fixed.h"

namespace nv::graph {
namespace {

constexpr std::string_view kUsualPattern = "###.#";
constexpr size_t kUsualIntegerDigits = 3;
constexpr size_t kMostDecimals = 4;

std::vector<std::string> Format(const std::vector<float>& values, float zero,
                                std::string_view pattern) {
    std::vector<std::string> labels;
    // Values smaller in size than zero are formatted as exactly 0.
    for (float value : values)
        labels.push_back(FormatFixed(std::fabs(value) < zero ? 0.0 : double(value), pattern));
    return labels;
}

// "-0.00" says less than "0.00" and is no truer.
std::string WithoutSignOfZero(std::string label) {
    // A label that is "-" followed only by zeros and points is a zero.
    if (!label.empty() && label[0] == '-' && label.find_first_not_of("0.", 1) == std::string::npos)
        label.erase(0, 1);
    return label;
}

// No two neighbours show the same value ("0.0" and "-0.0" are the same).
bool NeighboursDiffer(const std::vector<std::string>& labels) {
    for (size_t i = 0; i + 1 < labels.size(); ++i)
        if (WithoutSignOfZero(labels[i]) == WithoutSignOfZero(labels[i + 1])) return false;
    return true;
}

}  // namespace

std::vector<std::string> TickLabels(const std::vector<float>& values, float zero) {
    size_t integerDigits = 1;
    for (float value : values) integerDigits = std::max(integerDigits, IntegerDigitCount(value));
    std::vector<std::string> labels = Format(values, zero, kUsualPattern);
    // The usual pattern is kept only if no value needs more than three integer digits and no two
    // neighbours look alike.
    if (integerDigits <= kUsualIntegerDigits && NeighboursDiffer(labels)) return labels;

    // Decimals grow from 0 to 4 and stop at the first pattern that tells neighbours apart, e.g.
    // 1.21 and 1.24 show "1.2" twice but "1.21" and "1.24" with two decimals; if none does, the
    // four-decimal labels stand.
    for (size_t decimals = 0; decimals <= kMostDecimals; ++decimals) {
        std::string pattern(integerDigits, '#');
        if (decimals > 0) pattern += "." + std::string(decimals, '#');
        labels = Format(values, zero, pattern);
        for (std::string& label : labels) label = WithoutSignOfZero(label);
        if (NeighboursDiffer(labels)) break;
    }
    return labels;
}

}  // namespace nv::graph
