#pragma once
// テキストカラー and 背景色: the colour dialog at the symbol's colour, then the symbol's picture,
// its stored images and a kept pre-rotation picture recoloured alike, so a later stretch,
// rebuild or rotation draws in the new colours.
#include <string_view>

#include "palettes/recolour_pixels.h"
#include "symbols/symbol_registry.h"

namespace nv {

inline constexpr std::string_view kSameColoursTitle = "禁止";
inline constexpr std::string_view kSameColoursText =
    "背景色とテキストカラーは別のカラーを指定して下さい";

// Each answers whether the symbol changed: false when the dialog was cancelled or the choice
// equals the other colour (beep + message then, nothing changes).
bool ChooseTextColour(SymbolRegistry& registry, int index);
bool ChooseBackColour(SymbolRegistry& registry, int index);

// Gives symbol `index` the text colour `ink` and the background `back`, recolouring by `mode`
// from the colours its base state holds now.
void RecolourSymbol(SymbolRegistry& registry, int index, RecolourMode mode, Colour ink,
                    Colour back);

}  // namespace nv
