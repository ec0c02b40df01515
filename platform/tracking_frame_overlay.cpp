#include "platform/tracking_frame_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <span>

#include "platform/qt_bitmap.h"

namespace nv {

namespace {

// Ink and gap lengths in pixels of the cosmetic pen styles: dash-dot 9 on, 6 off, 3 on, 6 off;
// dotted 3 on, 3 off.
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDotted[] = {3, 3};

std::span<const int> PatternOf(FrameLine line) {
    if (line == FrameLine::Dotted) return kDotted;
    return kDashDot;
}

}  // namespace

int PerimeterIndex(Rect r, int x, int y) {
    const int right = r.Right() - 1;
    const int bottom = r.Bottom() - 1;
    const int across = r.width - 1;
    const int down = r.height - 1;
    if (y == r.y && x < right) return x - r.x;
    if (x == right && y < bottom) return across + (y - r.y);
    if (y == bottom && x > r.x) return across + down + (right - x);
    return 2 * across + down + (bottom - y);
}

bool PatternInk(FrameLine line, int index) {
    const std::span<const int> pattern = PatternOf(line);
    int period = 0;
    for (int length : pattern) period += length;
    int at = ((index % period) + period) % period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return false;
}

FrameEdgeWidget::FrameEdgeWidget(QWidget* parent) : QWidget(parent) {
    // The pointer, and so the question which window lies under it, passes through the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FrameEdgeWidget::Place(const TrackingFrame& frame, Rect strip) {
    const bool same = frame == frame_ && strip == strip_;
    frame_ = frame;
    strip_ = strip;
    setGeometry(strip.x, strip.y, strip.width, strip.height);
    // A side that keeps its place can still change its pattern (the count along the outline
    // moves when the other sides grow).
    if (!same) update();
    raise();
    show();
}

void FrameEdgeWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor ink = ToQColor(frame_.colour);
    const QRect dirty = event->rect();
    // Runs of ink along the strip, each filled at once.
    const bool across = strip_.height == 1;
    const int length = across ? strip_.width : strip_.height;
    int runStart = -1;
    for (int i = 0; i <= length; ++i) {
        bool on = false;
        if (i < length) {
            const int x = strip_.x + (across ? i : 0);
            const int y = strip_.y + (across ? 0 : i);
            on = PatternInk(frame_.line, PerimeterIndex(frame_.rect, x, y));
        }
        if (on && runStart < 0) runStart = i;
        if (!on && runStart >= 0) {
            const QRect run =
                across ? QRect(runStart, 0, i - runStart, 1) : QRect(0, runStart, 1, i - runStart);
            if (run.intersects(dirty)) painter.fillRect(run, ink);
            runStart = -1;
        }
    }
}

TrackingFrameOverlay::TrackingFrameOverlay(QWidget* window) {
    for (auto& edge : edges_) edge = std::make_unique<FrameEdgeWidget>(window);
}

void TrackingFrameOverlay::Show(const TrackingFrame& frame) {
    const Rect r = frame.rect;
    if (r.width <= 0 || r.height <= 0) {
        Hide();
        return;
    }
    const int right = r.Right() - 1;
    const int bottom = r.Bottom() - 1;
    edges_[0]->Place(frame, {r.x, r.y, r.width, 1});
    edges_[1]->Place(frame, {right, r.y, 1, r.height});
    edges_[2]->Place(frame, {r.x, bottom, r.width, 1});
    edges_[3]->Place(frame, {r.x, r.y, 1, r.height});
    shown_ = frame;
}

void TrackingFrameOverlay::Hide() {
    for (auto& edge : edges_) edge->hide();
    shown_.reset();
}

}  // namespace nv
