#include "symbols/element_walk.h"

#include <algorithm>

namespace nv {

std::optional<std::vector<ElementSpan>> WalkElements(const StateData& data, int32_t dataSize,
                                                     int count) {
    if (count < 0 || dataSize < 0) return std::nullopt;
    const size_t end = std::min(data.size(), size_t(dataSize));
    std::vector<ElementSpan> elements;
    elements.reserve(size_t(count));
    size_t offset = 0;
    for (int i = 0; i < count; ++i) {
        if (offset >= end) return std::nullopt;
        const std::optional<ElementHeader> header = ElementHeaderAt(data, offset);
        if (!header || header->elementSize < int32_t(kElementHeaderSize) ||
            size_t(header->elementSize) > end - offset) {
            return std::nullopt;
        }
        elements.push_back({offset, *header});
        offset += size_t(header->elementSize);
    }
    return elements;
}

}  // namespace nv
