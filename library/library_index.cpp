/*
 * Converts a library index between its entries and the bytes of its file, and checks an entry's
 * ranges against the sizes of the files it points into. Parsing never trusts the stored count when
 * allocating: it reads only as many entries as the bytes hold and records whether the size matches
 * the count exactly. EntryFault reports the first check that fails as a message, and EntryFits
 * only asks whether that message is empty.
 */
#include "library/library_index.h"

#include <algorithm>

#include "platform/byte_io.h"

namespace nv {

std::vector<uint8_t> EncodeLibraryIndex(std::span<const LibraryIndexEntry> entries) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kIndexHeaderSize + kIndexEntrySize * entries.size());
    ByteWriter out(bytes);
    out.I32(int32_t(entries.size()));
    // The four offsets go out in field order, both starts before both ends, the same order
    // ParseLibraryIndex reads them back in.
    for (const LibraryIndexEntry& e : entries) {
        out.I32(e.libraryStart);
        out.I32(e.imageStart);
        out.I32(e.libraryEnd);
        out.I32(e.imageEnd);
    }
    return bytes;
}

LibraryIndex ParseLibraryIndex(std::span<const uint8_t> bytes) {
    LibraryIndex index;
    if (bytes.empty()) return index;
    ByteReader in(bytes);
    index.count = in.I32();
    // A file of 1 to 3 bytes fails the read and reports count 0, while a negative count is kept as
    // read; both are marked inconsistent and hold no entries.
    if (!in.Ok() || index.count < 0) {
        index.count = in.Ok() ? index.count : 0;
        index.consistent = false;
        return index;
    }
    // Caps the entries at what the bytes hold, so a huge count in a short file allocates nothing
    // extra. For example, count 10 with 36 bytes after the header holds 2 entries.
    const size_t held = std::min(size_t(index.count), in.Remaining() / kIndexEntrySize);
    index.entries.resize(held);
    for (LibraryIndexEntry& e : index.entries) {
        e.libraryStart = in.I32();
        e.imageStart = in.I32();
        e.libraryEnd = in.I32();
        e.imageEnd = in.I32();
    }
    // Trailing bytes past the last entry make the index inconsistent as well, because the size
    // must equal 4 + 16 * count exactly.
    index.consistent = bytes.size() == kIndexHeaderSize + kIndexEntrySize * size_t(index.count);
    return index;
}

std::string EntryFault(const LibraryIndexEntry& e, uint64_t dataSize, uint64_t imageSize,
                       bool hasImages) {
    // An empty range counts as reversed. Ends are checked only against the file size, because
    // start >= 0 and start < end already make them positive.
    if (e.libraryStart < 0 || e.libraryStart >= e.libraryEnd) return "記号データの範囲が逆です";
    if (uint64_t(e.libraryEnd) > dataSize) return "記号データの範囲がファイルを越えています";
    // Without images, both image offsets must be exactly zero.
    if (!hasImages) {
        if (e.imageStart != 0 || e.imageEnd != 0) return "イメージの範囲が0ではありません";
        return {};
    }
    if (e.imageStart < 0 || e.imageStart >= e.imageEnd) return "イメージの範囲が逆です";
    if (uint64_t(e.imageEnd) > imageSize) return "イメージの範囲がファイルを越えています";
    return {};
}

bool EntryFits(const LibraryIndexEntry& entry, uint64_t dataSize, uint64_t imageSize,
               bool hasImages) {
    return EntryFault(entry, dataSize, imageSize, hasImages).empty();
}

}  // namespace nv
