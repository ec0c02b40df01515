/*
 * Maps the paths of saved files to the one-byte slot numbers that records store. Slots are handed
 * out in order up to 255. After that, a path reuses its own slot or takes the lowest slot that no
 * live symbol refers to, found by scanning the registry.
 */
#include "symbols/saved_file_names.h"

#include <vector>

#include "symbols/symbol_registry.h"

namespace nv {

namespace {

std::vector<bool> SlotsInUse(const SymbolRegistry& registry) {
    std::vector<bool> used(kLastFileNameSlot + 1, false);
    for (const SymbolSlot& slot : registry.slots)
        if (slot.live) used[slot.record.fileNameIndex] = true;
    return used;
}

}  // namespace

int RecordFilePath(SymbolRegistry& registry, const std::string& path) {
    SavedFileNames& names = registry.savedFileNames;
    if (names.nextSlot <= kLastFileNameSlot) {
        // Grows paths one slot at a time, so after the increment paths.size() equals nextSlot.
        names.paths.resize(size_t(names.nextSlot) + 1);
        names.paths[size_t(names.nextSlot)] = path;
        return names.nextSlot++;
    }
    for (int slot = 1; slot <= kLastFileNameSlot; ++slot)
        if (names.paths[size_t(slot)] == path) return slot;
    const std::vector<bool> used = SlotsInUse(registry);
    for (int slot = 1; slot <= kLastFileNameSlot; ++slot) {
        if (used[size_t(slot)]) continue;
        names.paths[size_t(slot)] = path;
        return slot;
    }
    return 0;
}

const std::string& FilePathInSlot(const SymbolRegistry& registry, int slot) {
    static const std::string kNone;
    const SavedFileNames& names = registry.savedFileNames;
    // Slots at or beyond paths.size() were never taken, so they answer the shared empty string.
    if (slot <= 0 || size_t(slot) >= names.paths.size()) return kNone;
    return names.paths[size_t(slot)];
}

}  // namespace nv
