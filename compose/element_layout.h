#pragma once
// Placing the elements of a symbol at a scale.
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "symbols/element_walk.h"
#include "symbols/symbol_record.h"

namespace nv {

// The element's place at the given scale, relative to the symbol bitmap's origin: position and
// size rounded (halves away from zero), each side at least 1.
Rect ElementRect(const ElementHeader& header, float scaleX, float scaleY);

}  // namespace nv
