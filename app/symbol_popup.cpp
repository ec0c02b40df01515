/*
 * Opens a symbol window's popup menu and runs the chosen command. Before the menu is built, the
 * symbol becomes curSym and the clipboard kind is probed and kept in app.popup, so that Paste
 * later acts on the same kind the menu offered.
 */
#include "app/symbol_popup.h"

#include "app/symbol_commands.h"
#include "imageio/command_picture.h"
#include "palettes/symbol_popup_menu.h"

namespace nv {

void OpenSymbolPopupMenu(App& app, int symbol) {
    WindowSystem& ws = *app.ws;
    if (symbol == 0 || !app.symbols.IsLive(symbol)) return;
    app.symbols.curSym = symbol;
    app.popup.pasteKind = ws.ProbeClipboard();
    const std::vector<MenuEntry> menu = SymbolPopupMenu(
        app.symbols.Record(symbol), app.popup.pasteKind, app.popup.copyFileNameOnly);
    const std::optional<std::string> choice = ws.PopupMenu(ws.CursorPos(), menu);
    // The symbol is checked again after the menu closes, since it may have stopped being live
    // while the menu was open.
    if (!choice || !app.symbols.IsLive(symbol)) return;

    const SymbolSlot& slot = app.symbols.Slot(symbol);
    app.popup.commandPicture =
        PrepareCommandPicture(slot.record, slot.bitmap, app.files.workBitmapFile).picture;
    RunSymbolCommand(app, *choice, symbol);
}

}  // namespace nv
