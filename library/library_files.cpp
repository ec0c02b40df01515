/*
 * Maps a library number to the paths of its files in a folder and chooses which folder's copy to
 * read. The name tables are indexed by library number, and the two image tables cover only
 * libraries 0 and 1. FindShippedLibrary tries the executable's folder and then a share folder
 * beside it. LibraryToRead falls back to that shipped copy only for the program library, and for
 * an extended library with no index of its own.
 */
#include "library/library_files.h"

#include <array>

#include "platform/files.h"

namespace nv {

namespace {

constexpr std::array<std::string_view, 3> kIndexFiles = {
    "ユーザーズ記号インデックス", "拡張記号インデックス", "プログラムインデックス"};
constexpr std::array<std::string_view, 3> kDataFiles = {
    "ユーザーズ記号ライブラリ", "拡張記号ライブラリ", "プログラムライブラリ"};
constexpr std::array<std::string_view, 2> kWholeImageFiles = {"ユーザーズ記号全体イメージ.bmp",
                                                              "拡張記号全体イメージ.bmp"};
constexpr std::array<std::string_view, 2> kImageFiles = {"ユーザーズ記号個別イメージ",
                                                         "拡張記号個別イメージ"};

}  // namespace

LibraryFiles LibraryFilesIn(const std::string& folder, int library) {
    LibraryFiles files;
    files.library = library;
    files.folder = folder;
    // at() throws std::out_of_range for a library number outside 0..2 instead of reading past the
    // table.
    files.index = folder + std::string(kIndexFiles.at(size_t(library)));
    files.data = folder + std::string(kDataFiles.at(size_t(library)));
    // Only libraries 0 and 1 get image paths; for the program library wholeImage and images stay
    // empty, which is what ViewLibrary and ReadLibraryImage test.
    if (library != kProgramLibrary) {
        files.wholeImage = folder + std::string(kWholeImageFiles.at(size_t(library)));
        files.images = folder + std::string(kImageFiles.at(size_t(library)));
    }
    return files;
}

std::string_view LibraryTitle(int library) {
    return library == kExtendedLibrary ? "拡張記号" : "ユーザーズ記号";
}

std::optional<LibraryFiles> FindShippedLibrary(int library) {
    const std::string beside = ExecutableFolder();
    // Both candidates are made by appending to ExecutableFolder's result, so the first folder
    // whose index exists wins; the second is tried only when the first has none.
    for (const std::string& folder : {beside, beside + "../share/notavista/"}) {
        LibraryFiles files = LibraryFilesIn(folder, library);
        files.shipped = true;
        if (FileExists(files.index)) return files;
    }
    return std::nullopt;
}

LibraryFiles LibraryToRead(const std::string& workFolder, int library) {
    LibraryFiles own = LibraryFilesIn(workFolder, library);
    // The user library always comes from the work folder, even without an index there, and then
    // reads as an empty library; the extended library comes from there only when its index exists.
    if (library == kUserLibrary || (library == kExtendedLibrary && FileExists(own.index)))
        return own;
    return FindShippedLibrary(library).value_or(own);
}

}  // namespace nv
