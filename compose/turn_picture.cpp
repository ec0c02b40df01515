#include "compose/turn_picture.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/pi.h"

namespace nv {

namespace {

// The box of the pixels set on a canvas, grown one pixel at a time.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < left; }
};

Bitmap CropToInk(const Bitmap& canvas, const InkBox& ink, Colour back) {
    if (ink.Empty()) return Bitmap(1, 1, back);
    return canvas.Crop({ink.left, ink.top, ink.right - ink.left + 1, ink.bottom - ink.top + 1},
                       back);
}

// Where (x, y) of a w x h picture lands after `quarters` clockwise quarter turns.
Point QuarterTurned(int x, int y, int w, int h, int quarters) {
    switch (quarters) {
        case 1:
            return {h - 1 - y, x};
        case 2:
            return {w - 1 - x, h - 1 - y};
        case 3:
            return {y, w - 1 - x};
        default:
            return {x, y};
    }
}

// A quarter turn is a transposition of the pixel grid: sampling it through sines and cosines
// rounded in single precision would shift whole rows by one.
Bitmap TurnByQuarters(const Bitmap& source, int quarters, Colour back) {
    const int w = source.Width(), h = source.Height();
    const bool sideways = quarters % 2 == 1;
    Bitmap canvas(sideways ? h : w, sideways ? w : h, back);
    InkBox ink;
    for (int y = 0; y < h; ++y) {
        const std::span<const Colour> row = source.Scanline(y);
        for (int x = 0; x < w; ++x) {
            if (row[size_t(x)] == back) continue;
            const Point to = QuarterTurned(x, y, w, h, quarters);
            canvas.SetPixel(to.x, to.y, row[size_t(x)]);
            ink.Add(to.x, to.y);
        }
    }
    return CropToInk(canvas, ink, back);
}

// Halves away from zero, as lround, without its call: it runs twice per sample.
int Round(float v) { return v >= 0 ? int(v + 0.5f) : -int(0.5f - v); }

// Any other angle: the turned area is sampled backwards, which fills it without holes, and the
// source forwards, which keeps lines one pixel wide from breaking apart.
Bitmap TurnBySampling(const Bitmap& source, int angle, Colour back) {
    const float theta = kPi * float(angle) / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    const float w = float(source.Width()), h = float(source.Height());
    float minX = 32767, minY = 32767, maxX = -32767, maxY = -32767;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}) {
        const float tx = x * c - y * s, ty = x * s + y * c;
        minX = std::min(minX, tx);
        maxX = std::max(maxX, tx);
        minY = std::min(minY, ty);
        maxY = std::max(maxY, ty);
    }
    const int width = Round(std::fabs(maxX - minX) + 10);
    const int height = Round(std::fabs(maxY - minY) + 10);
    const float stepX = std::min(1.0f, w / float(width));
    const float stepY = std::min(1.0f, h / float(height));
    Bitmap canvas(width, height, back);
    InkBox ink;
    auto put = [&](int dx, int dy, Colour pixel) {
        if (!canvas.Contains(dx, dy)) return;
        canvas.SetPixel(dx, dy, pixel);
        ink.Add(dx, dy);
    };
    for (float y = minY; y <= maxY; y += stepY) {
        for (float x = minX; x <= maxX; x += stepX) {
            const int sx = Round(x * c + y * s), sy = Round(-x * s + y * c);
            if (!source.Contains(sx, sy)) continue;
            const Colour pixel = source.Pixel(sx, sy);
            if (pixel == back) continue;
            put(Round(x - minX), Round(y - minY), pixel);
        }
    }
    for (float y = 0; y <= h - 1; y += stepY) {
        const std::span<const Colour> row = source.Scanline(Round(y));
        for (float x = 0; x <= w - 1; x += stepX) {
            const Colour pixel = row[size_t(Round(x))];
            if (pixel == back) continue;
            put(Round(x * c - y * s - minX), Round(x * s + y * c - minY), pixel);
        }
    }
    return CropToInk(canvas, ink, back);
}

}  // namespace

std::optional<int16_t> AccumulatedAngle(int16_t stored, double degrees) {
    if (!std::isfinite(degrees)) return std::nullopt;
    // fmod keeps the dividend's sign, as the remainder of the sum must.
    const int added = int(std::lround(std::fmod(degrees, 360.0)));
    return int16_t((stored + added) % 360);
}

int TurningAngle(int16_t stored) { return stored < 0 ? stored + 360 : stored; }

Bitmap TurnPicture(const Bitmap& source, int angle, Colour back) {
    if (source.Empty()) return Bitmap(1, 1, back);
    if (angle % 90 == 0) return TurnByQuarters(source, angle / 90, back);
    return TurnBySampling(source, angle, back);
}

}  // namespace nv
