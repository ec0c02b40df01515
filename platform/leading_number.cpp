/*
 * Parses the number a typed text begins with, the same way in every locale. A scan finds the
 * longest prefix made of an optional sign, digits, an optional fraction and an optional exponent.
 * std::from_chars then converts exactly that prefix. ReadLeadingInt rounds the result and checks
 * its range.
 */
#include "platform/leading_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace nv {

namespace {

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t digits = at;
    at = SkipDigits(text, at);
    // A sign or a point with no digits is refused: "-." and "." give nullopt, while ".5" and "5."
    // are read.
    bool any = at > digits;
    if (at < text.size() && text[at] == '.') {
        const size_t fraction = at + 1;
        at = SkipDigits(text, fraction);
        any = any || at > fraction;
    }
    if (!any) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const size_t end = SkipDigits(text, exponent);
        // An exponent counts only with digits: in "2e" or "2e+x" the 'e' is left out and 2 is
        // read.
        if (end > exponent) at = end;
    }
    // from_chars reads the same characters whatever the user's locale; it takes no plus sign.
    const size_t from = text[start] == '+' ? start + 1 : start;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + at, value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ReadLeadingInt(std::string_view text, int lowest, int highest) {
    const std::optional<double> value = ReadLeadingNumber(text);
    if (!value) return std::nullopt;
    const double rounded = std::round(*value);
    // Checked on the double, so a value such as 3e9 never reaches the int conversion.
    if (rounded < lowest || rounded > highest) return std::nullopt;
    return int(rounded);
}

}  // namespace nv
