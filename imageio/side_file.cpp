/*
 * Reads a side file in two steps. The fixed-size record is read first, and StoredSymbolLength
 * gives the full length from it; then exactly that many bytes are read and checked in full by
 * ReadStoredSymbol. Each refusal fills in only the error and leaves symbol empty.
 */
#include "imageio/side_file.h"

#include "platform/regular_file.h"

namespace nv {

namespace {

StoredSymbolRead Refuse(std::string why) {
    StoredSymbolRead result;
    result.error = std::move(why);
    return result;
}

}  // namespace

StoredSymbolRead ReadSideFile(const std::string& path) {
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return Refuse(kSideFileUnreadable);
    const std::optional<std::vector<uint8_t>> head = file->Read(0, kSymbolRecordSize);
    if (!head) return Refuse(std::string(kStoredSymbolTruncated) + "（レコード）");
    const std::optional<SymbolRecord> record = ParseSymbolRecord(*head);
    if (!record) return Refuse(std::string(kStoredSymbolTruncated) + "（レコード）");
    const std::optional<uint64_t> length = StoredSymbolLength(*record);
    if (!length) return Refuse(std::string(kStoredSymbolDamaged) + "（大きさ）");
    // The claimed length is compared with the file size before the second read, so no buffer
    // larger than the file is asked for. Bytes past that length are ignored.
    if (*length > file->Size()) return Refuse(std::string(kStoredSymbolTruncated) + "（データ）");
    const std::optional<std::vector<uint8_t>> bytes = file->Read(0, size_t(*length));
    if (!bytes) return Refuse(kSideFileUnreadable);
    return ReadStoredSymbol(*bytes);
}

}  // namespace nv
