#pragma once
// The two library windows (the user's, library 0, and the extended library, 1): a sheet of the
// library's cells in a scrolling view, the number of entries, 最小化 and 閉じる.
#include "app/app.h"

namespace nv {

inline constexpr int kLibraryClientWidth = 648;
inline constexpr int kLibraryClientHeight = 336;
inline constexpr Colour kLibraryBackColour = 0xD8E9EC;

// Menu items ユーザー記号 / 拡張記号: opens the window, or brings an open one forward. Without an
// index file there is nothing to show, and the message tells how a library is begun.
void OpenLibraryWindow(App& app, int library);

// The window's buttons and close box (codes 32..35).
void MinimiseLibraryWindow(App& app, int library);
void CloseLibraryWindow(App& app, int library);
// Runs the loop action of codes 32..35; false for any other code.
bool RunLibraryWindowEvent(App& app, int code);

// The library changed under an open window: it is read again and shown forward; a library left
// empty closes its window.
void LibraryChanged(App& app, int library);

// Entry `entry` was deleted from the library of an open window: the later cells move up.
void LibraryEntryDeleted(App& app, int library, int entry);

// Draws the sheet from `libraryScroll` and the scroll indicator again (removes a highlight).
void RedrawLibraryView(App& app, int library);

}  // namespace nv
