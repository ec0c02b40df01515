#include "app/exit_program.h"

#include "platform/files.h"

namespace nv {

void ExitProgram(App& app) {
    for (const std::string* file :
         {&app.files.workBitmapFile, &app.files.workOleFile, &app.files.workSymbolFile}) {
        if (!file->empty() && FileExists(*file)) DeleteFile(*file);
    }
    ReleaseAllSymbols(app.symbols);
    app.loop.running = false;
}

void FatalError(App& app, bool outOfMemory) {
    // The message is best effort: when memory ran out even the message box may fail, and the
    // clean-up must still run.
    try {
        WindowSystem& ws = *app.ws;
        if (app.windows.main != kNoWindow) {
            ws.Restore(app.windows.main);
            ws.Activate(app.windows.main);
        }
        ws.Beep();
        ws.MessageBox(app.windows.main, std::string(kFatalTitle),
                      std::string(outOfMemory ? kOutOfMemoryText : kBugText), MessageButtons::Ok,
                      MessageIcon::Error);
    } catch (...) {
    }
    app.loop.exitCode = 1;
    ExitProgram(app);
}

}  // namespace nv
