/*
 * Provides wait loops for the polling code. Each one pumps events until a key or the left button
 * is released, or until input stalls. DragScrollVertically turns the pointer's vertical movement
 * during a held press into changes of a scroll value, calling `show` after each change.
 */
#include "app/polling.h"

#include <algorithm>

namespace nv {

bool InputStalled(const WindowSystem& ws) { return ws.InputStalled(); }

bool PollingMustEnd(const App& app) {
    return InputStalled(*app.ws) || app.loop.eventCode == event::kMainClose;
}

void WaitForKeyRelease(App& app, int virtualKey) {
    while (app.ws->KeyDown(virtualKey) && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

void WaitForLeftRelease(App& app) {
    while (app.ws->LeftButtonDown() && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

bool DragScrollVertically(App& app, WindowId window, int& scroll, int limit,
                          const std::function<void()>& show) {
    WindowSystem& ws = *app.ws;
    bool moved = false;
    int last = ws.ToClient(window, ws.CursorPos()).y;
    while (ws.LeftButtonDown() && !InputStalled(ws)) {
        ws.PumpEvents();
        const int y = ws.ToClient(window, ws.CursorPos()).y;
        if (y == last) continue;
        // Moving the pointer up raises the scroll: from y 50 to y 40 adds 10. The max(0, limit)
        // keeps a negative limit from inverting clamp's range, which pins the scroll at 0.
        const int wanted = std::clamp(scroll + (last - y), 0, std::max(0, limit));
        last = y;
        if (wanted == scroll) continue;
        if (!moved) {
            moved = true;
            ws.SetPointerShape(window, PointerShape::Drag);
        }
        scroll = wanted;
        show();
    }
    ws.SetPointerShape(window, PointerShape::Default);
    return moved;
}

}  // namespace nv
