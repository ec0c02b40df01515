#pragma once
// フォント: the font dialog for a simple text symbol, started from the symbol's text settings;
// the choice is stored in them and the text rendered again in the window's margins.
#include <cstdint>
#include <string_view>

#include "symbols/symbol_registry.h"

namespace nv {

// 1 ＭＳ Ｐゴシック, 2 ＭＳ Ｐ明朝, 3 MS UI Gothic, 4 ＭＳ ゴシック, 5 ＭＳ 明朝, 6 Times New
// Roman; 0 any other face.
uint8_t FontIndexOf(std::string_view face);

// 0 (Western) for italic Times New Roman over a text of lower-case Latin letters only, else
// 128 (Shift-JIS). Stored for the record's readers; the drawing here does not depend on it.
uint8_t CharSetFor(std::string_view face, bool italic, std::string_view text);

// False, nothing changed, when the dialog was cancelled, the symbol is not a simple text
// symbol, or the chosen font draws no ink.
bool ChooseSymbolFont(SymbolRegistry& registry, int index);

}  // namespace nv
