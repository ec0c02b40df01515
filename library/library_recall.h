#pragma once
// Recalling a library entry: the symbol made again as a new symbol window.
#include <optional>

#include "library/library_files.h"
#include "symbols/symbol_registry.h"

namespace nv {

// Makes entry `n` of the library a new symbol window with a freshly generated name (two
// recalls are two symbols). A damaged entry beeps and says kLibraryEntryDamaged under the
// library's title; nullopt then, and when no window could be made.
std::optional<int> RecallLibrarySymbol(SymbolRegistry& registry, const LibraryFiles& files, int n);

}  // namespace nv
