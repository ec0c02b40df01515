/*
 * Resizes a symbol window's frame while its bitmap stays the same. A dotted tracking frame follows
 * the drag in main-window coordinates. On release, the margins of both states are recomputed so
 * the bitmap keeps its place on screen, and the window is painted and moved to the frame's
 * top-left corner. Esc, no movement, or an unchanged frame leaves the symbol as it was.
 */
#include "compose/resize_window_only.h"

#include <algorithm>
#include <climits>

#include "compose/drag_tracker.h"
#include "compose/stretch_frame.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// Margins are 16-bit, so extreme values are pinned rather than wrapped.
int16_t Clamped(int value) { return int16_t(std::clamp(value, int(INT16_MIN), int(INT16_MAX))); }

// The window grows or shrinks round the bitmap, which stays where it is on the screen.
void Reframe(SymbolState& state, EdgeRect from, EdgeRect to) {
    // Moving the left edge from 100 to 90 adds 10 to the left margin. The right margin is what the
    // new width leaves: 150 minus 10 minus a bitmap of 120 gives 20.
    state.marginLeft = Clamped(state.marginLeft - (to.left - from.left));
    state.marginTop = Clamped(state.marginTop - (to.top - from.top));
    state.marginRight = Clamped(to.Width() - state.marginLeft - state.bitmapWidth);
    state.marginBottom = Clamped(to.Height() - state.marginTop - state.bitmapHeight);
}

}  // namespace

void ResizeWindowOnly(const ComposeHost& host, int index, int borderZone) {
    if (borderZone == 0) return;
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    SymbolSlot& slot = registry.Slot(index);
    if (slot.window == kNoWindow) return;
    const Point origin = MainOrigin(host);
    const EdgeRect start = EdgeRect::From(ws.FrameRect(slot.window)).Shifted(-origin.x, -origin.y);

    EdgeRect frame = start;
    bool drawn = false;
    DragTracker drag(host, [&ws] { return ws.LeftButtonDown(); });
    DragEvent event = drag.Next();
    for (; event == DragEvent::Moved; event = drag.Next()) {
        // The movement is measured from the drag's start, so FreeFrame works from the original
        // frame.
        const Point moved{drag.Cursor().x - drag.Start().x, drag.Cursor().y - drag.Start().y};
        frame = FreeFrame(start, frame, borderZone, moved, kMinWindowSide);
        drawn = true;
        ShowMainFrame(host, frame, FrameLine::Dotted, kWindowFrameColour);
        if (host.setStatusPart)
            host.setStatusPart(4, std::to_string(frame.Width()) + " x" +
                                      std::to_string(frame.Height()) + " ﾋﾟｸｾﾙ");
    }
    // The tracking frame is hidden before any outcome is decided, including Esc.
    ws.HideTrackingFrame(host.mainWindow);
    if (event == DragEvent::Cancelled || !drawn || frame == start) return;

    SymbolRecord& record = slot.record;
    Reframe(record.states[0], start, frame);
    Reframe(record.states[1], start, frame);
    record.states[0].backColor = record.states[1].backColor;
    PaintSymbolWindow(registry, index);
    const Rect client = ws.ClientRect(host.mainWindow);
    // The frame is in main-window coordinates and is shifted back to client coordinates for Move.
    ws.Move(slot.window, frame.left + origin.x - client.x, frame.top + origin.y - client.y);
    StoreWindowPlacement(registry, index);
}

}  // namespace nv
