#pragma once
// Finding the font size at which a text element fills its scaled place.
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "symbols/text_render.h"

namespace nv {

// At most this many steps are taken past the first one in the direction the size must go.
inline constexpr int kFitAttempts = 10;

struct FittedText {
    int fontSize = 0;  // the size kept, as rendered (8..250)
    Bitmap bitmap;     // the text rendered at that size
    int renders = 0;   // how many renderings the search took
};

// Starts at the stored size times `scaleX` (cut to an integer) and steps by 1 until the trimmed
// ink's width equals the width of `place` (its height when `place` is higher than wide): a size
// that overshoots while growing is taken back by one, one that falls short while shrinking is
// kept, and the search stops after kFitAttempts further steps. `inputs` holds the stored size.
FittedText FitTextToSize(const TextRenderInputs& inputs, float scaleX, Size place);

}  // namespace nv
