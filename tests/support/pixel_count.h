#pragma once
// Counting pixels of a picture, the measure most picture tests assert on. A rectangle may reach
// past the picture: a pixel there reads as unreadable (0xFFFFFFFF), which is no colour and counts
// as ink.
#include "platform/bitmap.h"

namespace nv::test {

// Pixels equal to `colour`, in the whole picture or in `area` of it.
int CountPixels(const Bitmap& picture, Colour colour);
int CountPixels(const Bitmap& picture, Rect area, Colour colour);

// Pixels that differ from `background`, in the whole picture or in `area` of it.
int CountInk(const Bitmap& picture, Colour background);
int CountInk(const Bitmap& picture, Rect area, Colour background);

}  // namespace nv::test
