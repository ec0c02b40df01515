#include "compose/drag_tracker.h"

namespace nv {

DragTracker::DragTracker(const ComposeHost& host, std::function<bool()> held)
    : host_(host), held_(std::move(held)) {
    start_ = cursor_ = host.Ws().CursorPos();
}

DragEvent DragTracker::Next() {
    WindowSystem& ws = host_.Ws();
    for (;;) {
        if (!held_() || host_.inputStalled()) return DragEvent::Released;
        ws.PumpEvents(kDragWaitMs);
        if (ws.KeyDown(vk::kEscape)) {
            // Released here, so the main loop does not take the still-held button for a new
            // gesture.
            WaitForButtonsUp(host_);
            return DragEvent::Cancelled;
        }
        const Point now = ws.CursorPos();
        if (now == cursor_) continue;
        delta_ = {now.x - cursor_.x, now.y - cursor_.y};
        cursor_ = now;
        return DragEvent::Moved;
    }
}

}  // namespace nv
