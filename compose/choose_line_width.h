#pragma once
// The pen width a rebuild draws stroke elements with.
#include "platform/geometry.h"
#include "symbols/symbol_record.h"

namespace nv {

// A text element fitted at `fontSize` on `place` asks for the wider pen: 23 or more on a place
// wider or taller than 7 pixels whose height to width lies strictly between 0.333 and 3.
bool CountsAsLargeText(int fontSize, Size place);

// The width the user gave (`lineWidth` 1..5 of the base state); when the program chooses (0):
// 2 for a bold symbol or when `largeText` (this rebuild fitted a text element at 23 or more on a
// place of sensible shape), else 1.
int ChooseLineWidth(const SymbolState& base, bool largeText);

}  // namespace nv
