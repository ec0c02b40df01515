#pragma once
// The pixel rules of a colour change, over a bitmap and over the image elements of a state.
// A text-colour change paints every pixel that is not the background in the new ink; a
// background change swaps the background and keeps every other pixel as it was, anti-aliased
// edges included.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "symbols/symbol_record.h"

namespace nv {

enum class RecolourMode : uint8_t { Text = 0, Back = 1 };

struct Recolouring {
    RecolourMode mode = RecolourMode::Text;
    Colour oldBack = 0xFFFFFF;  // the background the pixels carry now
    Colour newBack = 0xFFFFFF;
    Colour ink = 0x000000;  // the new text colour
};

// Every pixel of `bitmap` by the rule: the old background becomes the new one; any other pixel
// keeps its colour (Back) or takes the ink (Text). Unreadable pixels become background.
void RecolourBitmap(Bitmap& bitmap, const Recolouring& how);

// The same rule over the pixels of every image element among the first `count` elements of
// `data`. An element whose sizes do not fit it is left alone; the walk stops at the first
// element that does not fit the data.
void RecolourImageElements(StateData& data, int32_t dataSize, int count, const Recolouring& how);

}  // namespace nv
