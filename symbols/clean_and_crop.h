#pragma once
// Turning any picture into the picture of an image symbol: the background is found and cleaned
// to one colour, and the picture is cropped to what is not background. Opened files, screen
// captures, pastes and composites that must be flattened all go through it.
#include <optional>

#include "platform/bitmap.h"
#include "platform/colour.h"

namespace nv {

struct CleanedPicture {
    Bitmap picture;   // cropped to the foreground; everything else exactly `back`
    Colour back = 0;  // the background colour: the symbol's back colour
    Colour dark = 0;  // the darkest colour: the symbol's text colour
};

// Brightness as the cleaning measures it: round(0.3 R + 0.59 G + 0.11 B).
int Luminance(Colour c);

// nullopt when no pixel stands out from the background. `fromMainWindow`: the picture was
// captured from the main window, whose two greys of the work area count as white.
std::optional<CleanedPicture> CleanAndCrop(const Bitmap& source, bool fromMainWindow = false);

}  // namespace nv
