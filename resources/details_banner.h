#pragma once
#include "platform/bitmap.h"

namespace nv {

inline constexpr int kDetailsBannerHeight = 34;

// The band across the top of the element details window: a row of notation marks on the title
// band's grey, as wide as asked.
Bitmap PaintDetailsBanner(int width);

}  // namespace nv
