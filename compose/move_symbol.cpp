/*
 * Moves a symbol window with the pointer while the left button is held, in coordinates relative to
 * the main window's client area. Each axis is checked on its own so that at least kMinVisible
 * pixels stay in the work area. The corners are shown in status part 4, and the placement is
 * stored when the drag ends, on release or Esc.
 */
#include "compose/move_symbol.h"

#include "compose/drag_tracker.h"

namespace nv {

namespace {

// The corners are relative to the work area. At (216,80), a 100 x 50 window reads
// "(0,0)ー(101,51)".
std::string MoveStatus(Point at, Size window) {
    return "(" + std::to_string(at.x - kWorkAreaLeft) + "," + std::to_string(at.y - kWorkAreaTop) +
           ")ー(" + std::to_string(at.x - kWorkAreaLeft + 1 + window.width) + "," +
           std::to_string(at.y - kWorkAreaTop + 1 + window.height) + ")";
}

}  // namespace

bool MoveAllowedX(int x, int width, int workWidth) {
    // The right edge must reach kMinVisible past the work area's left edge, and the left edge must
    // stay kMinVisible short of the client's right edge. x=200 with width 40 gives 24, so the move
    // is allowed.
    return x + width - kWorkAreaLeft >= kMinVisible && workWidth - x >= kMinVisible;
}

bool MoveAllowedY(int y, int height, int workHeight) {
    return y + height - kWorkAreaTop >= kMinVisible && workHeight - y >= kMinVisible;
}

void MoveSymbolWindow(const ComposeHost& host, int index) {
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    const WindowId window = registry.Slot(index).window;
    if (window == kNoWindow) return;
    ws.Activate(window);
    ws.SetPointerShape(window, PointerShape::Move);

    const Rect client = ws.ClientRect(host.mainWindow);
    const int workWidth = client.width;
    // The status bar's height is taken off, so the vertical limit ends above it.
    const int workHeight = client.height - host.statusBarHeight;
    const Rect frame = ws.FrameRect(window);
    const Size size{frame.width, frame.height};
    const Point start{frame.x - client.x, frame.y - client.y};
    Point at = start;

    DragTracker drag(host, [&ws] { return ws.LeftButtonDown(); });
    for (DragEvent event = drag.Next(); event != DragEvent::Released; event = drag.Next()) {
        if (event == DragEvent::Cancelled) {
            at = start;
            ws.Move(window, at.x, at.y);
            break;
        }
        const Point wanted{at.x + drag.Delta().x, at.y + drag.Delta().y};
        const Point next{MoveAllowedX(wanted.x, size.width, workWidth) ? wanted.x : at.x,
                         MoveAllowedY(wanted.y, size.height, workHeight) ? wanted.y : at.y};
        // A refused or zero move causes no repaint and no status update.
        if (next == at) continue;
        at = next;
        ws.Move(window, at.x, at.y);
        // Below the work area the status bar covers the window; it is drawn again over it.
        if (at.y + size.height > workHeight) ws.Repaint(window);
        if (host.setStatusPart) host.setStatusPart(4, MoveStatus(at, size));
    }
    ws.Repaint(window);
    ws.SetPointerShape(window, PointerShape::Default);
    // This runs after Esc too, so the restored position is stored.
    StoreWindowPlacement(registry, index);
}

}  // namespace nv
