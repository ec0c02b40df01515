/*
 * Draws polylines by walking the longer axis of each scaled segment and stamping a square pen at
 * every step, while a box grows over every pen pixel. RenderPolylines sizes the canvas from the
 * bounding box kept by Polylines::Add, shifts the points to the box's corner, and passes
 * consecutive points of a polyline to SegmentPlotter. With plotPixels off, only the ink box is
 * computed.
 */
#include "compose/polyline_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nv {

namespace {

// Halves go away from zero, as everywhere a scaled coordinate becomes a pixel.
int ToPixel(double v) { return int(std::lround(v)); }

struct InkBox {
    // The box starts inverted, so the first Widen sets all four sides and an untouched box reads
    // as empty.
    int left = 32767, top = 32767, right = -32767, bottom = -32767;
    void Widen(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    Rect AsRect() const {
        if (right < left) return {};
        // Edges are inclusive, so the width is right minus left plus 1.
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

class SegmentPlotter {
  public:
    SegmentPlotter(RenderedPolylines& out, const PolylineStyle& style)
        : canvas_(out.canvas), style_(style), pen_(SplitPen(style.penWidth)) {}

    void DrawSegment(Point from, Point to) {
        const int x1 = ToPixel(double(style_.scaleX) * from.x);
        const int y1 = ToPixel(double(style_.scaleY) * from.y);
        const int x2 = ToPixel(double(style_.scaleX) * to.x);
        const int y2 = ToPixel(double(style_.scaleY) * to.y);
        // Walking the longer axis sets one pixel per step and leaves no gaps; ties go to x. From
        // (0,0) to (4,2), y comes out 0,1,1,2,2, because lround takes 0.5 to 1 and 1.5 to 2.
        if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
            const bool swap = x1 > x2;
            const int xa = swap ? x2 : x1, xb = swap ? x1 : x2;
            const int ya = swap ? y2 : y1, yb = swap ? y1 : y2;
            // xa equal to xb here means dy is 0 as well, so the segment is a single pen stamp.
            const double slope = xa == xb ? 0.0 : double(yb - ya) / double(xb - xa);
            for (int x = xa; x <= xb; ++x) PlotPen(x, ToPixel(ya + slope * (x - xa)));
        } else {
            const bool swap = y1 > y2;
            const int xa = swap ? x2 : x1, xb = swap ? x1 : x2;
            const int ya = swap ? y2 : y1, yb = swap ? y1 : y2;
            // yb minus ya is never zero in this branch, because |dy| exceeds |dx|.
            const double slope = double(xb - xa) / double(yb - ya);
            for (int y = ya; y <= yb; ++y) PlotPen(ToPixel(xa + slope * (y - ya)), y);
        }
    }

    Rect InkRect() const { return box_.AsRect(); }

  private:
    // The box takes in every pixel the pen covers, so a wide pen's outer rows are never cut.
    void PlotPen(int px, int py) {
        // The pen covers `before` pixels on one side of the line pixel and `after` on the other,
        // shifted by the border.
        const int left = kPolylineBorder + px - pen_.before;
        const int top = kPolylineBorder + py - pen_.before;
        const int right = kPolylineBorder + px + pen_.after;
        const int bottom = kPolylineBorder + py + pen_.after;
        box_.Widen(left, top);
        box_.Widen(right, bottom);
        if (!style_.plotPixels) return;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) canvas_.SetPixel(x, y, style_.pen);
    }

    Bitmap& canvas_;
    const PolylineStyle& style_;
    PenSplit pen_;
    InkBox box_;
};

// Scales below 1 count as 1. An extent of 100 at scale 0.5 with a 3-pixel pen gives 100+3+60=163.
int CanvasSide(int extent, float scale, int penWidth) {
    return ToPixel(double(extent) * std::max(1.0, double(scale)) + penWidth + 2 * kPolylineBorder);
}

}  // namespace

void Polylines::Add(PolylinePoint p) {
    points.push_back(p);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
}

PenSplit SplitPen(int width) {
    // The wider half goes after: width 4 gives 1 and 2, width 3 gives 1 and 1, and width 1 gives 0
    // and 0.
    const int before = (width - 1) / 2;
    return {before, before + (width - 1) % 2};
}

RenderedPolylines RenderPolylines(const Polylines& lines, const PolylineStyle& style) {
    RenderedPolylines out;
    // With no points, the canvas and the ink box both stay empty.
    if (lines.Empty()) return out;
    if (style.plotPixels) {
        const int width = CanvasSide(lines.right - lines.left + 1, style.scaleX, style.penWidth);
        const int height = CanvasSide(lines.bottom - lines.top + 1, style.scaleY, style.penWidth);
        out.canvas = Bitmap(width, height, style.back);
    }
    SegmentPlotter plotter(out, style);
    Point previous;
    for (size_t i = 0; i < lines.points.size(); ++i) {
        const PolylinePoint& p = lines.points[i];
        // The smallest coordinate maps to 0, which the border then offsets by 30.
        const Point at{p.x - lines.left, p.y - lines.top};
        // The first point of each polyline only becomes `previous`, so polylines are never joined.
        if (i > 0 && !p.startsPolyline) plotter.DrawSegment(previous, at);
        previous = at;
    }
    out.inkBox = plotter.InkRect();
    return out;
}

}  // namespace nv
