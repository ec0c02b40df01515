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
    if (impl_->mode == Mode::Scripted) return impl_->ComposeOwnWindows(screen);
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return {};
    QImage grabbed =
        primary->grabWindow(0, screen.x, screen.y, screen.width, screen.height).toImage();
    return BitmapFromImage(grabbed).value_or(Bitmap());
}

FrameMetrics WindowSystem::Metrics() const {
    FrameMetrics metrics;
    // Frame sizes are known only once a window manager has framed one of our windows.
    for (const WindowEntry* top : impl_->TopLevelsBottomUp()) {
        if (!top->widget->isVisible() || top->kind != WindowKind::TopLevel) continue;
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
