#include "compose/element_layout.h"

#include <algorithm>
#include <cmath>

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

Rect ElementRect(const ElementHeader& header, float scaleX, float scaleY) {
    const auto scaled = [](int value, float scale) {
        return int(std::lround(double(value) * double(scale)));
    };
    return {scaled(header.elementX, scaleX), scaled(header.elementY, scaleY),
            std::max(1, scaled(header.elementWidth, scaleX)),
            std::max(1, scaled(header.elementHeight, scaleY))};
}

}  // namespace nv
