#pragma once
#include "platform/bitmap.h"

namespace nv {

inline constexpr int kLibraryBackgroundWidth = 571;
inline constexpr int kLibraryBackgroundHeight = 368;

// The background of the library sheets and windows. It changes along x only, so stretching it
// over a sheet of any height paints every row alike: a sheet grown one row at a time equals
// one painted afresh at its final height.
Bitmap PaintLibraryBackground();

}  // namespace nv
