#pragma once
// The on-disk form of one symbol: the side file beside a saved image, the unit of the library
// files and of the work symbol file. Record image (states[0] replaced by states[1]), then
// `dataSize` bytes of base data, then, when `hasImage` is -1, the pre-rotation state's data and
// the snapshot's 4 * width * height bytes. No magic number, version or checksum.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "symbols/symbol_record.h"

namespace nv {

// Why a StoredSymbol was refused (followed by which part in brackets).
inline constexpr const char* kStoredSymbolTruncated = "記号データが途中で切れています。";
inline constexpr const char* kStoredSymbolDamaged = "記号データが壊れています。";

struct StoredSymbolRange {
    uint64_t start = 0;
    uint64_t end = 0;  // one past the last byte
};

// The bytes of `record` as a StoredSymbol. State data shorter than `dataSize` is padded with
// zeros, never read past.
std::vector<uint8_t> EncodeStoredSymbol(const SymbolRecord& record);

// Appends one StoredSymbol to the file at `path` (created if missing); nullopt when the file
// could not be written.
std::optional<StoredSymbolRange> WriteStoredSymbol(const std::string& path,
                                                   const SymbolRecord& record);

struct StoredSymbolRead {
    std::optional<SymbolRecord> symbol;  // states[0] and [1] hold the base data, [2] the kept data
    uint64_t end = 0;                    // offset one past the symbol
    std::string error;                   // why the bytes were refused
};

// Reads the StoredSymbol starting at `offset`, checking every length against the bytes given
// and every value against what a symbol can hold (stored_symbol_checks.h).
StoredSymbolRead ReadStoredSymbol(std::span<const uint8_t> bytes, uint64_t offset = 0);

// How many bytes the StoredSymbol whose record this is takes; nullopt when the record claims
// sizes no StoredSymbol can have. Lets a reader fetch exactly the bytes a record announces.
std::optional<uint64_t> StoredSymbolLength(const SymbolRecord& record);

}  // namespace nv
