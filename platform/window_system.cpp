#include "platform/window_system.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/display_lost_exit.h"
#include "platform/end_signals.h"
#include "platform/surface_widget.h"
#include "platform/window_system_impl.h"
#include "platform/x11_desktop.h"

namespace nv {

namespace {

Qt::CursorShape ToCursorShape(PointerShape shape) {
    switch (shape) {
        case PointerShape::Default:
            return Qt::ArrowCursor;
        case PointerShape::Busy:
            return Qt::WaitCursor;
        case PointerShape::Drag:
            return Qt::ClosedHandCursor;
        case PointerShape::Move:
            return Qt::SizeAllCursor;
        case PointerShape::SizeWE:
            return Qt::SizeHorCursor;
        case PointerShape::SizeNS:
            return Qt::SizeVerCursor;
        case PointerShape::SizeNWSE:
            return Qt::SizeFDiagCursor;
        case PointerShape::SizeNESW:
            return Qt::SizeBDiagCursor;
        case PointerShape::Cross:
            return Qt::CrossCursor;
    }
    return Qt::ArrowCursor;
}

bool IsSurfaceKind(WindowKind kind) {
    return kind == WindowKind::TopLevel || kind == WindowKind::Child;
}

// Handed out for a handle that is gone, so a stale handle never reaches freed memory.
Bitmap& DetachedSurface() {
    static Bitmap none;
    none = Bitmap();
    return none;
}

}  // namespace

// ---- the table ------------------------------------------------------------------------------

WindowSystem::Impl::Impl(Mode m) : mode(m) {
    // The wake-up of an idle pump: precise, so a 15 ms pass is 15 ms and not a coarse slot.
    wakeTimer.setSingleShot(true);
    wakeTimer.setTimerType(Qt::PreciseTimer);
    if (mode == Mode::Live) {
        live = std::make_unique<LiveInput>();
        latch = std::make_unique<PressLatch>();
        // Capture waits for F8 and Esc while another program has the focus.
        if (live->Connection())
            rawKeys = std::make_unique<RawKeyWatch>([this](uint8_t code, bool down) {
                for (int key : {vk::kF8, vk::kEscape})
                    if (live->Produces(key, code)) latch->KeyEvent(key, down);
            });
    }
    // Windows come and go under the program's control only.
    QApplication::setQuitOnLastWindowClosed(false);
}

WindowSystem::Impl::~Impl() {
    ForgetDisplayLostCleanUp(&displayLostCleanUp);
    // Later handles are never parents of earlier ones, so this goes children first.
    while (!windows.empty()) DestroyTree(windows.rbegin()->first);
    if (busy) QApplication::restoreOverrideCursor();
}

WindowEntry* WindowSystem::Impl::Find(WindowId window) {
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second.get();
}

const WindowEntry* WindowSystem::Impl::Find(WindowId window) const {
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second.get();
}

QWidget* WindowSystem::Impl::WidgetOf(WindowId window) const {
    const WindowEntry* entry = Find(window);
    return entry ? entry->widget.get() : nullptr;
}

WindowId WindowSystem::Impl::OwnerOf(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        auto it = byWidget.find(widget);
        if (it != byWidget.end()) return it->second;
        // A dialog, popup menu or combo list owned by one of our windows is a window of its
        // own: the pointer over it is not over ours.
        if (widget->isWindow()) break;
    }
    return kNoWindow;
}

WindowEntry& WindowSystem::Impl::Add(WindowKind kind, WindowId parent) {
    auto entry = std::make_unique<WindowEntry>();
    entry->id = nextId++;
    entry->kind = kind;
    entry->parent = parent;
    entry->stamp = nextStamp++;
    WindowEntry& added = *entry;
    windows.emplace(added.id, std::move(entry));
    return added;
}

WindowEntry& WindowSystem::Impl::AddSurface(WindowKind kind, WindowId parent, Size size,
                                            Colour back) {
    WindowEntry& entry = Add(kind, parent);
    entry.back = back & 0x00FFFFFF;
    entry.surface = Bitmap(size.width, size.height, entry.back);
    return entry;
}

void WindowSystem::Impl::Attach(WindowEntry& entry, std::unique_ptr<QWidget> widget) {
    byWidget[widget.get()] = entry.id;
    entry.widget = std::move(widget);
}

