#pragma once
// π as the program computes angles with it: the single-precision 3.14159 in formula values,
// polar plots and rotation alike. Typed into a formula, "π" becomes these same digits.
#include <string_view>

namespace nv {

inline constexpr float kPi = 3.14159f;
inline constexpr std::string_view kPiDigits = "3.14159";

}  // namespace nv
