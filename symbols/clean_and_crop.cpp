#include "symbols/clean_and_crop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace nv {

namespace {

constexpr Colour kWhite = 0xFFFFFF;
// The main window's ground and grid lines.
constexpr Colour kMainGround = 0xFBFDFE;
constexpr Colour kMainGrid = 0xC3C7C9;
// Pass 1 takes a pixel as foreground when its brightness differs from the background's by more.
constexpr int kForegroundContrast = 55;

// The darkest pixel, the first found on ties, and the brightest, the last found on ties; and
// how many pixels there are of each brightness, which is all the exchange rule asks of them.
struct Survey {
    Colour dark = 0;
    Colour back = 0;
    std::array<uint64_t, 256> pixelsOfBrightness{};
};

Colour AsSeen(Colour c, bool fromMainWindow) {
    c &= 0x00FFFFFF;
    if (fromMainWindow && (c == kMainGround || c == kMainGrid)) return kWhite;
    return c;
}

Survey SurveyPicture(const Bitmap& source) {
    Survey found;
    int least = 256, most = -1;
    for (int y = 0; y < source.Height(); ++y) {
        for (Colour c : source.Scanline(y)) {
            if (c == kUnreadable) continue;
            c &= 0x00FFFFFF;
            const int lum = Luminance(c);
            ++found.pixelsOfBrightness[size_t(lum)];
            if (lum < least) {
                least = lum;
                found.dark = c;
            }
            if (lum >= most) {
                most = lum;
                found.back = c;
            }
        }
    }
    return found;
}

// Whether the picture is light on dark: more pixels nearer the dark colour, in a picture of
// moderate shape, with the light part more than a sixth of the dark.
bool LooksInverted(const Bitmap& source, const Survey& survey) {
    const int backLum = Luminance(survey.back), darkLum = Luminance(survey.dark);
    uint64_t nearBack = 0, nearDark = 0;
    for (int lum = 0; lum < 256; ++lum) {
        const uint64_t count = survey.pixelsOfBrightness[size_t(lum)];
        if (std::abs(lum - backLum) < std::abs(lum - darkLum))
            nearBack += count;
        else
            nearDark += count;
    }
    const double shape = double(source.Height()) / double(source.Width());
    return nearBack < nearDark && shape > 0.25 && shape < 4 &&
           double(nearBack) / double(nearDark) > 0.2;
}

struct Box {
    int minX = 32767, minY = 32767, maxX = 0, maxY = 0;
    bool found = false;
};

// The smallest rectangle holding every foreground pixel.
template <typename IsForeground>
Box ForegroundBox(const Bitmap& source, bool fromMainWindow, IsForeground fore) {
    Box box;
    for (int y = 0; y < source.Height(); ++y) {
        const std::span<const Colour> row = source.Scanline(y);
        int first = -1, last = -1;
        for (int x = 0; x < source.Width(); ++x) {
            const Colour c = row[size_t(x)];
            if (c == kUnreadable || !fore(Luminance(AsSeen(c, fromMainWindow)))) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        box.found = true;
        box.minX = std::min(box.minX, first);
        box.maxX = std::max(box.maxX, last);
        box.minY = std::min(box.minY, y);
        box.maxY = y;
    }
    return box;
}

// The box's pixels: foreground ones keep their colour, every other one becomes the ground.
// Only the box is ever allocated, never a second picture of the source's size.
template <typename IsForeground>
Bitmap CleanBox(const Bitmap& source, const Box& box, Colour back, bool fromMainWindow,
                IsForeground fore) {
    Bitmap cleaned(box.maxX - box.minX + 1, box.maxY - box.minY + 1, back);
    for (int y = 0; y < cleaned.Height(); ++y) {
        const std::span<const Colour> row =
            source.Scanline(box.minY + y).subspan(size_t(box.minX), size_t(cleaned.Width()));
        std::span<Colour> out = cleaned.Scanline(y);
        for (size_t x = 0; x < row.size(); ++x) {
            const Colour c = row[x];
            if (c != kUnreadable && fore(Luminance(AsSeen(c, fromMainWindow))))
                out[x] = c & 0x00FFFFFF;
        }
    }
    return cleaned;
}

template <typename IsForeground>
std::optional<Bitmap> CleanAndCropBy(const Bitmap& source, Colour back, bool fromMainWindow,
                                     IsForeground fore) {
    const Box box = ForegroundBox(source, fromMainWindow, fore);
    if (!box.found) return std::nullopt;
    return CleanBox(source, box, back, fromMainWindow, fore);
}

}  // namespace

int Luminance(Colour c) {
    // In hundredths, so the rounding is exact: halves go up.
    return int((30 * RedOf(c) + 59 * GreenOf(c) + 11 * BlueOf(c) + 50) / 100);
}

std::optional<CleanedPicture> CleanAndCrop(const Bitmap& source, bool fromMainWindow) {
    if (source.Empty()) return std::nullopt;
    Survey e = SurveyPicture(source);
    e.back = AsSeen(e.back, fromMainWindow);
    if (e.dark == e.back) {
        e.dark ^= 0x00FFFFFF;
        if (e.dark > e.back) std::swap(e.dark, e.back);
    }
    if (LooksInverted(source, e)) std::swap(e.dark, e.back);

    const int backLum = Luminance(e.back), darkLum = Luminance(e.dark);
    std::optional<Bitmap> picture = CleanAndCropBy(source, e.back, fromMainWindow, [&](int lum) {
        return std::abs(backLum - lum) > kForegroundContrast;
    });
    if (!picture) {
        picture = CleanAndCropBy(source, e.back, fromMainWindow, [&](int lum) {
            return std::abs(backLum - lum) > std::abs(darkLum - lum);
        });
    }
    if (!picture) return std::nullopt;
    CleanedPicture cleaned;
    cleaned.picture = std::move(*picture);
    cleaned.back = e.back;
    cleaned.dark = e.dark;
    return cleaned;
}

}  // namespace nv
