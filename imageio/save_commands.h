#pragma once
// 名前を付けて保存 and 上書き保存 of the symbol window's popup menu: the save dialog, the file the
// symbol remembers, the messages, and the path left on the clipboard as text, ready to be
// pasted into a document that refers to the picture.
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv {

inline constexpr std::string_view kSaveDialogTitle = "名前を付けて保存";

// The save dialog's filters, as the dialog lists them.
const std::vector<std::string>& SaveDialogFilters();

// The save dialog (NAMESUB), starting from `savePath`. The answer becomes the next start, also
// when the save then refuses it; nullopt, `savePath` unchanged, when the user cancels.
std::optional<std::string> AskSavePath(WindowSystem& ws, std::string& savePath);

// How a save leaves its path on the clipboard: the full path, or only the file's name while
// ファイル名だけをコピー is checked.
struct SaveChoices {
    std::string& savePath;
    bool copyFileNameOnly = false;
};

// 名前を付けて保存 of `symbol`, whose window picture prepared for the command is `picture`: asks
// for the path, saves, and once the files are written the symbol remembers the path in a slot
// of its own. A path without one of the six image extensions is refused with the beep and
// "拡張子の未指定"; a failed write with the beep, "失敗" and its reason, the symbol and the
// clipboard left as they were.
void SaveSymbolAs(SymbolRegistry& registry, int symbol, const Bitmap& picture,
                  const SaveChoices& choices);

// 上書き保存: the same save to the file the symbol remembers, without asking. A remembered
// file of another format (opened from a TGA, say) is refused as save-as refuses it, and is left
// as it was.
void SaveSymbolOverwrite(SymbolRegistry& registry, int symbol, const Bitmap& picture,
                         const SaveChoices& choices);

}  // namespace nv
