/*
 * Carries out library registration and deletion. Each public call goes through UnderLock, which
 * takes the folder lock and runs OpenForChange. OpenForChange completes a leftover commit, refuses
 * a damaged index or an unusable entry, and cuts bytes past the last entry, then the view and
 * entry count go to Register or Delete. Register appends the StoredSymbol and individual image,
 * then commits the new sheet and index. Delete rewrites the data and image files without the
 * entry's ranges and shifts later ranges back. A failed write undoes appends and reports the count
 * unchanged.
 */
#include "library/library_changes.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "imageio/stored_symbol.h"
#include "library/library_cell.h"
#include "library/library_commit.h"
#include "library/library_index.h"
#include "library/library_reading.h"
#include "library/library_sheet.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv {

namespace {

// Index offsets are int32_t, so every sum is checked against this limit before being cast.
constexpr uint64_t kMaxOffset = uint64_t(std::numeric_limits<int32_t>::max());

// done is false and the count is the one found before the change.
LibraryChangeResult Refused(const char* message, int count) { return {false, message, count}; }

// The library as the operation finds it, under the lock, after a leftover commit is completed
// and the bytes an interrupted registration appended past the last entry are cut.
struct LockedLibrary {
    LibraryView view;
    const char* refusal = nullptr;  // set when the library must not be changed
};

LockedLibrary OpenForChange(const LibraryFiles& files) {
    LockedLibrary open;
    if (!CompleteLeftoverCommit(files)) {
        open.refusal = kLibraryWriteFailed;
        return open;
    }
    open.view = ViewLibrary(files);
    const LibraryView& view = open.view;
    if (!view.index.consistent) {
        open.refusal = kLibraryIndexDamaged;
        return open;
    }
    // An entry that does not fit its files may own bytes nobody can place: cutting or appending
    // could lose them, so such a library is only read until it is mended.
    for (const bool usable : view.usable) {
        if (!usable) {
            open.refusal = kLibraryIndexDamaged;
            return open;
        }
    }
    uint64_t dataEnd = 0, imageEnd = 0;
    // The furthest end any entry claims, with negative ends counted as 0; bytes past these ends
    // belong to no entry.
    for (const LibraryIndexEntry& e : view.index.entries) {
        dataEnd = std::max(dataEnd, uint64_t(std::max(e.libraryEnd, 0)));
        imageEnd = std::max(imageEnd, uint64_t(std::max(e.imageEnd, 0)));
    }
    bool cut = true;
    // Both files are cut when longer than their furthest end, even if the first cut failed. Either
    // failure refuses the change.
    if (view.dataSize > dataEnd) cut = TruncateFile(files.data, dataEnd);
    if (view.imageSize > imageEnd) cut = TruncateFile(files.images, imageEnd) && cut;
    if (!cut) {
        open.refusal = kLibraryWriteFailed;
        return open;
    }
    // The view now describes the cut files, so the next appends start right after the last entry.
    open.view.dataSize = dataEnd;
    open.view.imageSize = imageEnd;
    return open;
}

int Count(const LibraryView& view) { return int(view.index.entries.size()); }

// The sheet of the entries there are, as found or drawn again.
Bitmap CurrentSheet(const LibraryFiles& files, const LibraryView& view) {
    // When the sheet cannot be read as one for this many entries, it is drawn again from the view.
    if (std::optional<Bitmap> sheet = ReadWholeImage(files, Count(view))) return std::move(*sheet);
    return RebuildWholeImage(files, view);
}

// Takes back what RegisterSymbol appended; the next operation cuts whatever stays.
void UndoAppends(const LibraryFiles& files, const LibraryView& view) {
    // Cutting back to the sizes OpenForChange left drops exactly the bytes this operation
    // appended.
    TruncateFile(files.data, view.dataSize);
    if (FileSize(files.images)) TruncateFile(files.images, view.imageSize);
}

// Keeps the bytes before start and those from end on. For example, cutting [4, 10) from 16 bytes
// leaves 10 bytes: 0..3 then 10..15.
std::vector<uint8_t> CutRange(const std::vector<uint8_t>& bytes, int32_t start, int32_t end) {
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + start);
    out.insert(out.end(), bytes.begin() + end, bytes.end());
    return out;
}

