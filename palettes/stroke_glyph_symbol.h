#pragma once
// A symbol window drawn from a stroke glyph, as the math palette's shape cells make them.
#include <optional>

#include "symbols/symbol_registry.h"

namespace nv {

// A new image symbol (kind 2, one element made from palette item `glyph`) holding the glyph
// drawn at scale 1 with a one-pixel black pen on white. Answers the new index, or nullopt when
// `glyph` has no stroke list or no symbol could be made.
std::optional<int> DrawStrokeGlyph(SymbolRegistry& registry, int glyph);

}  // namespace nv
