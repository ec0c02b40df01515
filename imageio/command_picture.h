#pragma once
// The picture a symbol-window command works on: what the window shows, prepared once the
// command is chosen and before it runs. Saving, copying, registering and external editing take
// it from memory; the work bitmap file holds the same picture for the programs outside.
#include <string>

#include "platform/bitmap.h"
#include "symbols/symbol_record.h"

namespace nv {

// The window picture of the symbol (see WindowPicture), written as a BMP to `workBitmapFile`:
// the old file is removed first and the new one written through a temporary file renamed into
// place, so the file is never stale and never half-written. `written` is false when the
// picture is empty or the file could not be written; no file is left then.
struct CommandPicture {
    Bitmap picture;
    bool written = false;
};
CommandPicture PrepareCommandPicture(const SymbolRecord& record, const Bitmap& bitmap,
                                     const std::string& workBitmapFile);

}  // namespace nv
