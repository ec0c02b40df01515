#include "app/exit_program.h"

#include "platform/files.h"

namespace nv {

void DeleteScratchFiles(const WorkFiles& files) {
    for (const std::string* file :
         {&files.workBitmapFile, &files.workOleFile, &files.workSymbolFile}) {
        if (!file->empty() && FileExists(*file)) DeleteFile(*file);
    }
}

void ExitProgram(App& app) {
    DeleteScratchFiles(app.files);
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
