/*
 * Polls the pointer while it rests on one symbol window and dispatches presses. Each pass reads
 * the cursor, leaves when it is off the window, and sets the pointer shape for the border zone
 * under it. It then checks, in order, the keys and events the main loop handles, the left button,
 * the right button and the menu keys; any of these ends the tracking. A left press in the interior
 * brings the symbol to the front of recentSymbols and moves it. A press on the border picks one of
 * three resize modes from the record.
 */
#include "compose/symbol_cursor.h"

#include <algorithm>

#include "compose/border_zone.h"
#include "compose/enclosing_drag.h"
#include "compose/move_symbol.h"
#include "compose/resize_text_by_font.h"
#include "compose/resize_window_only.h"
#include "compose/stretch_symbol.h"

namespace nv {

namespace {

// The keys and events the main loop answers itself.
bool HandBack(const ComposeHost& host) {
    WindowSystem& ws = host.Ws();
    if (ws.KeyDown(vk::kEnd) || ws.KeyDown(vk::kF8)) return true;
    if (ws.KeyDown(vk::kReturn)) {
        const WindowId focus = ws.FocusWindow();
        // Enter hands back only when the focus is in one of the host's input boxes.
        if (std::find(host.inputBoxes.begin(), host.inputBoxes.end(), focus) !=
            host.inputBoxes.end())
            return true;
    }
    // A host without an eventArrived callback never hands back for events.
    return host.eventArrived && host.eventArrived();
}

bool MenuKeyDown(const WindowSystem& ws) {
    return ws.KeyDown(vk::kApps) || (ws.KeyDown(vk::kShift) && ws.KeyDown(vk::kF10));
}

void PressLeft(const ComposeHost& host, ComposeState& state, int index, int borderZone) {
    if (borderZone == zone::kInterior) {
        BringToFront(state, index);
        MoveSymbolWindow(host, index);
        return;
    }
    const SymbolRecord& record = host.Symbols().Record(index);
    // The order decides the mode: windowSizeOnly wins even for a single text element, and anything
    // else is stretched.
    if (record.states[1].windowSizeOnly == 1)
        ResizeWindowOnly(host, index, borderZone);
    else if (record.elementCount == 1 && record.kind == kKindText)
        ResizeTextByFont(host, index, borderZone);
    else
        StretchSymbol(host, index, borderZone);
}

}  // namespace

void BringToFront(ComposeState& state, int index) {
    std::vector<int>& recent = state.recentSymbols;
    // Erasing first keeps one entry per symbol; e.g. [3,5,7] with index 5 becomes [5,3,7].
    recent.erase(std::remove(recent.begin(), recent.end(), index), recent.end());
    recent.insert(recent.begin(), index);
}

void TrackSymbolCursor(const ComposeHost& host, ComposeState& state, int index) {
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    if (!registry.IsLive(index)) return;
    const WindowId window = registry.Slot(index).window;
    ShowSymbolStatus(host, index);
    // Checked on every pass, since the symbol may be removed while events are pumped.
    while (registry.IsLive(index)) {
        const Point cursor = ws.CursorPos();
        // Leaving the window restores the default pointer before handing back.
        if (ws.WindowAt(cursor) != window) {
            ws.SetPointerShape(window, PointerShape::Default);
            return;
        }
        const int borderZone = BorderZoneAt(ws.FrameRect(window), cursor);
        ws.SetPointerShape(window, PointerForZone(borderZone));
        if (HandBack(host)) return;
        if (ws.LeftButtonDown()) {
            PressLeft(host, state, index, borderZone);
            return;
        }
        if (ws.RightButtonDown()) {
            TrackEnclosingDrag(host, state);
            return;
        }
        if (MenuKeyDown(ws)) {
            // Waits until the Apps and F10 keys are up, or input stalls, before the menu opens.
            while ((ws.KeyDown(vk::kApps) || ws.KeyDown(vk::kF10)) && !host.inputStalled())
                ws.PumpEvents(kHoverWaitMs);
            if (host.openPopupMenu) host.openPopupMenu(index);
            return;
        }
        // A stalled input ends the tracking instead of pumping again.
        if (host.inputStalled()) return;
        ws.PumpEvents(kHoverWaitMs);
    }
}

}  // namespace nv
