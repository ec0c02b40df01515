/*
 * Reads a library without trusting its files. ViewLibrary takes the index and the sizes of the
 * data and image files once and marks each entry whose ranges fit. Each per-entry reader consults
 * that mark and then reads only the entry's own byte range. An image is accepted only when its BMP
 * size field equals the range length and it decodes. The whole image is either read as found or
 * rebuilt cell by cell from the individual images, and RecoverLibrary completes an interrupted
 * commit under the folder lock.
 */
#include "library/library_reading.h"

#include "imageio/stored_symbol.h"
#include "library/library_cell.h"
#include "library/library_commit.h"
#include "library/library_sheet.h"
#include "platform/bmp_reader.h"
#include "platform/byte_io.h"
#include "platform/files.h"

namespace nv {

namespace {

// The BMP file header's 32-bit file-size field follows the two-byte signature.
constexpr size_t kBmpFileSizeOffset = 2;

std::optional<std::vector<uint8_t>> ReadRange(const std::string& path, int32_t start, int32_t end) {
    // Once EntryFits has passed, starts and ends are non-negative, so widening them to uint64_t
    // keeps their values.
    return ReadFileRange(path, uint64_t(start), uint64_t(end));
}

bool Fits(const LibraryView& view, int n) {
    // Also rejects n past the held entries of a truncated index, since usable holds one flag per
    // held entry.
    return n >= 0 && size_t(n) < view.usable.size() && view.usable[size_t(n)];
}

}  // namespace

LibraryView ViewLibrary(const LibraryFiles& files) {
    LibraryView view;
    if (const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(files.index)) {
        view.indexPresent = true;
        view.index = ParseLibraryIndex(*bytes);
    }
    // A missing file counts as size 0, so every entry pointing into it fails EntryFits and becomes
    // unusable.
    view.dataSize = FileSize(files.data).value_or(0);
    view.imageSize = files.images.empty() ? 0 : FileSize(files.images).value_or(0);
    // The program library's entries must carry zero image ranges.
    const bool hasImages = files.library != kProgramLibrary;
    for (const LibraryIndexEntry& entry : view.index.entries)
        view.usable.push_back(EntryFits(entry, view.dataSize, view.imageSize, hasImages));
    return view;
}

std::optional<SymbolRecord> ReadLibrarySymbol(const LibraryFiles& files, const LibraryView& view,
                                              int n) {
    if (!Fits(view, n)) return std::nullopt;
    const LibraryIndexEntry& entry = view.index.entries[size_t(n)];
    const auto bytes = ReadRange(files.data, entry.libraryStart, entry.libraryEnd);
    if (!bytes) return std::nullopt;
    StoredSymbolRead read = ReadStoredSymbol(*bytes);
    // Extra bytes after the one StoredSymbol reject the entry, just as a failed parse does.
    if (!read.symbol || read.end != bytes->size()) return std::nullopt;
    return std::move(read.symbol);
}

std::optional<Bitmap> DecodeWholeBmp(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    in.Seek(kBmpFileSizeOffset);
    // A range under 6 bytes cannot hold the size field and fails Ok. Any other length must equal
    // that field, so a truncated or padded BMP is refused before decoding.
    if (in.U32() != bytes.size() || !in.Ok()) return std::nullopt;
    BmpReading reading = ReadBmp(bytes, Bitmap::kMaxSide);
    return std::move(reading.picture);
}

std::optional<Bitmap> ReadLibraryImage(const LibraryFiles& files, const LibraryView& view, int n) {
    if (!Fits(view, n) || files.images.empty()) return std::nullopt;
    const LibraryIndexEntry& entry = view.index.entries[size_t(n)];
    const auto bytes = ReadRange(files.images, entry.imageStart, entry.imageEnd);
    if (!bytes) return std::nullopt;
    return DecodeWholeBmp(*bytes);
}

std::optional<Bitmap> ReadWholeImage(const LibraryFiles& files, int count) {
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(files.wholeImage);
    if (!bytes) return std::nullopt;
    std::optional<Bitmap> sheet = DecodeWholeBmp(*bytes);
    // The height must match exactly: with 24 cells only a 206-pixel sheet is accepted, with 25
    // only a 280-pixel one.
    if (!sheet || sheet->Width() != kSheetWidth || sheet->Height() != SheetHeight(count))
        return std::nullopt;
    return sheet;
}

Bitmap RebuildWholeImage(const LibraryFiles& files, const LibraryView& view) {
    const int count = int(view.index.entries.size());
    Bitmap sheet = BlankSheet(count);
    for (int n = 0; n < count; ++n) {
        const std::optional<Bitmap> image = ReadLibraryImage(files, view, n);
        // An image with no pixels inside its ring is skipped, and its cell keeps the background.
        if (!image || image->Width() <= 2 * kCellRing || image->Height() <= 2 * kCellRing) continue;
        // The image's ring shows the back it was painted on; its ink is what differs from it.
        const Colour imageBack = image->Pixel(0, 0);
        const Bitmap inner = image->Crop({kCellRing, kCellRing, image->Width() - 2 * kCellRing,
                                          image->Height() - 2 * kCellRing});
        // Only the user library takes its colours from the stored base state; otherwise base keeps
        // its defaults apart from the back colour taken from the ring.
        SymbolState base;
        base.backColor = imageBack;
        if (files.library == kUserLibrary) {
            if (std::optional<SymbolRecord> symbol = ReadLibrarySymbol(files, view, n))
                base = symbol->states[1];
        }
        LibraryCellColours colours = LibraryColours(files.library, LibraryPicture::Cell, base);
        // Set after LibraryColours so the cell's back always matches the image's own ring,
        // whatever the stored state says.
        colours.symbolBack = imageBack;
        const Point at = CellPosition(n);
        sheet.CopyFrom(PaintLibraryCell(inner, colours, LibraryPicture::Cell),
                       {0, 0, kCellSize, kCellSize}, at.x, at.y);
    }
    return sheet;
}

void RecoverLibrary(const LibraryFiles& files) {
    // A shipped copy is never written, so it gets neither the lock nor recovery.
    if (files.shipped) return;
    LibraryLock lock(files);
    // When the lock is not held, recovery is skipped and reading goes on with the files as they
    // are. The result of CompleteLeftoverCommit is not used.
    if (lock.Held()) CompleteLeftoverCommit(files);
}

}  // namespace nv
