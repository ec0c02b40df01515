#pragma once
// Where a symbol library's files are. Library 0 is the user's, 1 the extended library, both in
// the work folder; 2 is the program library the palettes read, shipped with the program and
// never written. Every name is fixed: files written by earlier copies of the program open here.
#include <optional>
#include <string>
#include <string_view>

namespace nv {

inline constexpr int kUserLibrary = 0;
inline constexpr int kExtendedLibrary = 1;
inline constexpr int kProgramLibrary = 2;

struct LibraryFiles {
    int library = kUserLibrary;
    std::string folder;      // ends with "/"
    std::string index;       // count, then one 16-byte entry per symbol
    std::string data;        // the StoredSymbols back to back
    std::string wholeImage;  // the sheet of cells; empty for the program library
    std::string images;      // the individual BMPs back to back; empty for the program library
    bool shipped = false;    // the copy shipped with the program: read, never written
};

// The four (program library: two) files of `library` in `folder` (which ends with "/").
LibraryFiles LibraryFilesIn(const std::string& folder, int library);

// "ユーザーズ記号" or "拡張記号": the library window's title, and the title of its messages.
std::string_view LibraryTitle(int library);

// The shipped copy of a library that ships with the program (extended, program library): the
// folder of the executable first, then the install prefix's share/notavista. nullopt when
// neither holds its index.
std::optional<LibraryFiles> FindShippedLibrary(int library);

// The library to read: the work folder's copy when it has an index, else the shipped one (the
// program library is only ever shipped); the work folder's files otherwise.
LibraryFiles LibraryToRead(const std::string& workFolder, int library);

}  // namespace nv
