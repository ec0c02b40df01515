/*
 * Turns a border drag on a text symbol into font-size changes. Each pointer movement is mapped by
 * zone to a new clamped size, the text is rendered again into the shown state 0 with centring
 * margins, and the status bar reports window size, font size and points. On release, the base
 * state 1 takes the new font size and element header. Esc, or ending at the stored size, restores
 * the shown state and bitmap saved before the drag.
 */
#include "compose/resize_text_by_font.h"

#include <algorithm>

#include "compose/border_zone.h"
#include "compose/drag_tracker.h"
#include "symbols/record_building.h"
#include "symbols/text_render.h"

namespace nv {

namespace {

// A text's window is at least 8 x 8: a narrower bitmap sits in the middle of it.
void FitMargins(SymbolState& state, Size bitmap) {
    state.bitmapWidth = int16_t(bitmap.width);
    state.bitmapHeight = int16_t(bitmap.height);
    const auto side = [](int length, int16_t& before, int16_t& after) {
        // A side shorter than the minimum is padded with the odd pixel after it: length 5 against
        // 8 gives margins of 1 and 2.
        before = int16_t(length < kMinWindowSide ? (kMinWindowSide - length) / 2 : 0);
        after = int16_t(length < kMinWindowSide ? kMinWindowSide - before - length : 0);
    };
    side(bitmap.width, state.marginLeft, state.marginRight);
    side(bitmap.height, state.marginTop, state.marginBottom);
}

std::string FontStatus(const SymbolState& state, int size, int points) {
    return std::to_string(state.WindowWidth()) + " x" + std::to_string(state.WindowHeight()) +
           " ﾋﾟｸｾﾙ  ﾌｫﾝﾄｻｲｽﾞ=" + std::to_string(size) + "  ﾎﾟｲﾝﾄ=" + std::to_string(points);
}

}  // namespace

bool ShowTextAtSize(SymbolRegistry& registry, int index, TextRenderInputs inputs, int size) {
    inputs.fontSize = size;
    Bitmap rendered = RenderTextSymbol(inputs).bitmap;
    // On failure the loop still keeps the new size, but the screen keeps the last text that drew
    // ink.
    if (rendered.Empty()) return false;
    SymbolSlot& slot = registry.Slot(index);
    FitMargins(slot.record.states[0], rendered.Dimensions());
    slot.bitmap = std::move(rendered);
    PaintSymbolWindow(registry, index);
    return true;
}

// The change accumulates on the running size. For a size of 20 and delta.x of +5, the right zone
// gives 25 and the left zone gives 15; a size of 10 in the left zone with +5 clamps to 8.
int FontSizeAfter(int size, int borderZone, Point delta) {
    int change = 0;
    switch (borderZone) {
        case zone::kLeft:
        case zone::kTopLeft:
        case zone::kBottomLeft:
            change = -delta.x;
            break;
        case zone::kRight:
        case zone::kTopRight:
        case zone::kBottomRight:
            change = delta.x;
            break;
        case zone::kTop:
            change = -delta.y;
            break;
        case zone::kBottom:
            change = delta.y;
            break;
        // Other zones leave the size as it is, apart from clamping.
        default:
            break;
    }
    return ClampFontSize(size + change);
}

void ResizeTextByFont(const ComposeHost& host, int index, int borderZone) {
    if (!IsSideOrCorner(borderZone)) return;
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    SymbolSlot& slot = registry.Slot(index);
    std::optional<TextRenderInputs> inputs = LoadTextSpec(registry, index);
    if (!inputs) return;
    const int storedSize = inputs->fontSize;
    // These copies let Esc, or a drag that ends at the stored size, restore exactly what was
    // shown.
    const SymbolState shownBefore = slot.record.states[0];
    const Bitmap bitmapBefore = slot.bitmap;

    int size = storedSize;
    DragTracker drag(host, [&ws] { return ws.LeftButtonDown(); });
    DragEvent event = drag.Next();
    for (; event == DragEvent::Moved; event = drag.Next()) {
        const int next = FontSizeAfter(size, borderZone, drag.Delta());
        // An unchanged size skips the rendering and the status update.
        if (next == size) continue;
        size = next;
        if (!ShowTextAtSize(registry, index, *inputs, size)) continue;
        if (host.setStatusPart)
            host.setStatusPart(4, FontStatus(slot.record.states[0], size,
                                             PointSizeFor(size, registry.host.dotsPerInch)));
    }

    SymbolRecord& record = slot.record;
    // Ending at the stored size restores the saved bitmap instead of keeping a rendering of the
    // same size.
    if (event == DragEvent::Cancelled || size == storedSize) {
        record.states[0] = shownBefore;
        slot.bitmap = bitmapBefore;
        PaintSymbolWindow(registry, index);
        return;
    }
    // Now simply a text of the new size: the base takes its size, its bitmap and header.
    SymbolState& base = record.states[1];
    // The text's spec and header are read at offset 0 of the base data, with defaults when they
    // cannot be read.
    TextSpec spec = TextSpecAt(base.data, 0).value_or(TextSpec{});
    spec.fontSize = float(size);
    spec.pointSize = PointSizeFor(size, registry.host.dotsPerInch);
    PutTextSpec(base.data, 0, spec);
    ElementHeader header = ElementHeaderAt(base.data, 0).value_or(ElementHeader{});
    // The header takes the new bitmap's size, so a later rebuild starts from it.
    header.elementWidth = int16_t(slot.bitmap.Width());
    header.elementHeight = int16_t(slot.bitmap.Height());
    PutElementHeader(base.data, 0, header);
    CopyStateKeepingHeap(record, 0, 1);
    StoreWindowPlacement(registry, index);
}

}  // namespace nv