void WindowSystem::Impl::DestroyTree(WindowId window) {
    WindowEntry* entry = Find(window);
    if (!entry) return;
    for (const WindowEntry* child : ChildrenOf(window)) DestroyTree(child->id);
    byWidget.erase(entry->widget.get());
    if (active == window) active = kNoWindow;
    if (focus == window) focus = kNoWindow;
    auto node = windows.extract(window);
    node.mapped()->trackingFrame.reset();
    node.mapped()->widget.reset();
}

std::vector<const WindowEntry*> WindowSystem::Impl::ChildrenOf(WindowId parent) const {
    std::vector<const WindowEntry*> children;
    for (const auto& [id, entry] : windows)
        if (entry->parent == parent) children.push_back(entry.get());
    std::sort(children.begin(), children.end(),
              [](const WindowEntry* a, const WindowEntry* b) { return a->stamp < b->stamp; });
    return children;
}

std::vector<const WindowEntry*> WindowSystem::Impl::TopLevelsBottomUp() const {
    std::vector<const WindowEntry*> tops = ChildrenOf(kNoWindow);
    std::stable_sort(tops.begin(), tops.end(), [](const WindowEntry* a, const WindowEntry* b) {
        return !a->topmost && b->topmost;
    });
    return tops;
}

bool WindowSystem::Impl::Shown(const WindowEntry& entry) const {
    return entry.widget->isVisible() && !entry.minimised && !entry.widget->isMinimized();
}

Rect WindowSystem::Impl::ClientRectOf(const WindowEntry& entry) const {
    const QWidget* widget = entry.widget.get();
    QPoint origin =
        widget->isWindow() ? widget->geometry().topLeft() : widget->mapToGlobal(QPoint(0, 0));
    if (entry.minimised || widget->isMinimized()) return {origin.x(), origin.y(), 0, 0};
    return {origin.x(), origin.y(), widget->width(), widget->height()};
}

Rect WindowSystem::Impl::FrameRectOf(const WindowEntry& entry) const {
    if (!entry.widget->isWindow()) return ClientRectOf(entry);
    QRect frame = entry.widget->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void WindowSystem::Impl::RaiseCode(const std::optional<int>& code) const {
    if (code && sink) sink(*code);
}

// ---- events from the widgets -----------------------------------------------------------------

void WindowSystem::Impl::CloseRequested(WindowEntry& entry) { RaiseCode(entry.closeCode); }

void WindowSystem::Impl::Resized(WindowEntry& entry) { RaiseCode(entry.resizeCode); }

void WindowSystem::Impl::StateChanged(WindowEntry& entry) {
    // Minimise and Restore from the program keep the flag in step before Qt reports the
    // change; only a change made by the user is news.
    bool minimised = entry.widget->isMinimized();
    if (minimised == entry.minimised) return;
    entry.minimised = minimised;
    RaiseCode(entry.resizeCode);
}

void WindowSystem::Impl::FileDropped(WindowEntry& entry, const std::string& path) {
    droppedFile = path;
    RaiseCode(entry.dropCode);
}

// ---- WindowSystem: windows ------------------------------------------------------------------

WindowSystem::WindowSystem(Mode mode) : impl_(std::make_unique<Impl>(mode)) {}

WindowSystem::~WindowSystem() = default;

WindowId WindowSystem::CreateTopLevel(const std::string& title, Rect clientRect, Colour back,
                                      bool tool) {
    WindowEntry& entry = impl_->AddSurface(WindowKind::TopLevel, kNoWindow,
                                           {clientRect.width, clientRect.height}, back);
    entry.tool = tool;
    Qt::WindowFlags flags = tool ? Qt::Tool : Qt::Window;
    // The offscreen platform invents a 2-pixel frame and shifts windows to keep it on screen;
    // an offscreen run has no window manager to frame anything, like the X server bare.
    if (impl_->Offscreen()) flags |= Qt::FramelessWindowHint;
    auto widget = std::make_unique<SurfaceWidget>(entry, *impl_, nullptr, flags);
    widget->setWindowTitle(QString::fromStdString(title));
    widget->setGeometry(clientRect.x, clientRect.y, clientRect.width, clientRect.height);
    impl_->Attach(entry, std::move(widget));
    return entry.id;
}

WindowId WindowSystem::CreateChild(WindowId parent, Rect rect, Colour back) {
    QWidget* parentWidget = impl_->WidgetOf(parent);
    if (!parentWidget) return kNoWindow;
    WindowEntry& entry =
        impl_->AddSurface(WindowKind::Child, parent, {rect.width, rect.height}, back);
    auto widget = std::make_unique<SurfaceWidget>(entry, *impl_, parentWidget, Qt::Widget);
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    widget->hide();
    impl_->Attach(entry, std::move(widget));
    return entry.id;
}

void WindowSystem::Destroy(WindowId window) { impl_->DestroyTree(window); }

bool WindowSystem::Exists(WindowId window) const { return impl_->Find(window) != nullptr; }

void WindowSystem::Show(WindowId window, bool visible) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry) return;
    entry->widget->setVisible(visible);
    // Nothing keeps an overlay above windows raised since it was last shown.
    if (visible && entry->passThrough && impl_->mode == Mode::Live) entry->widget->raise();
}

