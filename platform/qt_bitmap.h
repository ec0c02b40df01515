#pragma once
#include <QColor>
#include <QImage>
#include <optional>

#include "platform/bitmap.h"

namespace nv {

// A QImage looking at the bitmap's own memory (no copy); valid while the bitmap is unchanged.
QImage ImageView(const Bitmap& bitmap);
// A copy of `image` as a bitmap, transparent parts laid on white; nullopt when it is empty or
// too large to hold.
std::optional<Bitmap> BitmapFromImage(const QImage& image);
QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

}  // namespace nv
