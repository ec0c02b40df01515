#include "app/menu_actions.h"

#include <string>
#include <vector>

#include "app/library_window.h"
#include "app/text_page.h"
#include "platform/files.h"

namespace nv {

namespace {

void StartCharacterEditor(App& app) {
    // The desktop's character maps stand in for the private-character editor.
    for (const char* program : {"gucharmap", "kcharselect"}) {
        if (StartProgram(program, {})) return;
    }
    app.ws->Beep();
    app.ws->MessageBox(app.windows.main, std::string(kCharacterEditorTitle),
                       std::string(kNoCharacterEditorText), MessageButtons::Ok,
                       MessageIcon::Information);
}

void OpenHelp(App& app) {
    // The working folder first; a help file shipped with the program sits next to it or under
    // the install prefix.
    const std::string name(kHelpFile);
    for (const std::string& folder :
         {app.files.workFolder, ExecutableFolder(), ExecutableFolder() + "../share/notavista/"}) {
        if (FileExists(folder + name)) {
            if (ShellOpen(folder + name)) return;
            app.ws->Beep();
            app.ws->MessageBox(app.windows.main, std::string(kHelpTitle),
                               std::string(kNoHelpViewerText), MessageButtons::Ok,
                               MessageIcon::Information);
            return;
        }
    }
}

void DeleteAll(App& app) {
    if (SymbolWindowCount(app.symbols) == 0) return;
    const int answer = app.ws->MessageBox(app.windows.main, std::string(kConfirmTitle),
                                          std::string(kDeleteAllQuestion), MessageButtons::YesNo,
                                          MessageIcon::Question);
    if (answer == kAnswerYes) DeleteAllSymbolWindows(app.symbols);
}

}  // namespace

void MakeSymbolFromInputBox(App& app) {
    NewTextSymbol(app.symbols, app.ws->Text(app.windows.edit1));
}

void OpenGraphWindowForNewGraph(App& app) { graph::OpenGraphWindow(app.graph, app.symbols); }

void CloseGraphWindow(App& app) { graph::CloseGraphWindow(app.graph, *app.ws); }

void RunMenuItem(App& app, int item) {
    switch (item) {
        case 0:
            ShowOperationSummary(app);
            break;
        case 1:
            // The dialog's own events must not run again as the loop's.
            app.loop.eventCode = event::kNone;
            OpenImageFile(app.symbols, app.imageOpen);
            break;
        case 6:
            StartCharacterEditor(app);
            break;
        case 7:
            OpenLibraryWindow(app, kUserLibrary);
            break;
        case 8:
            OpenLibraryWindow(app, kExtendedLibrary);
            break;
        case 9:
            OpenGraphWindowForNewGraph(app);
            break;
        case 10:
            DeleteAll(app);
            break;
        case 11:
            OpenHelp(app);
            break;
        case 12:
            MakeSymbolFromInputBox(app);
            app.ws->ClearSelection(app.windows.edit1);
            app.ws->SetFocus(app.windows.edit1);
            break;
        default:
            // The palettes, the symbol table and the libraries come with
            // their own windows; until then these items only show their highlight.
            break;
    }
}

}  // namespace nv
