/*
 * Small helpers the gestures share: the main window's origin, the tracking frame, the status bar
 * and waiting for the buttons to come up.
 */
#include "compose/compose_host.h"

#include "compose/drag_tracker.h"

namespace nv {

Point MainOrigin(const ComposeHost& host) {
    const Rect frame = host.Ws().FrameRect(host.mainWindow);
    return {frame.x, frame.y};
}

void ShowMainFrame(const ComposeHost& host, EdgeRect r, FrameLine line, Colour colour) {
    WindowSystem& ws = host.Ws();
    const Point origin = MainOrigin(host);
    const Rect client = ws.ClientRect(host.mainWindow);
    // Corners are swapped first. The rectangle then moves from frame-relative to client-relative
    // pixels by the difference between the two rectangles' top-left corners.
    const EdgeRect shown = r.Normalised().Shifted(origin.x - client.x, origin.y - client.y);
    ws.ShowTrackingFrame(host.mainWindow, {shown.ToRect(), line, colour});
}

void ShowSymbolStatus(const ComposeHost& host, int index) {
    if (!host.setStatusPart) return;
    const std::array<std::string, 5> texts = SymbolStatusTexts(host.Symbols(), index);
    for (size_t part = 0; part < texts.size(); ++part) host.setStatusPart(int(part), texts[part]);
}

void WaitForButtonsUp(const ComposeHost& host) {
    WindowSystem& ws = host.Ws();
    // Polls with the drag wait between checks; stalled input ends the wait so the loop cannot spin
    // forever.
    while ((ws.LeftButtonDown() || ws.RightButtonDown()) && !host.inputStalled())
        ws.PumpEvents(kDragWaitMs);
}

}  // namespace nv
