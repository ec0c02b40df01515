#pragma once
// Reading a number typed into a value box: the number the text starts with, the rest ignored,
// as the value boxes always read them ("12abc" is 12, " -3.5" is -3.5).
#include <optional>
#include <string_view>

namespace nv {

// nullopt when the text does not start with a number (blanks aside) or the number is not finite.
std::optional<double> ReadLeadingNumber(std::string_view text);

// The leading number held as an int, halves away from zero; nullopt also when it lies outside
// [lowest, highest] — checked before the conversion, so "1e30" is refused, never wrapped.
std::optional<int> ReadLeadingInt(std::string_view text, int lowest, int highest);

}  // namespace nv
