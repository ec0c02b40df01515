/*
 * Walks element headers laid end to end in a symbol's data, each header's elementSize giving the
 * step to the next. WalkSoundElements stops at the first header that fails; WalkElements uses it
 * and returns nullopt unless exactly count elements were found.
 */
#include "symbols/element_walk.h"

#include <algorithm>

namespace nv {

std::vector<ElementSpan> WalkSoundElements(const StateData& data, int32_t dataSize, int count) {
    std::vector<ElementSpan> elements;
    if (count <= 0 || dataSize <= 0) return elements;
    // The walk is bounded by the smaller of the claimed size and the bytes the data actually
    // holds.
    const size_t end = std::min(data.size(), size_t(dataSize));
    size_t offset = 0;
    while (elements.size() < size_t(count) && offset < end) {
        const std::optional<ElementHeader> header = ElementHeaderAt(data, offset);
        // A size below the header's size is refused; a size of zero would otherwise leave offset
        // in place forever.
        if (!header || header->elementSize < int32_t(kElementHeaderSize) ||
            size_t(header->elementSize) > end - offset) {
            break;
        }
        elements.push_back({offset, *header});
        offset += size_t(header->elementSize);
    }
    return elements;
}

std::optional<std::vector<ElementSpan>> WalkElements(const StateData& data, int32_t dataSize,
                                                     int count) {
    if (count < 0 || dataSize < 0) return std::nullopt;
    std::vector<ElementSpan> elements = WalkSoundElements(data, dataSize, count);
    if (elements.size() != size_t(count)) return std::nullopt;
    return elements;
}

}  // namespace nv
