#pragma once
// What an open library window shows: the library as read when it was opened or last changed,
// its sheet, and how far the sheet is scrolled.
#include <array>

#include "library/library_files.h"
#include "library/library_reading.h"
#include "platform/bitmap.h"
#include "platform/window_system.h"

namespace nv {

struct LibraryWindowState {
    LibraryFiles files;
    LibraryView view;
    int libraryCount = 0;        // the cells on the sheet
    int libraryImageHeight = 0;  // the sheet's height in pixels
    int libraryScroll = 0;       // the sheet's row at the top of the view
    Bitmap sheet;
    WindowId minimiseButton = kNoWindow;
    WindowId closeButton = kNoWindow;
};

// By library number: 0 the user's, 1 the extended library.
using LibraryWindows = std::array<LibraryWindowState, 2>;

}  // namespace nv
