#pragma once
// The renderer of line drawings: polylines drawn pixel by pixel with a square pen, as the stroke
// glyphs are drawn. The canvas keeps a 30-pixel border on every side, so a point lands at 30 plus
// its scaled coordinate and a wide pen never reaches past the canvas.
#include <vector>

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace nv {

inline constexpr int kPolylineBorder = 30;
inline constexpr int kMaxPenWidth = 5;

struct PolylinePoint {
    int x = 0;
    int y = 0;
    bool startsPolyline = false;  // the first point of a polyline: no segment leads to it
};

// The points and their bounding box (`polyLeft` .. `polyBottom`, inclusive).
struct Polylines {
    std::vector<PolylinePoint> points;
    int left = 32767, top = 32767, right = -32767, bottom = -32767;
    void Add(PolylinePoint p);
    bool Empty() const { return points.empty(); }
};

// How a square pen of `width` pixels stands around the line's pixel: `before` columns (rows) to
// the left (above), `after` to the right (below).
struct PenSplit {
    int before = 0;
    int after = 0;
};
PenSplit SplitPen(int width);

struct PolylineStyle {
    float scaleX = 1;
    float scaleY = 1;
    int penWidth = 1;  // 1..kMaxPenWidth
    Colour pen = 0x000000;
    Colour back = 0xFFFFFF;
    bool plotPixels = true;  // false: the ink box is measured and nothing is drawn
};

struct RenderedPolylines {
    Bitmap canvas;  // empty when only measured
    Rect inkBox;    // every pixel the pen set, in canvas coordinates; empty without points
};

// Draws every segment of `lines` into a fresh canvas of the back colour. Points are taken
// relative to the box's top-left corner before they are scaled.
RenderedPolylines RenderPolylines(const Polylines& lines, const PolylineStyle& style);

}  // namespace nv
