#pragma once
// Turning a picture by whole degrees, clockwise on the screen, and the arithmetic of the angle a
// symbol accumulates. The picture is always turned from the same untouched pixels, so repeated
// turns never blur it.
#include <cstdint>
#include <optional>

#include "platform/bitmap.h"
#include "platform/colour.h"

namespace nv {

// The stored angle after turning by `degrees` more: (stored + degrees rounded) mod 360, keeping
// the sign of the sum, so -359..359. A huge number is reduced mod 360 before it is rounded (1e12
// turns by 280); nullopt when `degrees` is not finite.
std::optional<int16_t> AccumulatedAngle(int16_t stored, double degrees);

// The angle a stored angle turns by: 0..359.
int TurningAngle(int16_t stored);

// `source` turned by `angle` (0..359) and cropped to the pixels that differ from `back`; a 1 x 1
// picture of `back` when none does. Quarter turns move every pixel exactly; other angles sample
// backwards over the turned area and then forwards over the source, so that thin strokes stay
// unbroken.
Bitmap TurnPicture(const Bitmap& source, int angle, Colour back);

}  // namespace nv
