#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace nv {

// A picture in memory: rows from the top, one Colour (0x00BBGGRR) per pixel.
// Every pixel algorithm of the program works on this memory directly.
class Bitmap {
  public:
    // Largest side we ever allocate; keeps width * height * 4 far from overflow.
    static constexpr int kMaxSide = 32767;

    Bitmap() = default;
    // An empty (0 x 0) bitmap when either side is not positive or exceeds kMaxSide.
    Bitmap(int width, int height, Colour fill = 0);
    // Checked factory: nullopt when the size is not positive or too large.
    static std::optional<Bitmap> Create(int width, int height, Colour fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Size Dimensions() const { return {width_, height_}; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Bounds-checked access: reading outside answers kUnreadable, writing outside does nothing.
    Colour Pixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : kUnreadable; }
    void SetPixel(int x, int y, Colour c) {
        if (Contains(x, y)) pixels_[Index(x, y)] = c & 0x00FFFFFF;
    }

    std::span<Colour> Scanline(int y) { return {pixels_.data() + Index(0, y), size_t(width_)}; }
    std::span<const Colour> Scanline(int y) const {
        return {pixels_.data() + Index(0, y), size_t(width_)};
    }
    Colour* Data() { return pixels_.data(); }
    const Colour* Data() const { return pixels_.data(); }

    void Fill(Colour c);
    void FillRect(Rect r, Colour c);  // clipped
    // Copies the rectangle `from` of `source` to (dx, dy) here, clipped on both sides (SRCCOPY).
    void CopyFrom(const Bitmap& source, Rect from, int dx, int dy);
    // A new bitmap holding the rectangle `r` of this one (parts outside read as `outside`).
    Bitmap Crop(Rect r, Colour outside = 0) const;
    // Nearest-neighbour scaling of `source` into the rectangle `to` here (StretchBlt,
    // COLORONCOLOR).
    void StretchFrom(const Bitmap& source, Rect from, Rect to);
    // A straight line from (x1, y1) to (x2, y2), both ends included.
    void DrawLine(int x1, int y1, int x2, int y2, Colour c);
    // Replaces every pixel of colour `from` by `to` inside the clipped rectangle.
    void ReplaceColour(Rect r, Colour from, Colour to);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace nv
