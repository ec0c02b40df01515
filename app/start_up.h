#pragma once
#include "app/app.h"

namespace nv {

inline constexpr std::string_view kUserLibraryIndexFile = "ユーザーズ記号インデックス";

// Builds the fixed windows, paints the resource pictures, lays out the main window, shows the
// introduction page and shows the main window. Run once, before the main loop.
void StartUp(App& app);
// The title for `count` symbol windows, and the delete-all face to match.
void ShowSymbolCount(App& app, int count);
// The number of entries of the user's symbol library: the index file's first 32-bit value,
// 0 when the file is missing or too short to hold one.
int ReadUserLibraryCount(const std::string& indexFile);

}  // namespace nv
