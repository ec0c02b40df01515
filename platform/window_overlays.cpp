// The two kinds of frameless top-level window besides the forms: the overlay a preview is shown
// in, and the panel a question is asked on.
#include "platform/surface_widget.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

WindowId WindowSystem::CreateOverlay(Rect screenRect, Colour back) {
    WindowEntry& entry = impl_->AddSurface(WindowKind::TopLevel, kNoWindow,
                                           {screenRect.width, screenRect.height}, back);
    entry.passThrough = true;
    entry.topmost = true;
    // A tool tip is never framed or activated by a window manager; transparent for input, the
    // X server hands the pointer to the window beneath, so the preview that lies under the
    // pointer never takes it from the window it previews.
    const Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint |
                                  Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput;
    auto widget = std::make_unique<SurfaceWidget>(entry, *impl_, nullptr, flags);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setMouseTracking(false);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(screenRect.x, screenRect.y, screenRect.width, screenRect.height);
    impl_->Attach(entry, std::move(widget));
    return entry.id;
}

WindowId WindowSystem::CreatePanel(WindowId owner, Rect screenRect, Colour back) {
    QWidget* ownerWidget = impl_->WidgetOf(owner);
    if (!ownerWidget) return kNoWindow;
    // Owned by `owner` in the table as in Qt: it goes when the owner goes, children first.
    WindowEntry& entry =
        impl_->AddSurface(WindowKind::TopLevel, owner, {screenRect.width, screenRect.height}, back);
    entry.tool = true;  // raised with the tool windows, after its owner
    // A tool window with a parent is transient for it: window managers keep it above its
    // owner, and it never shows in the task bar.
    auto widget = std::make_unique<SurfaceWidget>(entry, *impl_, ownerWidget,
                                                  Qt::Tool | Qt::FramelessWindowHint);
    widget->setGeometry(screenRect.x, screenRect.y, screenRect.width, screenRect.height);
    widget->hide();
    impl_->Attach(entry, std::move(widget));
    return entry.id;
}

}  // namespace nv
