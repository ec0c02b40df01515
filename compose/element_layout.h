#pragma once
// Walking the elements of a symbol's data and placing them at a scale.
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "symbols/symbol_record.h"

namespace nv {

struct ElementSpan {
    size_t offset = 0;  // of the header, from the start of the data
    ElementHeader header;
};

// The first `count` elements of `data`. Every element must hold at least its header and lie
// inside both `dataSize` and the data itself: a record read from a damaged file can claim
// anything, and a walk that trusted it would read past the block. nullopt when one does not.
std::optional<std::vector<ElementSpan>> WalkElements(const StateData& data, int32_t dataSize,
                                                     int count);

// The element's place at the given scale, relative to the symbol bitmap's origin: position and
// size rounded (halves away from zero), each side at least 1.
Rect ElementRect(const ElementHeader& header, float scaleX, float scaleY);

}  // namespace nv
