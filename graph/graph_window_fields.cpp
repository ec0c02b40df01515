#include "graph/graph_window_fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "graph/format_fixed.h"

namespace nv::graph {
namespace {

// Bound pairs in field order; the angle is the fourth.
constexpr int kAnglePair = 3;

float* BoundSlot(GraphBounds& b, size_t field) {
    float* const slots[] = {&b.xMin, &b.xMax,     &b.yMin,     &b.yMax, &b.tMin,
                            &b.tMax, &b.thetaMin, &b.thetaMax, &b.rMin, &b.rMax};
    return slots[field];
}

// Full-width digits, signs and point as typed with the Japanese input method, in ASCII.
std::string HalfWidthNumber(std::string_view text) {
    static constexpr std::string_view kWide[] = {"０", "１", "２", "３", "４", "５", "６", "７",
                                                 "８", "９", "．", "－", "−",  "＋", "ｅ", "Ｅ"};
    static constexpr std::string_view kNarrow = "0123456789.--+eE";
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (size_t k = 0; k < std::size(kWide); ++k) {
            if (text.substr(i, kWide[k].size()) == kWide[k]) {
                out += kNarrow[k];
                i += kWide[k].size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

std::string FormatBound(float value, bool angle) {
    // The pattern's integer digits are the fewest shown: a bound of 2000 stays 2000.00 rather
    // than losing its leading digit and reading back as 0 when the field is read again.
    std::string pattern = angle ? "####.##" : "###.##";
    const size_t patternDigits = pattern.find('.');
    const size_t digits = IntegerDigitCount(value);
    if (digits > patternDigits) pattern.insert(0, digits - patternDigits, '#');
    return FormatFixed(value, pattern);
}

float ParseBound(std::string_view text) {
    const std::string ascii = HalfWidthNumber(text);
    // Only the leading decimal number counts: strtof alone would also take "inf", "nan" and hex.
    size_t i = ascii.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const size_t begin = i;
    const auto digitsFrom = [&ascii](size_t& at) {
        const size_t start = at;
        while (at < ascii.size() && std::isdigit(static_cast<unsigned char>(ascii[at]))) ++at;
        return at - start;
    };
    if (ascii[i] == '+' || ascii[i] == '-') ++i;
    size_t digits = digitsFrom(i);
    if (i < ascii.size() && ascii[i] == '.') digits += digitsFrom(++i);
    if (digits == 0) return 0;
    if (i < ascii.size() && (ascii[i] == 'e' || ascii[i] == 'E')) {
        size_t exponent = i + 1;
        if (exponent < ascii.size() && (ascii[exponent] == '+' || ascii[exponent] == '-'))
            ++exponent;
        if (digitsFrom(exponent) > 0) i = exponent;
    }
    const float value = std::strtof(ascii.substr(begin, i - begin).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

GraphBounds ReadBounds(WindowSystem& ws, const GraphForm& form) {
    GraphBounds bounds;
    for (size_t i = 0; i < form.bounds.size(); ++i)
        *BoundSlot(bounds, i) = ParseBound(ws.Text(form.bounds[i]));
    return bounds;
}

void ShowBounds(WindowSystem& ws, const GraphForm& form, const GraphBounds& bounds) {
    GraphBounds copy = bounds;
    for (size_t i = 0; i < form.bounds.size(); ++i)
        ws.SetText(form.bounds[i], FormatBound(*BoundSlot(copy, i), i / 2 == kAnglePair));
}

GraphOptions ReadOptions(WindowSystem& ws, const GraphForm& form) {
    return {ws.IsChecked(form.options[0]), ws.IsChecked(form.options[1]),
            ws.IsChecked(form.options[2])};
}

void ShowOptions(WindowSystem& ws, const GraphForm& form, const GraphOptions& options) {
    ws.SetChecked(form.options[0], options.axes);
    ws.SetChecked(form.options[1], options.ticks);
    ws.SetChecked(form.options[2], options.multiple);
}

}  // namespace nv::graph
