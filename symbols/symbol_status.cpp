/*
 * Turns a symbol's stored record into the status-bar texts: its name, pixel size, corner
 * coordinates in the work area, kind name, and either its font or its element count. Positions
 * come from the placement that StoreWindowPlacement saved.
 */
#include "symbols/status_numbers.h"
#include "symbols/symbol_registry.h"

namespace nv {

Point WorkAreaPosition(const SymbolRegistry& registry, int index) {
    if (index < 0 || size_t(index) >= registry.slots.size()) return {};
    const SymbolRecord& record = registry.slots[size_t(index)].record;
    const FrameMetrics metrics = registry.host.ws ? registry.host.ws->Metrics() : FrameMetrics{};
    // Example: windowLeft 300 with frameWidth 4 gives x = 300 - 4 - 216 = 80.
    return {record.windowLeft - metrics.frameWidth - 216,
            record.windowTop - metrics.frameHeight - metrics.captionHeight - 80};
}

std::array<std::string, 5> SymbolStatusTexts(const SymbolRegistry& registry, int index) {
    std::array<std::string, 5> parts;
    if (index < 0 || size_t(index) >= registry.slots.size()) return parts;
    const SymbolRecord& record = registry.slots[size_t(index)].record;

    parts[0] = record.symbolName;
    parts[1] = PixelSizeText(record.windowWidth, record.windowHeight);
    const Point at = WorkAreaPosition(registry, index);
    const int x1 = at.x, y1 = at.y;
    // The corners are inclusive: x1 80 with width 50 gives x2 129.
    const int x2 = x1 - 1 + record.windowWidth;
    const int y2 = y1 - 1 + record.windowHeight;
    parts[2] = CornerText(x1, y1) + "ー" + CornerText(x2, y2);
    parts[3] = record.kindName;

    const StateData& base = record.states[1].data;
    std::optional<ElementHeader> first = ElementHeaderAt(base, 0);
    std::optional<TextSpec> spec = TextSpecAt(base, 0);
    // Font details only for a single text element with a readable TextSpec; anything else shows
    // the element count.
    if (first && first->elementKind == kKindText && spec && record.elementCount == 1)
        parts[4] = "ﾌｫﾝﾄｻｲｽﾞ=" + FontSizeText(spec->fontSize) + "  " + spec->fontName;
    else
        parts[4] = "合成記号数=" + std::to_string(record.elementCount);
    return parts;
}

}  // namespace nv
