#pragma once
#include "platform/bitmap.h"

namespace nv {

inline constexpr Colour kPanelColour = 0xD8E9EC;
inline constexpr int kPanelWidth = 216;
inline constexpr int kPagePictureWidth = 168;

// The explanation panel's background: a 216-pixel-wide strip stretched over the panel's height.
Bitmap PaintPanelBackground();
// The operation-summary picture (EXPLA00) shown by the first menu item: 168 pixels wide.
Bitmap PaintOperationSummary();

}  // namespace nv
