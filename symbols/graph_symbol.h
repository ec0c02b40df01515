#pragma once
// Graph symbols: a plotted picture and the graph element it was drawn from. The element's bytes
// belong to the graph code; here they are only stored in the symbol's states.
#include <optional>

#include "platform/bitmap.h"
#include "symbols/symbol_record.h"
#include "symbols/symbol_registry.h"

namespace nv {

// A new graph symbol (kind 4, one element, `fore` on `back`) shown at (224, 88) in the main
// window's client area, with `element` as the element data of its current and base states.
// Answers the new index, or nullopt when nothing was made (empty picture, element shorter than
// a header, no index left: beep + message, allocation failure: "HEAP ERROR" message).
std::optional<int> NewGraphSymbol(SymbolRegistry& registry, Bitmap picture, StateData element,
                                  Colour fore = 0x000000, Colour back = 0xFFFFFF);

// Gives the live graph symbol `index` a new picture and element data; its window keeps its
// place and the record its colours. False (nothing changed) when `index` is not a live symbol
// or the picture is empty.
bool ReplaceGraphSymbol(SymbolRegistry& registry, int index, Bitmap picture, StateData element);

// Offset of the first graph element in `data`, walking the element headers; nullopt when there
// is none or a header's size would leave the data.
std::optional<size_t> FindGraphElement(const StateData& data);

}  // namespace nv
