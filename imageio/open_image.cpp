/*
 * Turns a picture file into a new symbol. OpenImageFile asks for a path and hands it to
 * LoadImageAsSymbol. That function first checks that an index is free, then tries the side file,
 * and otherwise checks the extension and the loader before BuildSymbolFromFile decodes, cleans and
 * crops the picture. Decode and format failures are reported through Complain, which beeps before
 * the message box. The symbol made is named after the file and remembers its path in a file-name
 * slot.
 */
#include "imageio/open_image.h"

#include <vector>

#include "imageio/image_formats.h"
#include "imageio/restore_stored_symbol.h"
#include "imageio/save_symbol.h"
#include "imageio/side_file.h"
#include "platform/busy_pointer.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "symbols/clean_and_crop.h"
#include "symbols/image_symbol.h"

namespace nv {

namespace {

void Complain(SymbolRegistry& registry, std::string_view title, std::string_view text,
              MessageIcon icon) {
    WindowSystem& ws = *registry.host.ws;
    ws.Beep();
    ws.MessageBox(registry.host.mainWindow, std::string(title), std::string(text),
                  MessageButtons::Ok, icon);
}

// The main window stays in front of everything while the message about it is shown.
void ComplainInFront(SymbolRegistry& registry, std::string_view title, std::string_view text) {
    WindowSystem& ws = *registry.host.ws;
    const WindowId main = registry.host.mainWindow;
    // SetTopmost is only called for a real window, and topmost is turned off again once the modal
    // message returns.
    if (main != kNoWindow) ws.SetTopmost(main, true);
    Complain(registry, title, text, MessageIcon::None);
    if (main != kNoWindow) ws.SetTopmost(main, false);
}

void NameAfterFile(SymbolRegistry& registry, int index, const std::string& path) {
    const SavePathParts parts = SplitSavePath(path);
    // The name is the base name plus the extension as typed, so "/a/photo.png" gives "photo.png",
    // fitted to kSymbolNameField.
    registry.Record(index).symbolName =
        FromCp932(FitToField(parts.baseName + parts.extension, kSymbolNameField));
}

// A symbol opened from a file remembers it, for 上書き保存.
void RememberFile(SymbolRegistry& registry, int index, const std::string& path) {
    // SaveSymbolOverwrite later reads this slot back through FilePathInSlot to find the file to
    // overwrite.
    registry.Record(index).fileNameIndex = uint8_t(RecordFilePath(registry, path));
}

// The side file's symbol, or nullopt when there is none or it cannot be restored.
std::optional<int> RestoreSideFile(SymbolRegistry& registry, const std::string& path) {
    const std::string sidePath = SideFilePath(path);
    // A missing side file returns at once, before the busy pointer appears.
    if (!FileExists(sidePath)) return std::nullopt;
    BusyPointer busy(*registry.host.ws);
    StoredSymbolRead read = ReadSideFile(sidePath);
    // read.error is dropped here, so the caller falls through to decoding the picture itself.
    if (!read.symbol) return std::nullopt;
    return RestoreStoredSymbol(registry, std::move(*read.symbol));
}

}  // namespace

std::optional<int> OpenImageFile(SymbolRegistry& registry, ImageOpenState& state) {
    // The "all files" filter goes after the four image kinds; the save dialog's list has no such
    // entry.
    std::vector<std::string> filters(kImageKindFilters.begin(), kImageKindFilters.end());
    filters.emplace_back(kAllFilesFilter);
    const std::optional<std::string> path =
        registry.host.ws->OpenFileDialog(std::string(kOpenDialogTitle), filters, state.openPattern);
    // On cancel openPattern stays as it was.
    if (!path) return std::nullopt;
    return LoadImageAsSymbol(registry, state, *path);
}

std::optional<int> LoadImageAsSymbol(SymbolRegistry& registry, ImageOpenState& state,
                                     const std::string& path) {
    // Without an index left no symbol can come of the file, whichever way it is read.
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    // A damaged side file is passed over: the picture beside it opens as if it were alone.
    if (const std::optional<int> restored = RestoreSideFile(registry, path)) {
        // A restored symbol is named and remembered like a decoded one, but openPattern is not
        // updated on this path.
        NameAfterFile(registry, *restored, path);
        RememberFile(registry, *restored, path);
        return restored;
    }
    const std::optional<ImageFileKind> kind = DetectImageFormat(SplitSavePath(path).extension);
    if (!kind) {
        Complain(registry, kFormatMismatchTitle, kFormatMismatchText, MessageIcon::None);
        if (registry.host.mainWindow != kNoWindow)
            registry.host.ws->SetTopmost(registry.host.mainWindow, false);
        return std::nullopt;
    }
    // The extension is known but its reader is missing. For example, "x.mag" maps to slot 5, which
    // has no reader, so the "loader needed" message is shown with the main window in front.
    if (!LoaderPresent(kind->slot)) {
        ComplainInFront(registry, kLoaderNeededTitle, kLoaderNeededText);
        return std::nullopt;
    }
    // openPattern is set before decoding, so a picture that then fails to decode still becomes the
    // next dialog's start.
    state.openPattern = path;
    const std::optional<int> index = BuildSymbolFromFile(registry, path, kSourceImageFile);
    if (index) RememberFile(registry, *index, path);
    return index;
}

std::optional<int> BuildSymbolFromFile(SymbolRegistry& registry, const std::string& path,
                                       uint8_t sourceKind, bool fromMainWindow) {
    std::optional<CleanedPicture> cleaned;
    // This default text is replaced only when the reader reports a non-empty reason.
    std::string failure = kPictureDataFailure;
    {
        // The busy pointer is scoped to this block so it is gone before any message box appears.
        BusyPointer busy(*registry.host.ws);
        const std::optional<ImageFileKind> kind = DetectImageFormat(SplitSavePath(path).extension);
        // The kind is looked up again because callers other than LoadImageAsSymbol reach this
        // function directly. An unknown extension, or a slot with no reader, leaves cleaned empty
        // and produces the default failure message.
        const std::optional<Loader> loader = kind ? LoaderForSlot(kind->slot) : std::nullopt;
        if (loader) {
            // The decoded picture goes at the end of this block: only the cropped one is kept.
            PictureReading read = ReadPictureFile(path, loader->reader, loader->format);
            // CleanAndCrop may give nothing, and the message then keeps the default text.
            if (read.picture)
                cleaned = CleanAndCrop(*read.picture, fromMainWindow);
            else if (!read.failure.empty())
                failure = read.failure;
        }
    }
    if (!cleaned) {
        Complain(registry, kFileFailureTitle, failure, MessageIcon::Warning);
        return std::nullopt;
    }
    // A failure inside NewImageSymbol returns nullopt without a message from here.
    const std::optional<int> index = NewImageSymbol(registry, std::move(*cleaned), sourceKind);
    if (index) NameAfterFile(registry, *index, path);
    return index;
}

std::optional<int> BuildSymbolFromPicture(SymbolRegistry& registry, const Bitmap& picture,
                                          uint8_t sourceKind) {
    std::optional<CleanedPicture> cleaned = CleanAndCrop(picture);
    // Same message as the default for a file that yields no cleaned picture.
    if (!cleaned) {
        Complain(registry, kFileFailureTitle, kPictureDataFailure, MessageIcon::Warning);
        return std::nullopt;
    }
    return NewImageSymbol(registry, std::move(*cleaned), sourceKind);
}

}  // namespace nv
