/*
 * Every 10 ms reads the pointer and places the window at its start plus the pointer's travel,
 * until the left button is up or polling must end.
 */
#include "app/window_drag.h"

#include "app/polling.h"

namespace nv {

namespace {
constexpr int kDragWaitMs = 10;
}

void DragWindowWithPointer(App& app, WindowId window) {
    WindowSystem& ws = *app.ws;
    const Point start = ws.CursorPos();
    const Rect origin = ws.ClientRect(window);
    Point last = start;
    while (ws.LeftButtonDown() && !PollingMustEnd(app)) {
        ws.PumpEvents(kDragWaitMs);
        const Point now = ws.CursorPos();
        if (now == last) continue;
        last = now;
        ws.Move(window, origin.x + now.x - start.x, origin.y + now.y - start.y);
    }
}

}  // namespace nv
