#pragma once
// A symbol window made again from a StoredSymbol: the side file of a saved image, a library
// entry, or the elements copied out of a composite, which hand their StoredSymbol over in memory.
#include <optional>

#include "symbols/symbol_record.h"
#include "symbols/symbol_registry.h"

namespace nv {

// Makes a new symbol window at (224, 88) from `stored`, a record as a StoredSymbol holds it
// (states[1] the base state with its element data; states[2] and the snapshot when `hasImage`
// is -1): the current state starts as a copy of the base, the picture is drawn again from the
// elements at the base state's size (a turned symbol: its snapshot turned by its angle), and the
// symbol is finished under its stored name. Answers the new index; nullopt when nothing was made
// (no index left, element data that cannot be drawn, allocation failure), the registry then as it
// was.
std::optional<int> RestoreStoredSymbol(SymbolRegistry& registry, SymbolRecord stored);

}  // namespace nv
