#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nv {

namespace {
bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
}

// Intersection of `r` with the rectangle (0, 0, width, height). Worked out in 64 bits, since
// rectangles computed from bad input can reach past the range of int.
Rect Clip(Rect r, int width, int height) {
    int64_t x1 = std::max<int64_t>(r.x, 0), y1 = std::max<int64_t>(r.y, 0);
    int64_t x2 = std::min<int64_t>(int64_t(r.x) + r.width, width);
    int64_t y2 = std::min<int64_t>(int64_t(r.y) + r.height, height);
    if (x2 <= x1 || y2 <= y1) return {};
    return {int(x1), int(y1), int(x2 - x1), int(y2 - y1)};
}

// Cuts the segment to the rectangle [left, right] x [top, bottom] (Liang-Barsky); false when
// nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                 double right, double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}
}  // namespace

Bitmap::Bitmap(int width, int height, Colour fill) {
    if (!SizeAllowed(width, height)) return;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height), fill & 0x00FFFFFF);
}

std::optional<Bitmap> Bitmap::Create(int width, int height, Colour fill) {
    if (!SizeAllowed(width, height)) return std::nullopt;
    return Bitmap(width, height, fill);
}

void Bitmap::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c & 0x00FFFFFF); }

void Bitmap::FillRect(Rect r, Colour c) {
    Rect clipped = Clip(r, width_, height_);
    for (int y = clipped.y; y < clipped.Bottom(); ++y) {
        auto row = Scanline(y);
        std::fill(row.begin() + clipped.x, row.begin() + clipped.Right(), c & 0x00FFFFFF);
    }
}

void Bitmap::CopyFrom(const Bitmap& source, Rect from, int dx, int dy) {
    // Clip against the source first, shifting the destination along, then against ourselves.
    Rect src = Clip(from, source.width_, source.height_);
    if (src.width == 0) return;
    dx += src.x - from.x;
    dy += src.y - from.y;
    Rect dst = Clip({dx, dy, src.width, src.height}, width_, height_);
    if (dst.width == 0) return;
    int sx = src.x + (dst.x - dx), sy = src.y + (dst.y - dy);
    if (&source == this) {
        Bitmap copy = source.Crop({sx, sy, dst.width, dst.height});
        CopyFrom(copy, {0, 0, dst.width, dst.height}, dst.x, dst.y);
        return;
    }
    for (int row = 0; row < dst.height; ++row) {
        auto in = source.Scanline(sy + row);
        auto out = Scanline(dst.y + row);
        std::copy_n(in.begin() + sx, dst.width, out.begin() + dst.x);
    }
}

Bitmap Bitmap::Crop(Rect r, Colour outside) const {
    Bitmap out(r.width, r.height, outside);
    if (out.Empty()) return out;
    out.CopyFrom(*this, r, 0, 0);
    return out;
}

void Bitmap::StretchFrom(const Bitmap& source, Rect from, Rect to) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    // Visit only the target pixels inside this bitmap; the source position of each still
    // comes from its place in the whole target rectangle.
    Rect visible = Clip(to, width_, height_);
    for (int ty = visible.y; ty < visible.Bottom(); ++ty) {
        int64_t y = int64_t(ty) - to.y;
        int64_t sy = from.y + y * from.height / to.height;
        for (int tx = visible.x; tx < visible.Right(); ++tx) {
            int64_t x = int64_t(tx) - to.x;
            int64_t sx = from.x + x * from.width / to.width;
            if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) continue;
            pixels_[Index(tx, ty)] = source.pixels_[source.Index(int(sx), int(sy))];
        }
    }
}

void Bitmap::DrawLine(int x1, int y1, int x2, int y2, Colour c) {
    if (Empty()) return;
    // Plotted curves hand over end points far outside the picture (think of tan x); walking
    // such a line pixel by pixel would take seconds, so a long line is first cut to a margin
    // around the bitmap. Lines of ordinary length are drawn untouched, pixel for pixel.
    const int64_t longest = std::max(std::llabs(int64_t(x2) - x1), std::llabs(int64_t(y2) - y1));
    const int64_t margin = 2;
    if (longest > 2 * (int64_t(width_) + height_) + 8) {
        double ax = x1, ay = y1, bx = x2, by = y2;
        if (!ClipSegment(ax, ay, bx, by, -margin, -margin, width_ - 1 + margin,
                         height_ - 1 + margin))
            return;
        x1 = int(std::lround(ax));
        y1 = int(std::lround(ay));
        x2 = int(std::lround(bx));
        y2 = int(std::lround(by));
    }
    // Bresenham, both end points included.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        SetPixel(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Bitmap::ReplaceColour(Rect r, Colour from, Colour to) {
    Rect clipped = Clip(r, width_, height_);
    for (int y = clipped.y; y < clipped.Bottom(); ++y) {
        auto row = Scanline(y);
        for (int x = clipped.x; x < clipped.Right(); ++x)
            if (row[x] == from) row[x] = to & 0x00FFFFFF;
    }
}

}  // namespace nv
