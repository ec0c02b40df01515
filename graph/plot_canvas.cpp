#include "graph/plot_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nv::graph {

// The canvas height is in the proportion of the y range to the x range, so a unit is about as
// long on both axes (exactly on a square range; the fixed 16 pixels of margins tilt it slightly
// otherwise). Rows count down from baseRow = height - 8, so yMin lands 8 pixels above the bottom
// edge and yMax 8 pixels below the top edge: the whole y range stays inside the canvas.
PlotCanvas::PlotCanvas(const GraphBounds& bounds, int screenHeight, int width)
    : bounds_(bounds), width_(std::max(width, kMinHeight)) {
    const float wanted = float(width_) * (bounds.yMax - bounds.yMin) / (bounds.xMax - bounds.xMin);
    // A y range so much taller than the x range that the proportion overflows wants the
    // tallest canvas there is, not the flattest.
    float height = std::isnan(wanted) ? float(kMinHeight) : wanted;
    if (screenHeight > 0) height = std::min(height, float(screenHeight));
    height = std::clamp(height, float(kMinHeight), float(Bitmap::kMaxSide));
    height_ = int(height);
    SetScales();
}

PlotCanvas::PlotCanvas(const GraphBounds& bounds, Size size)
    : bounds_(bounds),
      width_(std::clamp(size.width, 1, Bitmap::kMaxSide)),
      height_(std::clamp(size.height, 1, Bitmap::kMaxSide)) {
    SetScales();
}

void PlotCanvas::SetScales() {
    // A canvas narrower than its two margins still maps the range onto at least one pixel.
    scaleX_ = float(std::max(width_ - 2 * kMargin, 1)) / (bounds_.xMax - bounds_.xMin);
    scaleY_ = float(std::max(height_ - 2 * kMargin, 1)) / (bounds_.yMax - bounds_.yMin);
    baseRow_ = height_ - kMargin;
    drawnMask_ = Mask(height_ + 2 * kMaskBorder, width_ + 2 * kMaskBorder);
}

Point PlotCanvas::Map(float x, float y) const {
    const float column = std::round((x - bounds_.xMin) * scaleX_);
    const float row = std::round((y - bounds_.yMin) * scaleY_);
    // Far-off points (a pole's huge values) are pinned well outside the canvas instead of
    // overflowing an int; so is a point that maps to no number at all.
    const auto pin = [](float v) {
        return std::isnan(v) ? 1'000'000 : int(std::clamp(v, -1.0e6f, 1.0e6f));
    };
    return {kMargin + pin(column), baseRow_ - pin(row)};
}

bool PlotCanvas::MapsFinitely() const {
    return std::isfinite(scaleX_) && scaleX_ > 0 && std::isfinite(scaleY_) && scaleY_ > 0;
}

bool PlotCanvas::InRange(float x, float y) const {
    return x >= bounds_.xMin && x <= bounds_.xMax && y >= bounds_.yMin && y <= bounds_.yMax;
}

void PlotCanvas::PlotPoint(float x, float y) { MarkPixel(Map(x, y)); }

// The mask keeps the curve in world orientation: cell (i, j) is the pixel at column j - 5 + 8
// and row baseRow - (i - 5).
void PlotCanvas::MarkPixel(Point pixel) {
    drawnMask_.Mark(baseRow_ - pixel.y + kMaskBorder, pixel.x - kMargin + kMaskBorder);
}

void PlotCanvas::JoinPoints(Point from, Point to) {
    int dx = std::abs(to.x - from.x);
    int dy = std::abs(to.y - from.y);
    if (dx > kJumpPixels || dy > kJumpPixels) {
        MarkPixel(from);
        MarkPixel(to);
        return;
    }
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx - dy;
    Point p = from;
    for (;;) {
        MarkPixel(p);
        if (p == to) break;
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            p.x += sx;
        }
        if (twice < dx) {
            error += dx;
            p.y += sy;
        }
    }
}

int PlotCanvas::CountIsolated(int limit) const {
    int isolated = 0;
    for (int i = 1; i + 1 < drawnMask_.Rows(); ++i) {
        for (int j = 1; j + 1 < drawnMask_.Cols(); ++j) {
            if (drawnMask_.At(i, j) == kCellEmpty) continue;
            bool alone = true;
            for (int di = -1; di <= 1 && alone; ++di) {
                for (int dj = -1; dj <= 1 && alone; ++dj) {
                    if ((di != 0 || dj != 0) && drawnMask_.At(i + di, j + dj) != kCellEmpty)
                        alone = false;
                }
            }
            if (alone && ++isolated > limit) return isolated;
        }
    }
    return isolated;
}

void PlotCanvas::ThinUnlessDotted() {
    constexpr int kDottedLimit = 5;
    if (CountIsolated(kDottedLimit) > kDottedLimit) return;
    const int rows = drawnMask_.Rows() - 2;
    const int cols = drawnMask_.Cols() - 2;
    ThinMaskPass(drawnMask_, rows, cols, kDirectionRight);
    ThinMaskPass(drawnMask_, rows, cols, kDirectionLeft);
}

void PlotCanvas::Render(Bitmap& picture, Colour colour) const {
    for (int i = 0; i < drawnMask_.Rows(); ++i) {
        for (int j = 0; j < drawnMask_.Cols(); ++j) {
            if (drawnMask_.At(i, j) == kCellEmpty) continue;
            picture.SetPixel(j - kMaskBorder + kMargin, baseRow_ - (i - kMaskBorder), colour);
        }
    }
}

}  // namespace nv::graph
