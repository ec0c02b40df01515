/*
 * Plain integer point, size and rectangle values, each compared member by member; a rectangle
 * covers half-open column and row ranges.
 */
#pragma once

namespace nv {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int Right() const { return x + width; }    // one past the last column
    int Bottom() const { return y + height; }  // one past the last row
    // Half-open: a rect at x 2 with width 3 contains columns 2, 3 and 4, but not 5.
    bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace nv
