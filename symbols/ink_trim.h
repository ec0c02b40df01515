#pragma once
#include <optional>

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace nv {

// The smallest rectangle holding every pixel that differs from `back`; nullopt when there is
// none. Each edge stops at its first ink pixel, so a small glyph on a large canvas costs little.
std::optional<Rect> InkBounds(const Bitmap& picture, Colour back);

}  // namespace nv
