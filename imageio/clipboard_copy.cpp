/*
 * Puts a symbol on the clipboard: a text symbol with a single element as its text, plus the
 * picture if there is one; otherwise only the picture.
 */
#include "imageio/clipboard_copy.h"

namespace nv {

void CopySymbolToClipboard(WindowSystem& ws, const SymbolRecord& record, const Bitmap& picture) {
    if (record.kind == kKindText && record.elementCount == 1) {
        if (const std::optional<TextSpec> spec = TextSpecAt(record.states[1].data, 0)) {
            if (picture.Empty())
                ws.SetClipboardText(spec->text);
            else
                ws.SetClipboardTextAndImage(spec->text, picture);
            return;
        }
    }
    // A text symbol whose text cannot be read is handled like any other symbol, and nothing is
    // copied when the picture is empty.
    if (!picture.Empty()) ws.SetClipboardImage(picture);
}

}  // namespace nv
