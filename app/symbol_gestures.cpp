/*
 * Bundles the App's window system, symbol store, main window, the two input boxes and the status
 * bar height with callbacks into a ComposeHost for the gesture code. Each callback captures the
 * App by reference, so a host must not outlive it. setStatusPart copies the five texts, replaces
 * one, and passes them through SetStatusTexts, so an unchanged text costs no redraw; the part
 * index must lie from 0 to 4.
 */
#include "app/symbol_gestures.h"

#include "app/polling.h"
#include "app/status_bar.h"
#include "app/symbol_popup.h"
#include "imageio/restore_stored_symbol.h"

namespace nv {

ComposeHost ComposeHostOf(App& app) {
    ComposeHost host;
    host.ws = app.ws.get();
    host.symbols = &app.symbols;
    host.mainWindow = app.windows.main;
    host.inputBoxes = {app.windows.edit1, app.windows.edit2};
    host.statusBarHeight = kStatusBarHeight;
    host.setStatusPart = [&app](int part, const std::string& text) {
        std::array<std::string, 5> texts = app.status.texts;
        texts[size_t(part)] = text;
        SetStatusTexts(app, texts);
    };
    host.inputStalled = [&app] { return InputStalled(*app.ws); };
    host.eventArrived = [&app] { return app.loop.eventRaised; };
    host.openPopupMenu = [&app](int symbol) { OpenSymbolPopupMenu(app, symbol); };
    host.restoreSymbol = [&app](SymbolRecord stored) {
        return RestoreStoredSymbol(app.symbols, std::move(stored));
    };
    return host;
}

}  // namespace nv