bool WindowSystem::IsVisible(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry && entry->widget->isVisible();
}

void WindowSystem::Minimise(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry || !entry->widget->isWindow()) return;
    entry->minimised = true;
    if (impl_->BareX())
        X11SetMapped(impl_->live->Connection(), uint32_t(entry->widget->winId()), false);
    else
        entry->widget->showMinimized();
}

void WindowSystem::Restore(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry || !entry->widget->isWindow()) return;
    const bool hidden = entry->minimised && impl_->BareX();
    entry->minimised = false;
    if (hidden)
        X11SetMapped(impl_->live->Connection(), uint32_t(entry->widget->winId()), true);
    else
        entry->widget->showNormal();
}

bool WindowSystem::IsMinimised(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry && (entry->minimised || entry->widget->isMinimized());
}

void WindowSystem::Activate(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry) return;
    entry->stamp = impl_->nextStamp++;
    // Offscreen top-level windows cannot be raised; the table's stacking stands in for it.
    if (impl_->mode == Mode::Live || !entry->widget->isWindow()) entry->widget->raise();
    // Without a window manager keys reach a window only once it is activated explicitly.
    entry->widget->activateWindow();
    if (!entry->widget->isWindow()) return;
    impl_->active = window;
    // Tool windows stay above the window that was brought forward, as a window manager keeps
    // them; on a bare X server nothing else would.
    if (!entry->tool) impl_->RaiseToolWindows();
}

void WindowSystem::Impl::RaiseToolWindows() {
    for (auto& [id, tool] : windows) {
        if (!tool->tool || tool->kind != WindowKind::TopLevel || !tool->widget->isVisible())
            continue;
        tool->stamp = nextStamp++;
        if (mode == Mode::Live) tool->widget->raise();
    }
    // Overlays stay above the tool windows.
    for (auto& [id, overlay] : windows) {
        if (overlay->passThrough && overlay->widget->isVisible() && mode == Mode::Live)
            overlay->widget->raise();
    }
}

WindowId WindowSystem::ActiveWindow() const {
    if (impl_->Offscreen()) return impl_->active;
    return impl_->OwnerOf(QApplication::activeWindow());
}

void WindowSystem::SetTopmost(WindowId window, bool topmost) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry || !entry->widget->isWindow() || entry->topmost == topmost) return;
    entry->topmost = topmost;
    // A window shown already keeps its native window: changing the widget's flags would make
    // a new one, with a new id and, without a window manager, a new place.
    if (QWindow* native = entry->widget->windowHandle()) {
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
        if (topmost) entry->widget->raise();
        return;
    }
    bool visible = entry->widget->isVisible();
    entry->widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window; put it back as it was.
    if (visible) entry->widget->show();
}

void WindowSystem::Move(WindowId window, int x, int y) {
    QWidget* widget = impl_->WidgetOf(window);
    if (!widget) return;
    if (widget->isWindow()) {
        // Top-level coordinates name the client origin; QWidget::move would place the frame.
        widget->setGeometry(x, y, widget->width(), widget->height());
    } else {
        widget->move(x, y);
    }
}

void WindowSystem::Impl::ResizeWindow(WindowEntry& entry, int width, int height) {
    width = std::clamp(width, 0, Bitmap::kMaxSide);
    height = std::clamp(height, 0, Bitmap::kMaxSide);
    // The surface follows at once so that drawing right after the call lands in the new size;
    // the resize event that follows then finds nothing changed and stays quiet.
    if (IsSurfaceKind(entry.kind)) ResizeSurface(entry.surface, {width, height}, entry.back);
    entry.widget->resize(width, height);
}

void WindowSystem::SetClientSize(WindowId window, int width, int height) {
    if (WindowEntry* entry = impl_->Find(window)) impl_->ResizeWindow(*entry, width, height);
}

Rect WindowSystem::ClientRect(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry ? impl_->ClientRectOf(*entry) : Rect{};
}

