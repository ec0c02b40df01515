/*
 * Converts a symbol record to and from its stored byte form. That form holds the record bytes and
 * the base state's element data. For a turned symbol (hasImage == -1) it also holds a second data
 * block and the snapshot as 4-byte pixels, row by row. EncodeStoredSymbol and StoredSymbolLength
 * agree on this layout. ReadStoredSymbol reads it back from an offset, checks sizes, elements and
 * values before handing out a record, and reports where it ended so that symbols stored one after
 * another can be read in turn.
 */
#include "imageio/stored_symbol.h"

#include <algorithm>

#include "imageio/stored_symbol_checks.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "symbols/element_walk.h"

namespace nv {

namespace {

constexpr const char* kTruncated = kStoredSymbolTruncated;
constexpr const char* kDamaged = kStoredSymbolDamaged;

// Exactly `size` bytes of `data`: cut when longer, zero-padded when shorter.
void WriteBlock(ByteWriter& out, const StateData& data, size_t size) {
    // For example, a size of 100 with 60 bytes of data writes those 60 and then 40 zeros, while
    // 150 bytes of data write only the first 100.
    const size_t present = std::min(size, data.size());
    out.Bytes(std::span<const uint8_t>(data).first(present));
    out.Zeros(size - present);
}

bool HasImage(const SymbolRecord& record) { return record.hasImage == -1; }

StoredSymbolRead Refuse(const char* why, const char* detail) {
    StoredSymbolRead result;
    result.error = std::string(why) + "（" + detail + "）";
    return result;
}

}  // namespace

std::vector<uint8_t> EncodeStoredSymbol(const SymbolRecord& record) {
    // A negative dataSize is written as zero-length blocks.
    const size_t dataSize = size_t(std::max(record.dataSize, 0));
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);

    std::vector<uint8_t> recordBytes = SymbolRecordBytes(record);
    // Both state entries describe the base state on disk.
    std::vector<uint8_t> baseState;
    ByteWriter stateOut(baseState);
    WriteSymbolState(stateOut, record.states[1]);
    // This overwrites the record's state area with the base state, so the in-memory current state
    // is never stored; readers copy base into current instead.
    std::copy(baseState.begin(), baseState.end(), recordBytes.begin() + kStatesOffset);
    out.Bytes(recordBytes);

    WriteBlock(out, record.states[1].data, dataSize);
    if (HasImage(record)) {
        WriteBlock(out, record.states[2].data, dataSize);
        const int64_t width = std::max(record.snapshotWidth, 0);
        const int64_t height = std::max(record.snapshotHeight, 0);
        const Bitmap& snapshot = record.snapshot;
        // Negative snapshot sides count as zero, and each kUnreadable pixel is stored as 0.
        for (int64_t y = 0; y < height; ++y)
            for (int64_t x = 0; x < width; ++x) {
                const Colour c = snapshot.Pixel(int(x), int(y));
                out.U32(c == kUnreadable ? 0 : c);
            }
    }
    return bytes;
}

std::optional<StoredSymbolRange> WriteStoredSymbol(const std::string& path,
                                                   const SymbolRecord& record) {
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(record);
    // AppendToFile answers where the bytes began, so the range is [start, start + size).
    std::optional<uint64_t> start = AppendToFile(path, bytes);
    if (!start) return std::nullopt;
    return StoredSymbolRange{*start, *start + bytes.size()};
}

std::optional<uint64_t> StoredSymbolLength(const SymbolRecord& record) {
    if (record.dataSize < 0) return std::nullopt;
    // For example, dataSize 200 with no image gives kSymbolRecordSize + 200. With a 10×5 snapshot
    // it gives kSymbolRecordSize + 200 + 200 + 4·10·5, that is kSymbolRecordSize + 600.
    uint64_t length = kSymbolRecordSize + uint64_t(record.dataSize);
    if (!HasImage(record)) return length;
    const int32_t width = record.snapshotWidth, height = record.snapshotHeight;
    // The side limit is checked before multiplying and matches ReadStoredSymbol's upper bound.
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        return std::nullopt;
    return length + uint64_t(record.dataSize) + 4 * uint64_t(width) * uint64_t(height);
}

StoredSymbolRead ReadStoredSymbol(std::span<const uint8_t> bytes, uint64_t offset) {
    // An offset equal to the size passes here and is then refused at the record parse.
    if (offset > bytes.size()) return Refuse(kTruncated, "開始位置");
    ByteReader in(bytes.subspan(size_t(offset)));
    std::optional<SymbolRecord> parsed = ParseSymbolRecord(in.Bytes(kSymbolRecordSize));
    if (!parsed) return Refuse(kTruncated, "レコード");
    SymbolRecord& record = *parsed;

    if (record.dataSize < 0) return Refuse(kDamaged, "データの大きさ");
    const size_t dataSize = size_t(record.dataSize);
    if (!in.Has(dataSize)) return Refuse(kTruncated, "データ");
    std::span<const uint8_t> base = in.Bytes(dataSize);
    record.states[1].data.assign(base.begin(), base.end());
    // Fewer than one element, or data that WalkElements rejects for this dataSize and
    // elementCount, is refused before anything else is read.
    if (record.elementCount < 1 ||
        !WalkElements(record.states[1].data, record.dataSize, record.elementCount))
        return Refuse(kDamaged, "要素");
    // The current state starts as a copy of the base, just as the encoder stored it.
    record.states[0].data = record.states[1].data;

    if (HasImage(record)) {
        if (!in.Has(dataSize)) return Refuse(kTruncated, "回転前のデータ");
        std::span<const uint8_t> kept = in.Bytes(dataSize);
        record.states[2].data.assign(kept.begin(), kept.end());
        const int32_t width = record.snapshotWidth, height = record.snapshotHeight;
        // A turned symbol without a snapshot has nothing to turn; an empty one would also leave
        // nothing to step through when it is turned again.
        if (width <= 0 || height <= 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
            return Refuse(kDamaged, "イメージの大きさ");
        const uint64_t pixelBytes = 4 * uint64_t(width) * uint64_t(height);
        if (!in.Has(size_t(pixelBytes))) return Refuse(kTruncated, "イメージ");
        Bitmap snapshot(width, height);
        for (int y = 0; y < height; ++y)
            for (Colour& pixel : snapshot.Scanline(y)) pixel = in.U32() & 0x00FFFFFF;
        record.snapshot = std::move(snapshot);
    }
    // Value checks come last, after all the data has been read.
    if (const std::string impossible = ImpossibleSymbolValue(record); !impossible.empty())
        return Refuse(kDamaged, impossible.c_str());
    StoredSymbolRead result;
    // The position just after this symbol, counted from the start of `bytes`.
    result.end = offset + in.Position();
    result.symbol = std::move(record);
    return result;
}

}  // namespace nv
