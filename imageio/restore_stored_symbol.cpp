#include "imageio/restore_stored_symbol.h"

#include <new>

#include "compose/rebuild_at_scale.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// The current state as it is after reading: the base state, its own copy of the element data;
// a composite's block holds the data twice and then the state itself.
void StartCurrentState(SymbolRecord& record) {
    CopyStateKeepingHeap(record, 1, 0);
    StateData& current = record.states[0].data;
    current = record.states[1].data;
    if (record.elementCount > 1) current.insert(current.end(), current.begin(), current.end());
}

}  // namespace

std::optional<int> RestoreStoredSymbol(SymbolRegistry& registry, SymbolRecord stored) {
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    const int index = registry.nextSymbolIndex;
    const RegistryMark before = MarkRegistry(registry);
    try {
        stored.windowLeft = kNewSymbolX;
        stored.windowTop = kNewSymbolY;
        StartCurrentState(stored);
        registry.Slot(index).record = std::move(stored);
        registry.curSym = index;
        if (!CreateSymbolWindow(registry, index)) return std::nullopt;
        // The base state's elements and sizes are all a StoredSymbol has of the picture.
        if (!RedrawSymbol(registry, index).rebuilt) {
            AbandonSymbol(registry, before);
            return std::nullopt;
        }
        SymbolSlot& slot = registry.Slot(index);
        if (slot.record.elementCount > 1) KeepCompositeStateCopy(slot.record);
        if (registry.host.ws && slot.window != kNoWindow) registry.host.ws->Show(slot.window);
        StoreWindowPlacement(registry, index);
        ++registry.nextSymbolIndex;
        return index;
    } catch (const std::bad_alloc&) {
        AbandonSymbol(registry, before);
        ReportAllocationFailure(registry);
        return std::nullopt;
    }
}

}  // namespace nv