Rect WindowSystem::FrameRect(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry ? impl_->FrameRectOf(*entry) : Rect{};
}

Point WindowSystem::ToClient(WindowId window, Point screen) const {
    Rect client = ClientRect(window);
    return {screen.x - client.x, screen.y - client.y};
}

void WindowSystem::SetTitle(WindowId window, const std::string& title) {
    if (QWidget* widget = impl_->WidgetOf(window))
        widget->setWindowTitle(QString::fromStdString(title));
}

std::string WindowSystem::Title(WindowId window) const {
    QWidget* widget = impl_->WidgetOf(window);
    return widget ? widget->windowTitle().toStdString() : std::string();
}

void WindowSystem::SetBackColour(WindowId window, Colour back) {
    if (WindowEntry* entry = impl_->Find(window)) entry->back = back & 0x00FFFFFF;
}

void WindowSystem::SetPointerShape(WindowId window, PointerShape shape) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry || entry->pointer == shape) return;
    entry->pointer = shape;
    QWidget* widget = entry->widget.get();
    if (shape == PointerShape::Default)
        widget->unsetCursor();
    else
        widget->setCursor(ToCursorShape(shape));
}

PointerShape WindowSystem::PointerShapeOf(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry ? entry->pointer : PointerShape::Default;
}

void WindowSystem::SetBusy(bool busy) {
    if (busy == impl_->busy) return;
    impl_->busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- surfaces ---------------------------------------------------------------------------------

Bitmap& WindowSystem::Surface(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    return entry ? entry->surface : DetachedSurface();
}

void WindowSystem::Repaint(WindowId window) {
    if (QWidget* widget = impl_->WidgetOf(window)) widget->update();
}

void WindowSystem::Repaint(WindowId window, Rect dirty) {
    if (QWidget* widget = impl_->WidgetOf(window))
        widget->update(dirty.x, dirty.y, dirty.width, dirty.height);
}

Colour WindowSystem::ReadPixel(WindowId window, int x, int y) const {
    const WindowEntry* entry = impl_->Find(window);
    return entry ? entry->surface.Pixel(x, y) : kUnreadable;
}

// ---- tracking frames --------------------------------------------------------------------------

void WindowSystem::ShowTrackingFrame(WindowId window, const TrackingFrame& frame) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry || !IsSurfaceKind(entry->kind)) return;
    if (!entry->trackingFrame)
        entry->trackingFrame = std::make_unique<TrackingFrameOverlay>(entry->widget.get());
    entry->trackingFrame->Show(frame);
}

void WindowSystem::HideTrackingFrame(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    if (entry && entry->trackingFrame) entry->trackingFrame->Hide();
}

std::optional<TrackingFrame> WindowSystem::TrackingFrameOf(WindowId window) const {
    const WindowEntry* entry = impl_->Find(window);
    if (!entry || !entry->trackingFrame) return std::nullopt;
    return entry->trackingFrame->Shown();
}

// ---- events -----------------------------------------------------------------------------------

void WindowSystem::SetEventSink(std::function<void(int code)> sink) {
    impl_->sink = std::move(sink);
}

void WindowSystem::SetCloseCode(WindowId window, int code) {
    if (WindowEntry* entry = impl_->Find(window)) entry->closeCode = code;
}

void WindowSystem::SetResizeCode(WindowId window, int code) {
    if (WindowEntry* entry = impl_->Find(window)) entry->resizeCode = code;
}

void WindowSystem::SetDropCode(WindowId window, int code) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry) return;
    entry->dropCode = code;
    entry->widget->setAcceptDrops(true);
}

std::string WindowSystem::DroppedFile() const { return impl_->droppedFile; }

bool WindowSystem::EventPending() const {
    if (impl_->Offscreen()) return !impl_->script.empty();
    // Qt offers no look without taking: deliver what is waiting (handlers only store codes)
    // and say whether there was anything.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
}

bool WindowSystem::PumpEvents(int maxWaitMs) {
    // Headless: what Qt queued itself, never a wait, as no input can come.
    if (impl_->Offscreen()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (impl_->script.empty()) return false;
        ScriptStep step = std::move(impl_->script.front());
        impl_->script.pop_front();
        impl_->ApplyStep(step);
        return true;
    }
    impl_->latch->Clear();
    impl_->live->Forget();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    bool delivered = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
    if (delivered || maxWaitMs <= 0) return delivered;
    // Nothing came: sleep in the event loop until an event or the timer wakes us. Polling
    // processEvents instead would keep a core busy while the program sits idle.
    impl_->wakeTimer.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A timer still running means something else woke us.
    const bool woken = impl_->wakeTimer.isActive();
    impl_->wakeTimer.stop();
    return woken;
}