// Moves an offset after a removed range back by its length; nullopt for one inside it.
std::optional<int32_t> Shifted(int32_t start, int32_t end, int32_t cutStart, int32_t cutEnd) {
    // Example: after cutting [100, 250), a range at [250, 300) starts at 100 and one at [0, 100)
    // stays. An overlapping range gives nullopt. Program-library image ranges of 0, 0 shift by
    // zero.
    if (start >= cutEnd) return start - (cutEnd - cutStart);
    if (end <= cutStart) return start;
    return std::nullopt;
}

// Runs `body` on the library as OpenForChange finds it, under the lock; a refusal stops it.
template <class Body>
LibraryChangeResult UnderLock(const LibraryFiles& files, Body body) {
    LibraryLock lock(files);
    // Without the lock the library is not read, so the count reported is 0.
    if (!lock.Held()) return Refused(kLibraryWriteFailed, 0);
    const LockedLibrary open = OpenForChange(files);
    const int count = Count(open.view);
    if (open.refusal) return Refused(open.refusal, count);
    return body(open.view, count);
}

// The program library keeps no pictures: its entries' image ranges are 0, 0. Only the program's
// build makes one.
LibraryChangeResult RegisterWithoutImages(const LibraryFiles& files, const LibraryView& view,
                                          int count, const std::vector<uint8_t>& stored) {
    // Only the data file grows here, so only its limit is checked.
    if (view.dataSize + stored.size() > kMaxOffset) return Refused(kLibraryFull, count);
    std::vector<LibraryIndexEntry> entries = view.index.entries;
    entries.push_back({int32_t(view.dataSize), 0, int32_t(view.dataSize + stored.size()), 0});
    // The StoredSymbol is appended before the index names it. Until the commit, the old index
    // ignores the extra bytes, and the next OpenForChange cuts them.
    if (!AppendToFile(files.data, stored) ||
        !CommitLibraryChange(files, {{{files.index, EncodeLibraryIndex(entries)}}, {}})) {
        UndoAppends(files, view);
        return Refused(kLibraryWriteFailed, count);
    }
    return {true, {}, count + 1};
}

LibraryChangeResult Register(const LibraryFiles& files, const LibraryView& view, int count,
                             const SymbolRecord& record, const Bitmap& bitmap) {
    // An empty bitmap is refused with the same message as a full library.
    if (count >= kMaxLibraryEntries || bitmap.Empty()) return Refused(kLibraryFull, count);

    // The stored bytes carry the base state's flags mirrored into the record.
    const std::vector<uint8_t> stored = EncodeStoredSymbol(WithLibraryMirrors(record));
    if (files.library == kProgramLibrary) return RegisterWithoutImages(files, view, count, stored);
    const SymbolState& base = record.states[1];
    // The image is painted and encoded first because its length decides whether the image file may
    // grow.
    const std::vector<uint8_t> image = EncodeBmp(PaintLibraryCell(
        bitmap, LibraryColours(files.library, LibraryPicture::Image, base), LibraryPicture::Image));
    if (view.dataSize + stored.size() > kMaxOffset || view.imageSize + image.size() > kMaxOffset)
        return Refused(kLibraryFull, count);

    Bitmap sheet = CurrentSheet(files, view);
    // The new cell goes at position count, after the existing ones.
    AddCellToWholeImage(
        sheet, count,
        PaintLibraryCell(bitmap, LibraryColours(files.library, LibraryPicture::Cell, base),
                         LibraryPicture::Cell));
    std::vector<LibraryIndexEntry> entries = view.index.entries;
    entries.push_back({int32_t(view.dataSize), int32_t(view.imageSize),
                       int32_t(view.dataSize + stored.size()),
                       int32_t(view.imageSize + image.size())});

    // Both appends come before the commit, and the sheet and index change only in it. A crash in
    // between leaves the old library with trailing bytes for the next operation to cut.
    const bool appended = AppendToFile(files.data, stored) && AppendToFile(files.images, image);
    if (!appended || !CommitLibraryChange(files, {{{files.wholeImage, EncodeBmp(sheet)},
                                                   {files.index, EncodeLibraryIndex(entries)}},
                                                  {}})) {
        UndoAppends(files, view);
        return Refused(kLibraryWriteFailed, count);
    }
    return {true, {}, count + 1};
}

