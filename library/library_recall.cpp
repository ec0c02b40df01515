/*
 * Turns one library entry back into a live symbol. It first completes any leftover commit, then
 * views the index again and reads entry n, so a recall always sees a finished change. A missing or
 * damaged entry beeps and shows a message under the library's title. A restored symbol gets its
 * kind name and a newly made name.
 */
#include "library/library_recall.h"

#include <string>

#include "imageio/restore_stored_symbol.h"
#include "library/library_reading.h"

namespace nv {

std::optional<int> RecallLibrarySymbol(SymbolRegistry& registry, const LibraryFiles& files, int n) {
    RecoverLibrary(files);
    const LibraryView view = ViewLibrary(files);
    std::optional<SymbolRecord> stored = ReadLibrarySymbol(files, view, n);
    if (!stored) {
        WindowSystem& ws = *registry.host.ws;
        ws.Beep();
        ws.MessageBox(registry.host.mainWindow, std::string(LibraryTitle(files.library)),
                      kLibraryEntryDamaged);
        return std::nullopt;
    }
    const std::optional<int> index = RestoreStoredSymbol(registry, std::move(*stored));
    // Naming runs only when restoring produced a window index; a failed restore returns nullopt
    // with no message.
    if (index) {
        SetKindName(registry, *index);
        MakeSymbolName(registry, *index);
    }
    return index;
}

}  // namespace nv
