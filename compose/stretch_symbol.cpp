/*
 * Drives a stretch of a symbol by its border, from press to release. It takes the bitmap frame in
 * main-window pixels and follows the pointer through DragTracker, drawing the frame and a size
 * status on each move. On release it rebuilds the symbol at the frame's size through
 * RebuildAtScale, turning it again when it had been turned. The window is then moved so that the
 * anchored corner of the new bitmap sits where the frame's did, and its placement is stored. An
 * allocation failure during the rebuild is reported and ends the stretch without moving the
 * window.
 */
#include "compose/stretch_symbol.h"

#include <new>

#include "compose/border_zone.h"
#include "compose/drag_tracker.h"
#include "compose/rebuild_at_scale.h"
#include "compose/rotate_symbol.h"
#include "compose/stretch_frame.h"

namespace nv {

namespace {

// The first size adds the margins, giving the window's size; e.g. a 100x50 frame with margins 4
// and 4 reads "104 x54 ピクセル".
std::string StretchStatus(EdgeRect frame, Size margins, bool keepRatio) {
    std::string text = std::to_string(margins.width + frame.Width()) + " x" +
                       std::to_string(margins.height + frame.Height()) + " ピクセル";
    // Only a free stretch also shows the inner frame's own size.
    if (!keepRatio)
        text += "  内接枠のサイズ" + std::to_string(frame.Width()) + " x" +
                std::to_string(frame.Height()) + " ピクセル";
    return text;
}

}  // namespace

void StretchSymbol(const ComposeHost& host, int index, int borderZone) {
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    SymbolSlot& slot = registry.Slot(index);
    if (!IsSideOrCorner(borderZone) || slot.window == kNoWindow) return;
    ws.SetPointerShape(host.mainWindow, PointerShape::Default);

    // Screen positions minus this origin are main-window pixels, the space every frame here uses.
    const Point origin = MainOrigin(host);
    const Rect window = ws.FrameRect(slot.window);
    const SymbolState& base = slot.record.states[1];
    const EdgeRect start = BitmapFrame(slot.record, {window.x - origin.x, window.y - origin.y},
                                       slot.bitmap.Dimensions());
    // Any element of text forces keeping the ratio, whatever stretchMode says.
    const bool keepRatio = base.stretchMode == 0 || (slot.record.kind & kKindText) != 0;
    // The ratio comes from the start frame, so a turned symbol keeps the ratio of the picture it
    // shows.
    const AspectRatio aspect = AspectOf({start.Width(), start.Height()});
    const Size margins{base.marginLeft + base.marginRight, base.marginTop + base.marginBottom};

    EdgeRect frame = start;
    bool drawn = false;
    int offset = 0;
    // The drag continues while either button is held.
    DragTracker drag(host, [&ws] { return ws.LeftButtonDown() || ws.RightButtonDown(); });
    DragEvent event = drag.Next();
    for (; event == DragEvent::Moved; event = drag.Next()) {
        if (keepRatio) {
            // The offset accumulates over every move, while the frame is always rebuilt from
            // `start`.
            offset += KeepRatioStep(borderZone, drag.Delta());
            const std::optional<EdgeRect> next = KeepRatioFrame(start, borderZone, aspect, offset);
            // A step that would leave a side under 1 keeps the last frame on screen, but the
            // offset still carries that step.
            if (!next) continue;
            frame = *next;
        } else {
            const Point moved{drag.Cursor().x - drag.Start().x, drag.Cursor().y - drag.Start().y};
            // The current frame is passed as `previous`, so a collapsing side stays where it last
            // was.
            frame = FreeFrame(start, frame, borderZone, moved, 1);
        }
        drawn = true;
        ShowMainFrame(host, frame, FrameLine::Dotted, kStretchFrameColour);
        if (host.setStatusPart) host.setStatusPart(4, StretchStatus(frame, margins, keepRatio));
    }
    ws.HideTrackingFrame(host.mainWindow);
    // On Esc, a drag that never drew a frame, or a frame back at its start, the symbol is left as
    // it was.
    if (event == DragEvent::Cancelled || !drawn || frame == start) return;

    try {
        // A turned symbol is rebuilt upright and turned again, so it stays turned.
        const bool turned = slot.record.hasImage == -1;
        const Size wanted{frame.Width(), frame.Height()};
        const Size upright =
            turned ? UprightStretch(slot.record, slot.bitmap.Dimensions(), wanted) : wanted;
        // When nothing was rebuilt, the window is neither moved nor stored.
        if (!RebuildAtScale(registry, index, upright).rebuilt) return;
        if (turned) TurnRebuiltSymbol(registry, index);
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure(registry);
        return;
    }
    // The corner that stayed still while the frame was drawn stays still on the screen.
    const Anchor anchor = keepRatio ? KeepRatioAnchor(borderZone) : FreeAnchor(borderZone);
    const SymbolState& shown = slot.record.states[0];
    // Example: with the right edge anchored, frame.right 300 and a new bitmap 120 wide, the bitmap
    // starts at 181.
    const int bitmapLeft = anchor.right ? frame.right - shown.bitmapWidth + 1 : frame.left;
    const int bitmapTop = anchor.bottom ? frame.bottom - shown.bitmapHeight + 1 : frame.top;
    const Rect client = ws.ClientRect(host.mainWindow);
    // Subtracting the margins turns the bitmap position into the window's; the origin and the
    // client offset convert it back from main-window pixels.
    ws.Move(slot.window, bitmapLeft - shown.marginLeft + origin.x - client.x,
            bitmapTop - shown.marginTop + origin.y - client.y);
    StoreWindowPlacement(registry, index);
}

}  // namespace nv
