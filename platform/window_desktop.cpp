// The desktop around our windows: which top-level window lies at a point, whether a window
// manager runs, and the stand-ins a script sets up for other programs' windows.
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/window_system.h"
#include "platform/window_system_impl.h"
#include "platform/x11_desktop.h"

namespace nv {

// True only in live mode with an X connection and no window manager running; X is asked once and
// the answer is kept in windowManager for later calls.
bool WindowSystem::Impl::BareX() const {
    if (mode != Mode::Live || !live->Connection()) return false;
    if (!windowManager) windowManager = X11WindowManagerRunning(live->Connection(), live->Root());
    return !*windowManager;
}

std::optional<DesktopWindow> WindowSystem::TopLevelAt(Point screen) const {
    const Impl& impl = *impl_;
    // Without X, hit testing uses the table: shown top-level windows from the top of the stack
    // down by their frame rects, then the scripted foreign windows, last added first, so our
    // windows always win over a foreign one.
    if (impl.Offscreen() || !impl.live->Connection()) {
        std::vector<const WindowEntry*> tops = impl.TopLevelsBottomUp();
        for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
            if (!impl.Shown(**top)) continue;
            const Rect outer = impl.FrameRectOf(**top);
            if (outer.Contains(screen)) return DesktopWindow{(*top)->id, outer};
        }
        for (auto foreign = impl.foreignWindows.rbegin(); foreign != impl.foreignWindows.rend();
             ++foreign)
            if (foreign->outer.Contains(screen)) return DesktopWindow{kNoWindow, foreign->outer};
        return std::nullopt;
    }
    xcb_connection_t* connection = impl.live->Connection();
    const uint32_t root = impl.live->Root();
    // With X, the server names the top-level window at the point; ours stays kNoWindow when none
    // of our windows is that one.
    const std::optional<X11TopLevel> found = X11TopLevelAt(connection, root, screen);
    if (!found) return std::nullopt;
    DesktopWindow desktop{kNoWindow, found->outer};
    for (const auto& [id, entry] : impl.windows) {
        if (entry->kind != WindowKind::TopLevel || !entry->widget->isVisible()) continue;
        // Asking winId of a widget without a native window would create one, so only widgets
        // already created are compared.
        if (!entry->widget->testAttribute(Qt::WA_WState_Created)) continue;
        if (X11TopLevelOf(connection, root, uint32_t(entry->widget->winId())) == found->window) {
            desktop.ours = id;
            break;
        }
    }
    return desktop;
}

// Only a scripted run keeps foreign windows; in any other mode the call does nothing.
void WindowSystem::AddForeignWindow(Rect outer, const Bitmap& picture) {
    if (impl_->mode != Mode::Scripted) return;
    impl_->foreignWindows.push_back({outer, picture});
}

void WindowSystem::FailNextGrab() {
    if (impl_->mode == Mode::Scripted) impl_->failNextGrab = true;
}

}  // namespace nv
