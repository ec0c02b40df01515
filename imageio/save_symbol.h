#pragma once
// Saving a symbol as an image file with its side file: the picture its window shows, in the
// format the extension names, and beside it "<base name>.sym" holding the editable symbol, so
// that opening the image again gives the symbol back. Needs no window: the desktop's save
// commands and the batch commands both end here.
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/image_codec.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr int kSaveJpegQuality = 90;

inline constexpr std::string_view kNoExtensionTitle = "拡張子の未指定";
inline constexpr std::string_view kNoExtensionText = "拡張子を指定して下さい。";

// A save path taken apart: folder (with its trailing "/", may be empty), base name and
// extension as typed (with its dot, empty when there is none).
struct SavePathParts {
    std::string folder;
    std::string baseName;
    std::string extension;
};
SavePathParts SplitSavePath(std::string_view path);

// The format of ".bmp", ".dib", ".jpg", ".jpeg", ".png" or ".gif" in any case; nullopt otherwise.
std::optional<ImageFormat> ImageFormatForExtension(std::string_view extension);

// The side file that goes with an image path: same folder and base name, extension ".sym".
std::string SideFilePath(std::string_view imagePath);

// The picture the symbol's window shows: the bitmap size plus the margins of the current state,
// filled with its back colour, the bitmap copied in at the margin offset (cut where a margin is
// negative). Empty when that window would have no pixels.
Bitmap WindowPicture(const SymbolRecord& record, const Bitmap& bitmap);

enum class SaveError {
    None,
    NoExtension,   // not one of the six image extensions
    EmptyPicture,  // the window has no pixels to save
    ImageNotWritten,
    SideFileNotWritten,
};

// The message for a failed save (UTF-8); empty for SaveError::None.
std::string_view SaveErrorText(SaveError error);

// What a save came to; for a file that could not be written, `reason` names it and says why.
struct SaveOutcome {
    SaveError error = SaveError::None;
    std::string reason;
};

// Saves `picture`, the window picture of the symbol, to `path` and writes the side file beside
// it. Both are written to temporary files and renamed into place only when both are complete,
// so a failed save leaves the old picture and side file as they were and deletes nothing. Once
// both are in place the record's `symbolName` becomes the base name plus the extension as
// typed (cut to the field between characters): every save renames the symbol after its file,
// and the side file holds the symbol under that name.
SaveOutcome SaveSymbolPicture(SymbolRecord& record, const Bitmap& picture, const std::string& path);

// The same for the symbol whose symbol bitmap is `bitmap`: its window picture is made here.
SaveError SaveSymbol(SymbolRecord& record, const Bitmap& bitmap, const std::string& path);

}  // namespace nv
