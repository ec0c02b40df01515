#pragma once
// The drawing canvas of a plot: its size, the world-to-pixel mapping, and
// the mask of pixels the curve has drawn.
#include "graph/plot_settings.h"
#include "graph/thin_mask.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace nv::graph {

class PlotCanvas {
  public:
    static constexpr int kDefaultWidth = 280;
    static constexpr int kMargin = 8;
    // Smallest canvas height: a very flat y range must still leave rows inside the margins.
    static constexpr int kMinHeight = 32;
    // JoinPoints draws no line between pixels further apart than this in either direction.
    static constexpr int kJumpPixels = 100;

    // `screenHeight` limits the canvas height; 0 or less means no limit.
    PlotCanvas(const GraphBounds& bounds, int screenHeight, int width = kDefaultWidth);
    // A canvas of exactly `size` (at least 1 x 1), the ranges stretched to fill it: a graph
    // drawn again into its place in a stretched symbol.
    PlotCanvas(const GraphBounds& bounds, Size size);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float ScaleX() const { return scaleX_; }  // pixels per world unit
    float ScaleY() const { return scaleY_; }
    int BaseRow() const { return baseRow_; }
    const GraphBounds& Bounds() const { return bounds_; }

    // Column 8 + round((x - xMin) * scaleX); row baseRow - round((y - yMin) * scaleY).
    Point Map(float x, float y) const;
    // False when a range is too narrow (or too wide) for its pixels to have a finite,
    // non-zero width in world units: nothing can be drawn on such a canvas.
    bool MapsFinitely() const;
    bool InRange(float x, float y) const;

    // Marks the pixel of the world point (x, y), which the caller has checked to be in range.
    void PlotPoint(float x, float y);
    // A straight line between two pixels, or only the two end pixels across a jump.
    void JoinPoints(Point from, Point to);

    // Marked cells without any marked neighbour, counted up to `limit` + 1 at most.
    int CountIsolated(int limit) const;
    // Thins the drawn curve by one right and one left pass, but only when it is a connected
    // line rather than a cloud of separate dots (fewer than six isolated cells).
    void ThinUnlessDotted();
    // Sets every drawn pixel of `picture` in `colour`.
    void Render(Bitmap& picture, Colour colour) const;

    const Mask& DrawnMask() const { return drawnMask_; }

  private:
    static constexpr int kMaskBorder = 5;
    void SetScales();
    void MarkPixel(Point pixel);

    GraphBounds bounds_;
    int width_;
    int height_;
    float scaleX_;
    float scaleY_;
    int baseRow_;
    Mask drawnMask_;
};

}  // namespace nv::graph
