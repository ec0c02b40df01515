#include "imageio/restore_stored_symbol.h"

#include "compose/rebuild_at_scale.h"
#include "compose/rotate_symbol.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// The current state as it is after reading: the base state, its own copy of the element data;
// a composite's block holds the data twice and then the state itself.
void StartCurrentState(SymbolRecord& record) {
    CopyStateKeepingHeap(record, 1, 0);
    const StateData& base = record.states[1].data;
    StateData& current = record.states[0].data;
    current = base;
    if (record.elementCount > 1) current.insert(current.end(), base.begin(), base.end());
}

}  // namespace

std::optional<int> RestoreStoredSymbol(SymbolRegistry& registry, SymbolRecord stored) {
    // The file-name slot a stored symbol names belonged to the run that wrote it.
    stored.fileNameIndex = 0;
    StartCurrentState(stored);
    return MakeSymbol(registry, std::move(stored), [&registry](int index) {
        // The base state's elements and sizes are all a StoredSymbol has of the picture.
        if (!RedrawSymbol(registry, index).rebuilt) return false;
        // A turned symbol is shown as it was saved: its snapshot at its angle, not upright.
        DrawTurnedSnapshot(registry, index);
        SymbolSlot& slot = registry.Slot(index);
        if (slot.record.elementCount > 1) KeepCompositeStateCopy(slot.record);
        if (slot.window != kNoWindow) registry.host.ws->Show(slot.window);
        StoreWindowPlacement(registry, index);
        ++registry.nextSymbolIndex;
        return true;
    });
}

}  // namespace nv
