#pragma once
// Reading a library: its index with every entry checked against the files, an entry's
// StoredSymbol read from its own range only, its individual image decoded from memory. A
// damaged index is never read past; the entries that fit stay usable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/library_files.h"
#include "library/library_index.h"
#include "platform/bitmap.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr const char* kLibraryEntryDamaged = "記号データが壊れています。";

struct LibraryView {
    LibraryIndex index;
    bool indexPresent = false;
    uint64_t dataSize = 0;  // 0 when the file is missing
    uint64_t imageSize = 0;
    std::vector<bool> usable;  // per entry of index.entries: its ranges fit the files
};

// The index and the sizes of the files, as they are now (no lock, no recovery).
LibraryView ViewLibrary(const LibraryFiles& files);

// Entry `n`'s StoredSymbol, read from [libraryStart, libraryEnd) alone; nullopt when the entry
// does not exist or does not fit, or the bytes there are not exactly one StoredSymbol.
std::optional<SymbolRecord> ReadLibrarySymbol(const LibraryFiles& files, const LibraryView& view,
                                              int n);

// Entry `n`'s individual image; nullopt when the range is not one whole BMP.
std::optional<Bitmap> ReadLibraryImage(const LibraryFiles& files, const LibraryView& view, int n);

// Whether `bytes` are one whole BMP file: its header's size is exactly their length, and it
// decodes.
std::optional<Bitmap> DecodeWholeBmp(std::span<const uint8_t> bytes);

// The whole image as found: nullopt when missing, unreadable, or not the size `count` cells
// need.
std::optional<Bitmap> ReadWholeImage(const LibraryFiles& files, int count);

// The sheet drawn again from the individual images (an extended library's ink comes out
// black): for a whole image that was missing, unreadable or the wrong size. An entry without a
// readable image leaves its cell showing the background.
Bitmap RebuildWholeImage(const LibraryFiles& files, const LibraryView& view);

// Prepares the folder's library for reading by a running program: completes a leftover commit
// under the lock. Nothing for a shipped copy.
void RecoverLibrary(const LibraryFiles& files);

}  // namespace nv
