#pragma once
// The index file of a library: int32 `count`, then `count` entries of four int32 offsets, all
// little-endian; exactly 4 + 16 * count bytes. The bytes come from outside, so reading checks
// every number before it is used: an entry's ranges are trusted only after EntryFits.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nv {

inline constexpr size_t kIndexHeaderSize = 4;
inline constexpr size_t kIndexEntrySize = 16;
// The tallest sheet a bitmap can hold has 443 rows of 8 cells.
inline constexpr int kMaxLibraryEntries = 3544;

struct LibraryIndexEntry {
    int32_t libraryStart = 0;  // the StoredSymbol in the library file: [libraryStart, libraryEnd)
    int32_t imageStart = 0;    // the individual BMP in the image file: [imageStart, imageEnd)
    int32_t libraryEnd = 0;
    int32_t imageEnd = 0;
    friend bool operator==(const LibraryIndexEntry&, const LibraryIndexEntry&) = default;
};

std::vector<uint8_t> EncodeLibraryIndex(std::span<const LibraryIndexEntry> entries);

struct LibraryIndex {
    int32_t count = 0;                       // as the file says
    std::vector<LibraryIndexEntry> entries;  // those the file holds, at most `count`
    // The file is exactly 4 + 16 * count bytes with count >= 0: only then is it changed.
    bool consistent = true;
};

// Reads an index file's bytes; empty bytes (a new library) are a consistent empty index.
LibraryIndex ParseLibraryIndex(std::span<const uint8_t> bytes);

// Whether an entry's ranges lie inside files of these sizes, each start before its end. The
// program library keeps no images: its image ranges are 0, 0.
bool EntryFits(const LibraryIndexEntry& entry, uint64_t dataSize, uint64_t imageSize,
               bool hasImages);

// Why the entry does not fit, in words for a report line; empty when it fits.
std::string EntryFault(const LibraryIndexEntry& entry, uint64_t dataSize, uint64_t imageSize,
                       bool hasImages);

}  // namespace nv
