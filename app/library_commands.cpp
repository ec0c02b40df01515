/*
 * Wraps library registration and deletion. The file work runs under a busy pointer whose scope
 * closes before any message. Report turns the result into either a count update for the user's
 * library, or a beep and a message box titled with the library. Registration then refreshes the
 * open library window, while deletion leaves that to its caller.
 */
#include "app/library_commands.h"

#include <string>

#include "app/library_window.h"
#include "app/menu_bar.h"
#include "library/library_changes.h"
#include "library/library_files.h"
#include "platform/busy_pointer.h"

namespace nv {

namespace {

// The menu bar shows whether the user's library holds anything.
void NoteUserLibraryCount(App& app, int count) {
    // The menu face changes only when the count crosses between empty and not empty: 0 to 1
    // switches it, 3 to 4 does not.
    const bool wasEmpty = app.userLibraryCount == 0;
    app.userLibraryCount = count;
    if (wasEmpty != (count == 0))
        ShowMenuFace(app, count > 0 ? MenuFace::UserSymbolsPresent : MenuFace::UserSymbolsEmpty);
}

bool Report(App& app, int library, const LibraryChangeResult& result) {
    if (result.done) {
        if (library == kUserLibrary) NoteUserLibraryCount(app, result.count);
        return true;
    }
    app.ws->Beep();
    app.ws->MessageBox(app.windows.main, std::string(LibraryTitle(library)), result.message);
    return false;
}

}  // namespace

void RegisterInLibrary(App& app, int symbol, int library) {
    if (!app.symbols.IsLive(symbol)) return;
    LibraryChangeResult result;
    {
        BusyPointer busy(*app.ws);
        result = RegisterSymbol(LibraryFilesIn(app.files.workFolder, library),
                                app.symbols.Record(symbol), app.symbols.Slot(symbol).bitmap);
    }
    if (Report(app, library, result)) LibraryChanged(app, library);
}

// Unlike RegisterInLibrary, no live-symbol check applies; a refusal gives false after the message.
bool DeleteFromLibrary(App& app, int library, int entry) {
    LibraryChangeResult result;
    {
        BusyPointer busy(*app.ws);
        result = DeleteLibraryEntry(LibraryFilesIn(app.files.workFolder, library), entry);
    }
    return Report(app, library, result);
}

}  // namespace nv
