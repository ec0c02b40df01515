#pragma once
// クリップボードにコピー: a symbol onto the clipboard.
#include "platform/bitmap.h"
#include "platform/window_system.h"
#include "symbols/symbol_record.h"

namespace nv {

// A simple text symbol goes as its stored text, and its picture after it for programs that take
// pictures; any other symbol as its picture (image/png and image/bmp). `picture` is the command
// picture prepared for this command; when it is empty only a text can be copied.
void CopySymbolToClipboard(WindowSystem& ws, const SymbolRecord& record, const Bitmap& picture);

}  // namespace nv
