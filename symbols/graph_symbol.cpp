#include "symbols/graph_symbol.h"

#include <new>

namespace nv {

namespace {

// The graph's element keeps its own size; the record counts it as its whole data.
void StoreElement(SymbolRecord& record, const StateData& element) {
    record.dataSize = int32_t(element.size());
    record.states[0].data = element;
    record.states[1].data = element;
}

}  // namespace

std::optional<int> NewGraphSymbol(SymbolRegistry& registry, Bitmap picture, StateData element,
                                  Colour fore, Colour back) {
    if (picture.Empty() || element.size() < kElementHeaderSize) return std::nullopt;
    if (!CheckIndexAvailable(registry)) return std::nullopt;

    // Everything that allocates much is done before the registry is touched, so running out of
    // memory here leaves no half-made slot behind.
    SymbolRecord record;
    try {
        record.kind = kKindGraph;
        record.elementCount = 1;
        record.states[0].textColor = fore;
        record.states[0].backColor = back;
        StoreElement(record, element);
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure(registry);
        return std::nullopt;
    }
    return AddSymbol(registry, std::move(record), std::move(picture), kSourceGraph, 0);
}

bool ReplaceGraphSymbol(SymbolRegistry& registry, int index, Bitmap picture, StateData element) {
    if (!registry.IsLive(index) || picture.Empty() || element.size() < kElementHeaderSize)
        return false;
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    StoreElement(record, element);
    // A fresh plot is shown whole, whatever stretching the old picture had.
    SymbolState& current = record.states[0];
    current.marginLeft = current.marginTop = current.marginRight = current.marginBottom = 0;
    current.windowSizeOnly = 0;
    FinishRecord(record, picture.Dimensions(), kSourceGraph, 0);
    slot.bitmap = std::move(picture);
    PaintSymbolWindow(registry, index);
    StoreWindowPlacement(registry, index);
    return true;
}

std::optional<size_t> FindGraphElement(const StateData& data) {
    size_t offset = 0;
    while (std::optional<ElementHeader> header = ElementHeaderAt(data, offset)) {
        if (header->elementSize < int32_t(kElementHeaderSize) ||
            size_t(header->elementSize) > data.size() - offset) {
            return std::nullopt;
        }
        if (header->elementKind == kKindGraph) return offset;
        offset += size_t(header->elementSize);
    }
    return std::nullopt;
}

}  // namespace nv
