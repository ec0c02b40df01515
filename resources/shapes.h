#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace nv {

// One step of a picture described as data: the resource pictures (menu-bar icons, button
// faces, explanation pictures) are lists of these, painted at start-up.
struct Shape {
    enum class Kind {
        Lines,    // polyline through `points`, `thickness` pixels wide
        Polygon,  // filled polygon with corners `points`
        Box,      // filled rectangle, points[0] = top-left, points[1] = size
        Frame,    // one-pixel rectangle outline, points[0] = top-left, points[1] = size
        Ellipse,  // outline inside the box points[0] (top-left), points[1] (size)
        Disc,     // filled ellipse in the same box
        Text,     // `text` with its cell's top-left at points[0], face `face`, cell `size`
    };
    Kind kind = Kind::Lines;
    Colour colour = 0;
    std::vector<Point> points;
    int thickness = 1;
    std::string text;
    std::string face = "ＭＳ ゴシック";
    int size = 12;
    bool bold = false;
    bool italic = false;
};

// Paints `shapes` onto `target` with (0, 0) of the shapes at `origin`; everything is clipped.
// Text is drawn without smoothing so that a picture has only the colours its data names
// (the menu bar's highlight swaps one exact colour).
void PaintShapes(Bitmap& target, Point origin, std::span<const Shape> shapes);

}  // namespace nv