LibraryChangeResult Delete(const LibraryFiles& files, const LibraryView& view, int count,
                           int entry) {
    if (entry < 0 || entry >= count) return Refused(kLibraryNoSuchEntry, count);

    const LibraryIndexEntry gone = view.index.entries[size_t(entry)];
    std::vector<LibraryIndexEntry> entries;
    for (int k = 0; k < count; ++k) {
        if (k == entry) continue;
        LibraryIndexEntry e = view.index.entries[size_t(k)];
        const auto dataStart =
            Shifted(e.libraryStart, e.libraryEnd, gone.libraryStart, gone.libraryEnd);
        const auto imageStart = Shifted(e.imageStart, e.imageEnd, gone.imageStart, gone.imageEnd);
        // An entry overlapping the removed one in either file means the ranges are unsound.
        // Nothing has been written yet, so refusing changes no file.
        if (!dataStart || !imageStart) return Refused(kLibraryIndexDamaged, count);
        // The end moves by the same amount as the start, keeping the range's length. For example,
        // [250, 300) becomes [100, 150) after [100, 250) goes.
        e.libraryEnd -= e.libraryStart - *dataStart;
        e.libraryStart = *dataStart;
        e.imageEnd -= e.imageStart - *imageStart;
        e.imageStart = *imageStart;
        entries.push_back(e);
    }

    // Later cells move one place back; the sheet is kept even when the last entry goes.
    const Bitmap sheet = SheetWithoutCell(CurrentSheet(files, view), count, entry);
    LibraryFileChange change;
    if (entries.empty()) {
        change.replace = {{files.wholeImage, EncodeBmp(sheet)}};
        // With no entry left, the data, image and index files are removed in the same commit that
        // rewrites the sheet.
        change.remove = {files.data, files.images, files.index};
    } else {
        // The files are read only up to the sizes OpenForChange left, and are replaced whole with
        // the gap closed.
        const auto data = ReadFileRange(files.data, 0, view.dataSize);
        const auto images = ReadFileRange(files.images, 0, view.imageSize);
        if (!data || !images) return Refused(kLibraryWriteFailed, count);
        change.replace = {{files.data, CutRange(*data, gone.libraryStart, gone.libraryEnd)},
                          {files.images, CutRange(*images, gone.imageStart, gone.imageEnd)},
                          {files.wholeImage, EncodeBmp(sheet)},
                          {files.index, EncodeLibraryIndex(entries)}};
    }
    if (!CommitLibraryChange(files, change)) return Refused(kLibraryWriteFailed, count);
    return {true, {}, count - 1};
}

}  // namespace

// libraryBytes[2] and every other record field are left as they are.
SymbolRecord WithLibraryMirrors(SymbolRecord record) {
    const SymbolState& base = record.states[1];
    record.libraryFlag0 = base.windowSizeOnly;
    record.libraryBytes[0] = base.flag9;
    record.libraryBytes[1] = base.stretchMode;
    record.libraryBytes[3] = base.lineWidth;
    record.libraryBytes[4] = base.antialias;
    record.imageField = base.flag13;
    return record;
}

LibraryChangeResult RegisterSymbol(const LibraryFiles& files, const SymbolRecord& record,
                                   const Bitmap& bitmap) {
    // The lambda runs only after UnderLock has taken the lock and found the library changeable.
    return UnderLock(files, [&](const LibraryView& view, int count) {
        return Register(files, view, count, record, bitmap);
    });
}

LibraryChangeResult DeleteLibraryEntry(const LibraryFiles& files, int entry) {
    return UnderLock(files, [&](const LibraryView& view, int count) {
        return Delete(files, view, count, entry);
    });
}

}  // namespace nv
