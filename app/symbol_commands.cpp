/*
 * Maps each popup menu item name of a symbol window to the function that carries it out. Most
 * actions are one-line adapters that pass app.symbols or the App to the palette, save, clipboard,
 * library and page modules. The save, copy and print actions use app.popup.commandPicture, which
 * OpenSymbolPopupMenu prepares just before the command runs. RunSymbolCommand scans kCommands in
 * order and acts on the first entry whose item matches.
 */
#include "app/symbol_commands.h"

#include "app/correct_elements.h"
#include "app/library_commands.h"
#include "app/properties_page.h"
#include "app/revert_state.h"
#include "app/value_pages.h"
#include "compose/rotate_symbol.h"
#include "imageio/clipboard_copy.h"
#include "imageio/open_image.h"
#include "imageio/save_commands.h"
#include "palettes/colour_commands.h"
#include "palettes/font_command.h"
#include "palettes/popup_items.h"
#include "palettes/symbol_flag_commands.h"

namespace nv {

namespace {

using namespace popup_item;

// A line ends at a carriage return or a line feed, whichever the program that copied it used.
std::string_view FirstLine(std::string_view text) {
    // find_first_of gives npos when there is no line end, and substr then keeps the whole text.
    // Text that starts with a line end gives an empty line.
    return text.substr(0, text.find_first_of("\r\n"));
}

// Flips the option that both save commands pass along with the save path and that the popup menu
// is built with; the symbol argument is unused.
void ToggleCopyFileNameOnly(App& app, int) {
    app.popup.copyFileNameOnly = !app.popup.copyFileNameOnly;
}

// The two stretch items differ only in the mode number they pass.
void KeepAspect(App& app, int symbol) { SetStretchMode(app.symbols, symbol, 0); }
void AnySize(App& app, int symbol) { SetStretchMode(app.symbols, symbol, 1); }
void ProgramLineWidth(App& app, int symbol) { SetProgramLineWidth(app.symbols, symbol); }
void Antialias(App& app, int symbol) { ToggleAntialias(app.symbols, symbol); }
void WindowSizeOnly(App& app, int symbol) { ToggleWindowSizeOnly(app.symbols, symbol); }
void Bold(App& app, int symbol) { ToggleBold(app.symbols, symbol); }

// Both save commands write the prepared command picture, together with the remembered save path
// and the file-name-only option.
void SaveAs(App& app, int symbol) {
    SaveSymbolAs(app.symbols, symbol, app.popup.commandPicture,
                 {app.popup.savePath, app.popup.copyFileNameOnly});
}

void SaveOverwrite(App& app, int symbol) {
    SaveSymbolOverwrite(app.symbols, symbol, app.popup.commandPicture,
                        {app.popup.savePath, app.popup.copyFileNameOnly});
}

void Copy(App& app, int symbol) {
    CopySymbolToClipboard(*app.ws, app.symbols.Record(symbol), app.popup.commandPicture);
}

// Clipboard text becomes a new text symbol of its first line, as if typed into the input box; a
// picture becomes a new image symbol. The symbol under the pointer stays as it was.
void Paste(App& app, int) {
    // Uses the clipboard kind probed when the menu opened. If the clipboard no longer yields that
    // kind, nothing is made.
    if (app.popup.pasteKind == ClipboardKind::Text) {
        if (const std::optional<std::string> text = app.ws->ClipboardText())
            NewTextSymbol(app.symbols, FirstLine(*text));
    } else if (app.popup.pasteKind == ClipboardKind::Image) {
        if (const std::optional<Bitmap> picture = app.ws->ClipboardImage())
            BuildSymbolFromPicture(app.symbols, *picture, kSourceCapture);
    }
}

void TextColour(App& app, int symbol) { ChooseTextColour(app.symbols, symbol); }
void BackColour(App& app, int symbol) { ChooseBackColour(app.symbols, symbol); }

void Font(App& app, int symbol) { ChooseSymbolFont(app.symbols, symbol); }

// The picture the command prepared, as it shows in the window.
void Print(App& app, int symbol) {
    // The print job is titled with the symbol's name followed by a fixed suffix.
    app.ws->PrintPicture(app.popup.commandPicture,
                         app.symbols.Record(symbol).symbolName + " の印刷");
}

void Delete(App& app, int symbol) { DeleteSymbolWindow(app.symbols, symbol); }

void OpenGraphWindow(App& app, int symbol) {
    graph::OpenGraphWindow(app.graph, app.symbols, symbol);
}

void CorrectPositions(App& app, int symbol) {
    CorrectElements(app, symbol, CorrectionKind::Positions);
}
void CorrectSizes(App& app, int symbol) { CorrectElements(app, symbol, CorrectionKind::Sizes); }
void RegisterInUserLibrary(App& app, int symbol) { RegisterInLibrary(app, symbol); }

void RotationPage(App& app, int symbol) { OpenValuePage(app, ValuePage::Rotation, symbol); }
// Undoing the rotation also forgets this symbol on the rotation page, and closes that page if it
// is on view.
void RevertToUnturned(App& app, int symbol) {
    RevertRotation(app.symbols, symbol);
    ForgetValuePageSymbol(app, ValuePage::Rotation, symbol);
}
void LineWidthPage(App& app, int symbol) { OpenValuePage(app, ValuePage::LineWidth, symbol); }
void PositionPage(App& app, int symbol) { OpenValuePage(app, ValuePage::Position, symbol); }

// RevertToFirstState already has the action signature, so it is listed directly. The entries with
// a null action still match their items and end the search, so no later entry can answer them.
constexpr SymbolCommand kCommands[] = {
    {kSaveOverwrite, SaveOverwrite},
    {kSaveAs, SaveAs},
    {kCopyFileNameOnly, ToggleCopyFileNameOnly},
    {kRevertToFirst, RevertToFirstState},
    {kCopy, Copy},
    {kPaste, Paste},
    {kDeleteWindow, Delete},
    {kBold, Bold},
    {kEditExternally, nullptr},
    {kTextColour, TextColour},
    {kBackColour, BackColour},
    {kFont, Font},
    {kCorrectionHeading, nullptr},
    {kCorrectPositions, CorrectPositions},
    {kCorrectSizes, CorrectSizes},
    {kPlaceAt, PositionPage},
    {kRegisterInLibrary, RegisterInUserLibrary},
    {kOpenGraphWindow, OpenGraphWindow},
    {kKeepAspect, KeepAspect},
    {kAnySize, AnySize},
    {kProgramLineWidth, ProgramLineWidth},
    {kGivenLineWidth, LineWidthPage},
    {kAntialias, Antialias},
    {kWindowSizeOnly, WindowSizeOnly},
    {kRotate, RotationPage},
    {kRevertRotation, RevertToUnturned},
    {kThinning, nullptr},
    {kPrint, Print},
    {kProperties, ShowProperties},
};

}  // namespace

std::span<const SymbolCommand> SymbolCommands() { return kCommands; }

// A linear search over the table; the first matching entry ends the search whether or not it has
// an action.
void RunSymbolCommand(App& app, std::string_view item, int symbol) {
    for (const SymbolCommand& command : SymbolCommands()) {
        if (command.item != item) continue;
        if (command.action) command.action(app, symbol);
        return;
    }
}

}  // namespace nv
