/*
 * Builds a library of identical entries in one pass. The record and its two painted pictures are
 * encoded once, then the same bytes are appended `count` times to the data and images buffers. For
 * each copy, an index entry records where it lies and the sheet gains one cell. The four files are
 * written only after the loop, and their paths are returned.
 */
#pragma once
// A library of `count` copies of one symbol written directly into `folder`: registering a
// thousand symbols one by one would rewrite the sheet a thousand times.
#include <string>
#include <vector>

#include "imageio/stored_symbol.h"
#include "library/library_cell.h"
#include "library/library_changes.h"
#include "library/library_index.h"
#include "library/library_sheet.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv::bench {

inline LibraryFiles MakeLibrary(const std::string& folder, int count, const SymbolRecord& record,
                                const Bitmap& bitmap) {
    const LibraryFiles files = LibraryFilesIn(folder, kUserLibrary);
    const std::vector<uint8_t> stored = EncodeStoredSymbol(WithLibraryMirrors(record));
    const SymbolState& base = record.states[1];
    const std::vector<uint8_t> image = EncodeBmp(PaintLibraryCell(
        bitmap, LibraryColours(0, LibraryPicture::Image, base), LibraryPicture::Image));
    const Bitmap cell = PaintLibraryCell(bitmap, LibraryColours(0, LibraryPicture::Cell, base),
                                         LibraryPicture::Cell);
    std::vector<uint8_t> data, images;
    std::vector<LibraryIndexEntry> entries;
    Bitmap sheet = BlankSheet(0);
    // Pushed before the inserts so the offsets are the buffers' current ends: with 100 stored
    // bytes and a 500-byte image, entry 1 is {100, 500, 200, 1000}.
    for (int n = 0; n < count; ++n) {
        entries.push_back({int32_t(data.size()), int32_t(images.size()),
                           int32_t(data.size() + stored.size()),
                           int32_t(images.size() + image.size())});
        data.insert(data.end(), stored.begin(), stored.end());
        images.insert(images.end(), image.begin(), image.end());
        AddCellToWholeImage(sheet, n, cell);
    }
    WriteFileAtomically(files.data, data);
    WriteFileAtomically(files.images, images);
    WriteFileAtomically(files.wholeImage, EncodeBmp(sheet));
    WriteFileAtomically(files.index, EncodeLibraryIndex(entries));
    return files;
}

}  // namespace nv::bench
