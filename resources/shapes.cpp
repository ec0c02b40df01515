/*
 * Paints lists of shapes onto bitmaps. PaintShapes shifts each shape's points by the origin and
 * sends each shape, by its kind, to its own pen: a square-pen line, an even-odd polygon fill, a
 * filled or outlined rectangle, an ellipse sampled at pixel centres, or a text draw. Boxes, frames
 * and ellipses read their first point as a corner and their second as a size, so only the corner
 * is shifted. Shapes are painted in list order, so later ones cover earlier ones.
 */
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace nv {

namespace {

void ThickLine(Bitmap& target, Point a, Point b, int thickness, Colour colour) {
    // A square pen: the line repeated over a thickness x thickness block of offsets.
    const int from = -(thickness - 1) / 2;
    // For thickness 3 the offsets run -1..1; for 2 they run 0..1, so an even pen grows toward +x
    // and +y; a thickness below 1 gives from > to and draws nothing.
    const int to = from + thickness - 1;
    for (int dy = from; dy <= to; ++dy) {
        for (int dx = from; dx <= to; ++dx) {
            target.DrawLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy, colour);
        }
    }
}

void FillPolygon(Bitmap& target, const std::vector<Point>& corners, Colour colour) {
    // Fewer than three corners enclose no area, and nothing is drawn, not even the outline.
    if (corners.size() < 3) return;
    int top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Even-odd scanline fill sampled at pixel centres, then the outline so thin parts show.
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            // Half-open test: an edge counts only when cy lies from its lower y up to, but not
            // including, its upper y. A corner shared by two edges is therefore crossed once, and
            // a horizontal edge never passes, so the division below never has a zero denominator.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y));
            }
        }
        // After sorting, the crossings pair up as entering and leaving the polygon, which gives
        // the even-odd rule.
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre x + 0.5 lies between a pair; for crossings at 2.0
            // and 5.0, x1 = ceil(1.5) = 2 and x2 = floor(4.5) = 4, so pixels 2..4 are filled.
            const int x1 = int(std::ceil(crossings[i] - 0.5));
            const int x2 = int(std::floor(crossings[i + 1] - 0.5));
            for (int x = x1; x <= x2; ++x) target.SetPixel(x, y, colour);
        }
    }
    // The modulo index supplies the closing edge from the last corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        target.DrawLine(a.x, a.y, b.x, b.y, colour);
    }
}

void PaintEllipse(Bitmap& target, Rect box, Colour colour, bool filled) {
    // An empty or negative box draws nothing.
    if (box.width <= 0 || box.height <= 0) return;
    const double rx = box.width / 2.0, ry = box.height / 2.0;
    const double cx = box.x + rx, cy = box.y + ry;
    for (int y = box.y; y < box.Bottom(); ++y) {
        // dy is the row centre's distance from the middle in radii; rows outside the ellipse are
        // skipped.
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        // For a 9 x 9 box at x 0, the middle row has dy 0 and half 4.5, so it spans lround(0) = 0
        // to lround(9) - 1 = 8, the full width.
        const int x1 = int(std::lround(cx - half));
        const int x2 = int(std::lround(cx + half)) - 1;
        if (filled) {
            for (int x = x1; x <= x2; ++x) target.SetPixel(x, y, colour);
        } else {
            // Rows alone give only two end pixels each, which leaves gaps where the curve runs
            // flat, hence the column pass below.
            target.SetPixel(x1, y, colour);
            target.SetPixel(x2, y, colour);
        }
    }
    if (!filled) {
        // Columns as well, so the flat top and bottom of the outline are closed.
        for (int x = box.x; x < box.Right(); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx > 1.0) continue;
            const double half = ry * std::sqrt(1.0 - dx * dx);
            target.SetPixel(x, int(std::lround(cy - half)), colour);
            target.SetPixel(x, int(std::lround(cy + half)) - 1, colour);
        }
    }
}

Rect BoxOf(const Shape& shape, Point origin) {
    // With fewer than two points this answers a value-initialised Rect. Only the corner gets the
    // origin added; the size in points[1] is used as stored.
    if (shape.points.size() < 2) return {};
    return {origin.x + shape.points[0].x, origin.y + shape.points[0].y, shape.points[1].x,
            shape.points[1].y};
}

}  // namespace

void PaintShapes(Bitmap& target, Point origin, std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        std::vector<Point> points;
        points.reserve(shape.points.size());
        // A shifted copy is made, so the shape data itself stays unchanged.
        for (const Point& p : shape.points) points.push_back({origin.x + p.x, origin.y + p.y});
        switch (shape.kind) {
            case Shape::Kind::Lines:
                // A lone point becomes a square dot of the pen's thickness; a shape with no points
                // draws nothing.
                if (points.size() == 1)
                    ThickLine(target, points[0], points[0], shape.thickness, shape.colour);
                for (size_t i = 1; i < points.size(); ++i) {
                    ThickLine(target, points[i - 1], points[i], shape.thickness, shape.colour);
                }
                break;
            case Shape::Kind::Polygon:
                FillPolygon(target, points, shape.colour);
                break;
            case Shape::Kind::Box:
                target.FillRect(BoxOf(shape, origin), shape.colour);
                break;
            case Shape::Kind::Frame: {
                const Rect r = BoxOf(shape, origin);
                if (r.width <= 0 || r.height <= 0) break;
                // Right() - 1 and Bottom() - 1 serve as the last column and row, in line with the
                // ellipse loops, which stop before Right() and Bottom().
                target.DrawLine(r.x, r.y, r.Right() - 1, r.y, shape.colour);
                target.DrawLine(r.x, r.Bottom() - 1, r.Right() - 1, r.Bottom() - 1, shape.colour);
                target.DrawLine(r.x, r.y, r.x, r.Bottom() - 1, shape.colour);
                target.DrawLine(r.Right() - 1, r.y, r.Right() - 1, r.Bottom() - 1, shape.colour);
                break;
            }
            case Shape::Kind::Ellipse:
            case Shape::Kind::Disc:
                // One helper serves both kinds: a Disc fills each row, and an Ellipse marks only
                // the outline.
                PaintEllipse(target, BoxOf(shape, origin), shape.colour,
                             shape.kind == Shape::Kind::Disc);
                break;
            case Shape::Kind::Text: {
                // A text shape needs its first point as the cell's top-left; without one it is
                // skipped.
                if (points.empty()) break;
                FontSpec font;
                font.face = shape.face;
                font.cellHeight = shape.size;
                font.weight = shape.bold ? 700 : 400;
                font.italic = shape.italic;
                font.smooth = false;
                DrawText(target, points[0].x, points[0].y, font, shape.text, shape.colour, 0,
                         false);
                break;
            }
        }
    }
}

}  // namespace nv
