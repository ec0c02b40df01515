#pragma once
// What a symbol read from a file must be like before the program builds a window from it: the
// file is outside input, and a value no symbol of ours can have (a negative size, a font size
// that is not a number, an element of an unknown kind, pixels the element has no room for) is
// damage, refused like a short file.
#include <string>

#include "symbols/symbol_record.h"

namespace nv {

// Why `record` (as a StoredSymbol holds it: states[1] the base state with its data, states[2]
// and its data when `hasImage` is -1) cannot be a symbol; empty when it can.
std::string ImpossibleSymbolValue(const SymbolRecord& record);

}  // namespace nv
