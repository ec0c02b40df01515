#pragma once
// 位置の補正 / 大きさの補正: correcting the place or the size of one element of a composite while
// the symbol is shown at its base size inside a blue frame. OK keeps what was done (and applies
// a typed size); 終了 puts the symbol back as it was when the correction began.
#include <string_view>

#include "app/app.h"

namespace nv {

enum class CorrectionKind { Positions, Sizes };

inline constexpr std::string_view kSizeRefusalTitle = "値の誤り";
inline constexpr std::string_view kFontSizeRefusal = "８ ～　２５０ の値を指定して下さい。";

// Runs until OK or 終了 is pressed (or the program is asked to end, which abandons it).
void CorrectElements(App& app, int symbol, CorrectionKind kind);

}  // namespace nv
