#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "platform/qt_bitmap.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

Rect Intersect(Rect a, Rect b) {
    int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    int x2 = std::min(a.Right(), b.Right()), y2 = std::min(a.Bottom(), b.Bottom());
    if (x2 <= x1 || y2 <= y1) return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

Bitmap WindowSystem::Impl::ComposeOwnWindows(Rect screen) const {
    Bitmap shot(screen.width, screen.height, 0);
    for (const ForeignWindow& foreign : foreignWindows)
        shot.CopyFrom(foreign.picture, {0, 0, foreign.picture.Width(), foreign.picture.Height()},
                      foreign.outer.x - screen.x, foreign.outer.y - screen.y);
    // Paint bottom to top; each window is clipped to its parent's client area.
    auto paint = [&](auto& self, const WindowEntry& entry, Rect clip) -> void {
        if (!Shown(entry)) return;
        Rect client = ClientRectOf(entry);
        Rect visible = Intersect(client, clip);
        if (visible.width == 0) return;
        shot.CopyFrom(entry.surface,
                      {visible.x - client.x, visible.y - client.y, visible.width, visible.height},
                      visible.x - screen.x, visible.y - screen.y);
        for (const WindowEntry* child : ChildrenOf(entry.id)) self(self, *child, visible);
    };
    for (const WindowEntry* top : TopLevelsBottomUp()) paint(paint, *top, screen);
    return shot;
}

Bitmap WindowSystem::GrabScreen(Rect screen) const {
    if (screen.width <= 0 || screen.height <= 0) return {};
    if (impl_->failNextGrab) {
        impl_->failNextGrab = false;
        return {};
    }
    // Without an X server the screen is not ours to read: our own windows are what we know.
    if (impl_->Offscreen() || !impl_->live->Connection()) return impl_->ComposeOwnWindows(screen);
    QScreen* primary = QGuiApplication::primaryScreen();
    Bitmap shot(screen.width, screen.height, 0);
    if (!primary || shot.Empty()) return {};
    // The X server refuses a grab that reaches past the screen; grab what is on it and leave
    // the rest black, so the caller always gets the size it asked for.
    QRect desktop = primary->virtualGeometry();
    Rect onScreen =
        Intersect(screen, {desktop.x(), desktop.y(), desktop.width(), desktop.height()});
    if (onScreen.width == 0) return shot;
    QImage grabbed =
        primary->grabWindow(0, onScreen.x, onScreen.y, onScreen.width, onScreen.height).toImage();
    const std::optional<Bitmap> pixels = BitmapFromImage(grabbed);
    if (!pixels) return {};
    shot.CopyFrom(*pixels, {0, 0, pixels->Width(), pixels->Height()}, onScreen.x - screen.x,
                  onScreen.y - screen.y);
    return shot;
}

FrameMetrics WindowSystem::Metrics() const {
    FrameMetrics metrics;
    // Frame sizes are known only once a window manager has framed one of our windows; the
    // first window made (the main window) is the one asked.
    for (const auto& [id, top] : impl_->windows) {
        if (top->kind != WindowKind::TopLevel || !top->widget->isVisible()) continue;
        QRect frame = top->widget->frameGeometry();
        QRect client = top->widget->geometry();
        metrics.frameWidth = std::max(0, client.x() - frame.x());
        metrics.frameHeight = std::max(0, frame.bottom() - client.bottom());
        metrics.captionHeight = std::max(0, client.y() - frame.y() - metrics.frameHeight);
        break;
    }
    return metrics;
}

}  // namespace nv
