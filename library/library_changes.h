#pragma once
// Registering a symbol in a library and deleting an entry: each one commit of the library's
// files (library_commit.h) under the folder's library lock, so a crash or a second running
// copy never leaves anything but the old library or the new one. A failure changes no file.
#include <string>

#include "library/library_files.h"
#include "platform/bitmap.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr const char* kLibraryWriteFailed = "ライブラリに書き込めませんでした。";
inline constexpr const char* kLibraryIndexDamaged =
    "インデックスファイルが壊れています。ライブラリを変更できません。";
inline constexpr const char* kLibraryFull = "ライブラリにはこれ以上登録できません。（3544個まで）";
inline constexpr const char* kLibraryNoSuchEntry = "その番号の記号はライブラリにありません。";

struct LibraryChangeResult {
    bool done = false;
    std::string message;  // why not, for a message box titled with the library's title
    int count = 0;        // entries after the change (before it when not done)
};

// Adds `record` (its base state is what is stored) with the pictures of `bitmap`, the symbol's
// current bitmap: the StoredSymbol, the individual image, a cell on the whole image. The
// program library keeps the StoredSymbol alone (the program's build is its only writer).
LibraryChangeResult RegisterSymbol(const LibraryFiles& files, const SymbolRecord& record,
                                   const Bitmap& bitmap);

// Removes entry `entry` (0-based): later entries move one place back, on the sheet too. The
// last entry gone, the index, library and image files go and the sheet stays, blank.
LibraryChangeResult DeleteLibraryEntry(const LibraryFiles& files, int entry);

// The record as a library stores it: the base state's flags mirrored into the record's own
// bytes (47, 216..220, 241), where the files of earlier copies of the program keep them.
SymbolRecord WithLibraryMirrors(SymbolRecord record);

}  // namespace nv
