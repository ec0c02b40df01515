/*
 * Reports each fault of a library's files as a line of text, without changing them. CheckIndexInto
 * compares the index with the data and image file sizes and requires the entries' ranges to follow
 * one another from 0 to each file's end. CheckLibrary adds leftover commit files, reads each
 * usable entry's symbol and image, and checks the whole image's size. The program library gets no
 * image checks.
 */
#include "library/library_check.h"

#include "library/library_commit.h"
#include "library/library_reading.h"
#include "library/library_sheet.h"
#include "platform/files.h"

namespace nv {

namespace {

// Prefixes a fault with the entry's 0-based number.
std::string EntryLine(size_t n, const std::string& what) {
    return "項目 " + std::to_string(n) + ": " + what;
}

void CheckLeftovers(const LibraryFiles& files, std::vector<std::string>& faults) {
    std::vector<std::string> paths = {CommitRecordPath(files),
                                      TemporaryPath(CommitRecordPath(files)),
                                      TemporaryPath(files.index), TemporaryPath(files.data)};
    // Temporaries of the sheet and image files are looked for only when the library names those
    // files.
    if (!files.wholeImage.empty()) paths.push_back(TemporaryPath(files.wholeImage));
    if (!files.images.empty()) paths.push_back(TemporaryPath(files.images));
    for (const std::string& path : paths)
        if (FileExists(path)) faults.push_back("残っているファイル: " + path);
}

// The index and the ranges; answers the view for the deeper checks.
LibraryView CheckIndexInto(const LibraryFiles& files, std::vector<std::string>& faults) {
    LibraryView view = ViewLibrary(files);
    const bool hasImages = files.library != kProgramLibrary;
    // Without an index the library must hold no data or image bytes, and nothing more is checked.
    if (!view.indexPresent) {
        if (view.dataSize != 0 || view.imageSize != 0)
            faults.push_back("インデックスがないのに記号データかイメージがあります");
        return view;
    }
    const LibraryIndex& index = view.index;
    // A negative count and a length that does not match are reported as one fault or the other,
    // never both.
    if (index.count < 0)
        faults.push_back("インデックス: 登録個数が負です (" + std::to_string(index.count) + ")");
    else if (!index.consistent)
        faults.push_back("インデックス: 長さが登録個数 " + std::to_string(index.count) +
                         " に合いません");
    // Checked on its own, so a count over the limit is reported even when the length matches it.
    if (index.count > kMaxLibraryEntries)
        faults.push_back("インデックス: 登録個数が上限を越えています");
    for (size_t n = 0; n < index.entries.size(); ++n) {
        const std::string fault =
            EntryFault(index.entries[n], view.dataSize, view.imageSize, hasImages);
        if (!fault.empty()) faults.push_back(EntryLine(n, fault));
    }
    // Registration appends and deletion closes the gap: the ranges follow one another from 0
    // to the end of each file.
    int64_t dataAt = 0, imageAt = 0;
    bool follows = true;
    for (const LibraryIndexEntry& e : index.entries) {
        // Once one range breaks the chain, follows stays false. For example, [0, 40) then [40, 90)
        // follow, while [0, 40) then [50, 90) do not. Image starts are ignored without images.
        follows = follows && e.libraryStart == dataAt && (!hasImages || e.imageStart == imageAt);
        dataAt = e.libraryEnd;
        imageAt = e.imageEnd;
    }
    // The last end must also equal each file's size, so trailing bytes are a fault. With no
    // entries, both files must be empty.
    if (!follows || uint64_t(dataAt) != view.dataSize ||
        (hasImages && uint64_t(imageAt) != view.imageSize))
        faults.push_back("インデックス: 範囲がファイルの先頭から末尾まで続いていません");
    return view;
}

}  // namespace

std::vector<std::string> CheckLibraryIndex(const LibraryFiles& files) {
    std::vector<std::string> faults;
    // The view is dropped; only the faults are wanted.
    CheckIndexInto(files, faults);
    return faults;
}

std::vector<std::string> CheckLibrary(const LibraryFiles& files) {
    std::vector<std::string> faults;
    CheckLeftovers(files, faults);
    const LibraryView view = CheckIndexInto(files, faults);
    const bool hasImages = files.library != kProgramLibrary;
    for (size_t n = 0; n < view.index.entries.size(); ++n) {
        // Entries the view marks unusable are not read.
        if (!view.usable[n]) continue;
        if (!ReadLibrarySymbol(files, view, int(n)))
            faults.push_back(EntryLine(n, "記号データが範囲にちょうど収まる記号ではありません"));
        if (hasImages && !ReadLibraryImage(files, view, int(n)))
            faults.push_back(EntryLine(n, "イメージが一つのBMPファイルではありません"));
    }
    const int count = int(view.index.entries.size());
    // An empty library's sheet is not checked.
    if (hasImages && count > 0 && !ReadWholeImage(files, count))
        faults.push_back("全体イメージがないか、読めないか、大きさが " +
                         std::to_string(kSheetWidth) + "×" + std::to_string(SheetHeight(count)) +
                         " ではありません");
    return faults;
}

}  // namespace nv
