/*
 * Backs the save-as and overwrite commands. Both refuse a path without one of the six writable
 * extensions, then SaveTo writes through SaveSymbolPicture, reports any error, and puts the full
 * path or only the file name on the clipboard. Save-as asks for the path through AskSavePath and,
 * after a successful save, records it in a file-name slot. Overwrite reads its path back from that
 * slot.
 */
#include "imageio/save_commands.h"

#include "imageio/image_dialog_filters.h"
#include "imageio/save_symbol.h"
#include "symbols/saved_file_names.h"

namespace nv {

namespace {

void Complain(SymbolRegistry& registry, std::string_view title, const std::string& text) {
    WindowSystem& ws = *registry.host.ws;
    ws.Beep();
    // Uses MessageBox's default buttons and icon, unlike the open path's Complain.
    ws.MessageBox(registry.host.mainWindow, std::string(title), text);
}

bool HasImageExtension(const std::string& path) {
    // Any case is accepted, so "a.Png" passes while "a.TGA" is refused.
    return ImageFormatForExtension(SplitSavePath(path).extension).has_value();
}

void RefuseExtension(SymbolRegistry& registry) {
    Complain(registry, kNoExtensionTitle, std::string(kNoExtensionText));
}

// Saves and leaves the path on the clipboard; false, after saying why, when it failed.
bool SaveTo(SymbolRegistry& registry, int symbol, const Bitmap& picture, const std::string& path,
            const SaveChoices& choices) {
    WindowSystem& ws = *registry.host.ws;
    // Busy is cleared before any failure message is shown.
    ws.SetBusy(true);
    const SaveOutcome saved = SaveSymbolPicture(registry.Record(symbol), picture, path);
    ws.SetBusy(false);
    if (saved.error != SaveError::None) {
        std::string text(SaveErrorText(saved.error));
        // The reader's or writer's reason goes on its own line under the error text.
        if (!saved.reason.empty()) text += "\n" + saved.reason;
        Complain(registry, kFileFailureTitle, text);
        return false;
    }
    // On Linux "\" is a character of a name like any other, so the path goes as it is.
    const SavePathParts parts = SplitSavePath(path);
    // For example, "/home/u/pic.png" gives "pic.png" when copyFileNameOnly is set.
    ws.SetClipboardText(choices.copyFileNameOnly ? parts.baseName + parts.extension : path);
    return true;
}

}  // namespace

const std::vector<std::string>& SaveDialogFilters() {
    // Built once, on the first call, and shared by every later dialog.
    static const std::vector<std::string> filters(kImageKindFilters.begin(),
                                                  kImageKindFilters.end());
    return filters;
}

std::optional<std::string> AskSavePath(WindowSystem& ws, std::string& savePath) {
    std::optional<std::string> answer =
        ws.SaveFileDialog(std::string(kSaveDialogTitle), SaveDialogFilters(), savePath);
    // savePath is updated before the extension check, so a refused path still becomes the next
    // start.
    if (answer) savePath = *answer;
    return answer;
}

void SaveSymbolAs(SymbolRegistry& registry, int symbol, const Bitmap& picture,
                  const SaveChoices& choices) {
    const std::optional<std::string> path = AskSavePath(*registry.host.ws, choices.savePath);
    if (!path) return;
    if (!HasImageExtension(*path)) return RefuseExtension(registry);
    if (!SaveTo(registry, symbol, picture, *path, choices)) return;
    // The remembered file changes only after a successful save; a refused or failed save keeps the
    // old one.
    registry.Record(symbol).fileNameIndex = uint8_t(RecordFilePath(registry, *path));
}

void SaveSymbolOverwrite(SymbolRegistry& registry, int symbol, const Bitmap& picture,
                         const SaveChoices& choices) {
    const std::string path = FilePathInSlot(registry, registry.Record(symbol).fileNameIndex);
    // An empty slot path returns silently, without a beep or message.
    if (path.empty()) return;
    if (!HasImageExtension(path)) return RefuseExtension(registry);
    SaveTo(registry, symbol, picture, path, choices);
}

}  // namespace nv
