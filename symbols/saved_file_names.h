#pragma once
// The files symbols were saved to or opened from, remembered for the run. A symbol names its
// file by a slot number in the byte `fileNameIndex` of its record, so only slots 1..255 can be
// named; 0 means "no file".
#include <string>
#include <vector>

namespace nv {

struct SymbolRegistry;

inline constexpr int kLastFileNameSlot = 255;

struct SavedFileNames {
    std::vector<std::string> paths = std::vector<std::string>(1);  // slot 0 is never used
    int nextSlot = 1;
};

// Takes a slot for `path` and answers it. Slots are handed out in order; once all 255 have been
// taken, the slot already holding the same path is used again, else the lowest slot no live
// symbol refers to (a slot beyond the byte would wrap round onto another symbol's file). 0 when
// every slot belongs to a live symbol with another path: the symbol then remembers no file.
int RecordFilePath(SymbolRegistry& registry, const std::string& path);

// The path in `slot`; empty for 0, a slot never taken, or one out of range.
const std::string& FilePathInSlot(const SymbolRegistry& registry, int slot);

}  // namespace nv