bool WindowSystem::InputStalled() const {
    switch (impl_->mode) {
        case Mode::Live:
            return EndRequested();
        case Mode::Headless:
            return true;
        case Mode::Scripted:
            return impl_->script.empty() || EndRequested();
    }
    return true;
}

bool WindowSystem::EndRequested() const { return impl_->endRequested || EndSignalArrived(); }

void WindowSystem::SetDisplayLostCleanUp(std::function<void()> cleanUp) {
    impl_->displayLostCleanUp = std::move(cleanUp);
    if (impl_->mode == Mode::Live) nv::SetDisplayLostCleanUp(&impl_->displayLostCleanUp);
}

// ---- polled input -----------------------------------------------------------------------------

bool WindowSystem::Impl::KeyIsDown(int virtualKey) const {
    if (Offscreen()) return keysDown.count(virtualKey) != 0;
    return latch->Key(virtualKey, live->KeyDown(virtualKey));
}

Point WindowSystem::CursorPos() const {
    if (impl_->Offscreen()) return impl_->cursor;
    if (std::optional<Point> pos = impl_->live->CursorPos()) return *pos;
    QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

bool WindowSystem::LeftButtonDown() const {
    if (impl_->Offscreen()) return impl_->leftDown;
    return impl_->latch->Left(impl_->live->LeftButtonDown());
}

bool WindowSystem::RightButtonDown() const {
    if (impl_->Offscreen()) return impl_->rightDown;
    return impl_->latch->Right(impl_->live->RightButtonDown());
}

bool WindowSystem::MouseButtonsBusy() const {
    if (impl_->Offscreen()) return impl_->leftDown || impl_->rightDown;
    return impl_->latch->MousePending() || impl_->live->LeftButtonDown() ||
           impl_->live->RightButtonDown();
}

bool WindowSystem::KeyDown(int virtualKey) const { return impl_->KeyIsDown(virtualKey); }

int WindowSystem::TakeWheelNotches(WindowId window) {
    WindowEntry* entry = impl_->Find(window);
    if (!entry) return 0;
    const int notches = entry->wheelDelta / kWheelNotch;
    entry->wheelDelta -= notches * kWheelNotch;
    return notches;
}

WindowId WindowSystem::Impl::HitTest(Point screen) const {
    auto topDown = [](std::vector<const WindowEntry*> list) {
        std::reverse(list.begin(), list.end());
        return list;
    };
    WindowId hit = kNoWindow;
    // A panel is kept above its owner, wherever it was dragged.
    for (const auto& [id, panel] : windows) {
        if (panel->parent != kNoWindow && panel->widget->isWindow() && Shown(*panel) &&
            FrameRectOf(*panel).Contains(screen))
            hit = id;
    }
    for (const WindowEntry* top : topDown(TopLevelsBottomUp())) {
        if (hit != kNoWindow) break;
        if (Shown(*top) && !top->passThrough && FrameRectOf(*top).Contains(screen)) {
            hit = top->id;
            break;
        }
    }
    // Descend while some shown child of the current window lies under the point.
    for (bool deeper = hit != kNoWindow; deeper;) {
        deeper = false;
        for (const WindowEntry* child : topDown(ChildrenOf(hit))) {
            if (Shown(*child) && ClientRectOf(*child).Contains(screen)) {
                hit = child->id;
                deeper = true;
                break;
            }
        }
    }
    return hit;
}

WindowId WindowSystem::WindowAt(Point screen) const {
    // The offscreen platform's widgetAt does not know about stacking; our own table does.
    if (impl_->Offscreen()) return impl_->HitTest(screen);
    const WindowId owner = impl_->OwnerOf(QApplication::widgetAt(screen.x, screen.y));
    // The X server already looks through an overlay; should Qt not, our own table does.
    const WindowEntry* entry = impl_->Find(owner);
    if (entry && entry->passThrough) return impl_->HitTest(screen);
    return owner;
}

WindowId WindowSystem::FocusWindow() const {
    if (impl_->Offscreen()) return impl_->focus;
    return impl_->OwnerOf(QApplication::focusWidget());
}

void WindowSystem::SetFocus(WindowId window) {
    QWidget* widget = impl_->WidgetOf(window);
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    impl_->focus = window;
}

Size WindowSystem::ScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->size().width(), screen->size().height()};
}

}  // namespace nv
