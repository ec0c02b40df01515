#pragma once
// Softening the edges of a line drawing: every background pixel beside the ink takes the mean
// colour of its 3 x 3 neighbourhood.
#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace nv {

// Works on the rectangle `box` of `canvas`. The neighbourhoods are read from the pixels as they
// were before the pass, so the result does not depend on the order of the pixels; a
// neighbourhood reaching past `box` counts the pixels beyond it as background. Only background
// pixels inside `box` that touch ink to the left, right, top or bottom change.
void AntialiasEdges(Bitmap& canvas, Rect box, Colour back);

}  // namespace nv
