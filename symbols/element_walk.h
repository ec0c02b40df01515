#pragma once
// Walking the elements of a symbol's data, checked: a record read from a damaged file can claim
// any count and any sizes, and a walk that trusted them would read past the block.
#include <optional>
#include <vector>

#include "symbols/symbol_record.h"

namespace nv {

struct ElementSpan {
    size_t offset = 0;  // of the header, from the start of the data
    ElementHeader header;
};

// The first `count` elements of `data`. Every element must hold at least its header and lie
// inside both `dataSize` and the data itself; nullopt when one does not.
std::optional<std::vector<ElementSpan>> WalkElements(const StateData& data, int32_t dataSize,
                                                     int count);
// The same walk for a reader that shows what it can: the elements up to the first one that
// does not fit, at most `count` of them.
std::vector<ElementSpan> WalkSoundElements(const StateData& data, int32_t dataSize, int count);

}  // namespace nv
