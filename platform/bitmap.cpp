#include "platform/bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace nv {

namespace {
bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
}

// Intersection of `r` with the rectangle (0, 0, width, height).
Rect Clip(Rect r, int width, int height) {
    int x1 = std::max(r.x, 0), y1 = std::max(r.y, 0);
    int x2 = std::min(r.Right(), width), y2 = std::min(r.Bottom(), height);
    if (x2 <= x1 || y2 <= y1) return {};
    return {x1, y1, x2 - x1, y2 - y1};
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
    for (int y = 0; y < to.height; ++y) {
        int ty = to.y + y;
        if (ty < 0 || ty >= height_) continue;
        int sy = from.y + int(int64_t(y) * from.height / to.height);
        for (int x = 0; x < to.width; ++x) {
            int tx = to.x + x;
            if (tx < 0 || tx >= width_) continue;
            int sx = from.x + int(int64_t(x) * from.width / to.width);
            Colour c = source.Pixel(sx, sy);
            if (c != kUnreadable) pixels_[Index(tx, ty)] = c;
        }
    }
}

void Bitmap::DrawLine(int x1, int y1, int x2, int y2, Colour c) {
    // Bresenham, both end points included.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        SetPixel(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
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
