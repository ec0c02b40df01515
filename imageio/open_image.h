#pragma once
// Opening a picture file as a symbol: 開く in the main menu, a file dropped on the main window
// or on a symbol window, and the batch command `open`. When a side file (.sym) lies beside the
// picture, the editable symbol it holds comes back; otherwise the picture is decoded, its
// background cleaned to one colour, and it is cropped to what stands out (BuildSymbolFromFile,
// which screen capture and paste use too).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "imageio/image_dialog_filters.h"
#include "symbols/symbol_registry.h"

namespace nv {

inline constexpr std::string_view kOpenDialogTitle = "記号ファイルのＯＰＥＮ";

inline constexpr std::string_view kFormatMismatchTitle = "ファイル形式の不一致";
inline constexpr std::string_view kFormatMismatchText =
    "処理対象となるファイル形式ではありません。";
inline constexpr std::string_view kLoaderNeededTitle = "プラグインの必要";
// Two lines: the line break stands where a carriage return would, which Qt shows on one line.
inline constexpr std::string_view kLoaderNeededText =
    "このファイルは画像ローダープラグインを必要とします。\n"
    "詳細はヘルプのメニューバーの説明  ・ 開く　を参照下さい。";

struct ImageOpenState {
    // The open dialog's initial name: "*.bmp" at start, then the last picture opened.
    std::string openPattern = "*.bmp";
};

// 開く: the open dialog, then LoadImageAsSymbol. Answers the new symbol, nullopt when the
// dialog was cancelled or nothing was made.
std::optional<int> OpenImageFile(SymbolRegistry& registry, ImageOpenState& state);

// The picture at `path` as a new symbol window: the side file's symbol when a sound one lies
// beside it (a damaged one is passed over), else the cleaned and cropped picture. The symbol
// is named after the file and remembers it (a file-name slot is taken only when it was made).
// Failures beep and say why; nullopt then, and no symbol is left behind.
std::optional<int> LoadImageAsSymbol(SymbolRegistry& registry, ImageOpenState& state,
                                     const std::string& path);

// Decodes the picture at `path` (its kind from its extension), cleans and crops it and makes
// the image symbol, named after the file. `fromMainWindow`: the picture was captured from the
// main window (see CleanAndCrop). Beeps and says "データの読み取りに失敗しました。" (or why the
// picture could not be read) when nothing comes of it.
std::optional<int> BuildSymbolFromFile(SymbolRegistry& registry, const std::string& path,
                                       uint8_t sourceKind, bool fromMainWindow = false);

// A picture already in memory (pasted, brought back from a paint program) as a new image symbol,
// cleaned and cropped like an opened file and named like any new symbol. Beeps and says
// "データの読み取りに失敗しました。" when nothing in it stands out from its background.
std::optional<int> BuildSymbolFromPicture(SymbolRegistry& registry, const Bitmap& picture,
                                          uint8_t sourceKind);

}  // namespace nv
