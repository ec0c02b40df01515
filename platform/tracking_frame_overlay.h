#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "platform/window_system.h"

namespace nv {

// The position of a pixel along the outline of `rect`, counted the way a closed polyline from
// the top-left corner runs: along the top to the right, down the right side, back along the
// bottom and up the left side. The line pattern follows this count, so it runs on unbroken
// round the corners.
int PerimeterIndex(Rect rect, int x, int y);
// Whether the pattern of `line` is ink at position `index` of the outline.
bool PatternInk(FrameLine line, int index);

// One side of a tracking frame: a one-pixel strip that paints only the ink of the pattern, so
// whatever lies beneath shows through its gaps. Moving a strip repaints only the strip.
class FrameEdgeWidget final : public QWidget {
  public:
    explicit FrameEdgeWidget(QWidget* parent);
    void Place(const TrackingFrame& frame, Rect strip);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TrackingFrame frame_;
    Rect strip_;  // in the parent's client coordinates
};

// The tracking frame of one window: four strips above its children. It owns its strips and
// must go before the window's widget (their Qt parent) does.
class TrackingFrameOverlay {
  public:
    explicit TrackingFrameOverlay(QWidget* window);
    void Show(const TrackingFrame& frame);
    void Hide();
    const std::optional<TrackingFrame>& Shown() const { return shown_; }

  private:
    std::array<std::unique_ptr<FrameEdgeWidget>, 4> edges_;
    std::optional<TrackingFrame> shown_;
};

}  // namespace nv
