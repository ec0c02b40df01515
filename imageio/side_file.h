#pragma once
// Reading the side file beside a picture: the editable symbol a save left there. The record
// comes first and says how long the symbol is; only that many bytes are read, so a file that
// claims little but is huge is never read whole, and one that claims more than it holds is
// refused before anything is allocated.
#include <string>

#include "imageio/stored_symbol.h"

namespace nv {

inline constexpr const char* kSideFileUnreadable = "記号ファイルを読めません。";

// The symbol in the side file at `path` (a regular file), checked as ReadStoredSymbol checks.
StoredSymbolRead ReadSideFile(const std::string& path);

}  // namespace nv
