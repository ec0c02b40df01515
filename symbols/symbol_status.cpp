#include <cmath>
#include <cstdio>

#include "symbols/symbol_registry.h"

namespace nv {

namespace {

// Decimal with a blank where a minus sign would stand, as the size part shows numbers.
std::string Signed(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string FontSizeText(float size) {
    if (std::isfinite(size) && size == std::floor(size) && std::fabs(size) < 1e9f)
        return std::to_string(int64_t(size));
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(size));
    return text;
}

}  // namespace

Point WorkAreaPosition(const SymbolRegistry& registry, int index) {
    if (index < 0 || size_t(index) >= registry.slots.size()) return {};
    const SymbolRecord& record = registry.slots[size_t(index)].record;
    const FrameMetrics metrics = registry.host.ws ? registry.host.ws->Metrics() : FrameMetrics{};
    return {record.windowLeft - metrics.frameWidth - 216,
            record.windowTop - metrics.frameHeight - metrics.captionHeight - 80};
}

std::array<std::string, 5> SymbolStatusTexts(const SymbolRegistry& registry, int index) {
    std::array<std::string, 5> parts;
    if (index < 0 || size_t(index) >= registry.slots.size()) return parts;
    const SymbolRecord& record = registry.slots[size_t(index)].record;

    parts[0] = record.symbolName;
    parts[1] = Signed(record.windowWidth) + " x" + Signed(record.windowHeight) + " ﾋﾟｸｾﾙ";
    const Point at = WorkAreaPosition(registry, index);
    const int x1 = at.x, y1 = at.y;
    const int x2 = x1 - 1 + record.windowWidth;
    const int y2 = y1 - 1 + record.windowHeight;
    parts[2] = "(" + std::to_string(x1) + " ，" + std::to_string(y1) + ")ー(" + std::to_string(x2) +
               " ，" + std::to_string(y2) + ")";
    parts[3] = record.kindName;

    const StateData& base = record.states[1].data;
    std::optional<ElementHeader> first = ElementHeaderAt(base, 0);
    std::optional<TextSpec> spec = TextSpecAt(base, 0);
    if (first && first->elementKind == kKindText && spec && record.elementCount == 1)
        parts[4] = "ﾌｫﾝﾄｻｲｽﾞ=" + FontSizeText(spec->fontSize) + "  " + spec->fontName;
    else
        parts[4] = "合成記号数=" + std::to_string(record.elementCount);
    return parts;
}

}  // namespace nv
