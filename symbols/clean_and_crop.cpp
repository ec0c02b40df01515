#include "symbols/clean_and_crop.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace nv {

namespace {

constexpr Colour kWhite = 0xFFFFFF;
// The main window's ground and grid lines.
constexpr Colour kMainGround = 0xFBFDFE;
constexpr Colour kMainGrid = 0xC3C7C9;
// Pass 1 takes a pixel as foreground when its brightness differs from the background's by more.
constexpr int kForegroundContrast = 55;

Colour AsSeen(Colour c, bool fromMainWindow) {
    c &= 0x00FFFFFF;
    if (fromMainWindow && (c == kMainGround || c == kMainGrid)) return kWhite;
    return c;
}

// A row's pixels as brightness, the form every pass below works on; unreadable pixels get
// kNoPixel, which no pass counts. Worked out a row at a time into a small buffer so the loop is
// branch-free and the compiler can do several pixels at once: a 4000 x 3000 scan is 12 million
// pixels, and the passes are most of an open after the decoding.
constexpr uint16_t kNoPixel = 256;
using Brightness = std::vector<int16_t>;

// Both foreground rules leave one band of brightness around the background's as background;
// kept as its bounds, the test is two comparisons a pixel and vectorises.
struct BackgroundBand {
    int16_t lo = kNoPixel, hi = -1;  // empty: every readable pixel is foreground
    bool IsForeground(int16_t lum) const { return lum < lo || (lum > hi && lum != kNoPixel); }
};

template <bool fromMainWindow>
void RowBrightness(std::span<const Colour> row, int16_t* out) {
    for (size_t x = 0; x < row.size(); ++x) {
        const Colour raw = row[x];
        Colour c = raw & 0x00FFFFFF;
        if constexpr (fromMainWindow) c = (c == kMainGround || c == kMainGrid) ? kWhite : c;
        // round(0.3 R + 0.59 G + 0.11 B) as Luminance has it: n / 100 for n below 43690 is
        // exactly n * 5243 >> 19, which multiplies where a division would not vectorise.
        const uint32_t n = 30 * RedOf(c) + 59 * GreenOf(c) + 11 * BlueOf(c) + 50;
        const int16_t lum = int16_t((n * 5243) >> 19);
        out[x] = raw == kUnreadable ? kNoPixel : lum;
    }
}

void RowBrightness(std::span<const Colour> row, bool fromMainWindow, Brightness& out) {
    if (fromMainWindow)
        RowBrightness<true>(row, out.data());
    else
        RowBrightness<false>(row, out.data());
}

// Bytes taken straight from the system and given straight back. A large block malloc'd and
// freed raises the C library's threshold for such blocks, after which later pictures of that
// size stay on its heap when freed: the process would keep megabytes it no longer uses.
class PageBlock {
  public:
    PageBlock() = default;
    explicit PageBlock(size_t size) : size_(size) {
        void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                             -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<uint8_t*>(pages);
    }
    PageBlock(PageBlock&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    PageBlock& operator=(PageBlock&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~PageBlock() {
        if (data_) ::munmap(data_, size_);
    }
    bool empty() const { return data_ == nullptr; }
    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }

  private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// The darkest pixel, the first found on ties, and the brightest, the last found on ties; and
// how many pixels there are of each brightness, which is all the exchange rule asks of them.
struct Survey {
    Colour dark = 0;
    Colour back = 0;
    std::array<uint64_t, kNoPixel + 1> pixelsOfBrightness{};
    // Every pixel's brightness, kept for the foreground search so that it reads a quarter of
    // the bytes; empty when the picture has unreadable pixels or is seen as the main window.
    PageBlock brightness;
};

Survey SurveyPicture(const Bitmap& source, bool keepBrightness) {
    Survey found;
    if (keepBrightness) found.brightness = PageBlock(size_t(source.Width()) * size_t(source.Height()));
    int least = kNoPixel, most = -1;
    Brightness lum(size_t(source.Width()));
    const size_t width = lum.size();
    for (int y = 0; y < source.Height(); ++y) {
        const std::span<const Colour> row = source.Scanline(y);
        RowBrightness(row, false, lum);
        int16_t rowLeast = kNoPixel, rowMost = 0;
        for (size_t x = 0; x < width; ++x) rowLeast = std::min(rowLeast, lum[x]);
        // kNoPixel & 0xFF is 0, never above a readable pixel's brightness.
        for (size_t x = 0; x < width; ++x) rowMost = std::max(rowMost, int16_t(lum[x] & 0xFF));
        for (size_t x = 0; x < width; ++x) ++found.pixelsOfBrightness[size_t(lum[x])];
        if (keepBrightness) {
            uint8_t* kept = found.brightness.data() + size_t(y) * width;
            for (size_t x = 0; x < width; ++x) kept[x] = uint8_t(lum[x]);
        }
        if (rowLeast == kNoPixel) continue;  // nothing readable in this row
        // Only the row that holds a new extreme is searched for the pixel itself.
        if (rowLeast < least) {
            least = rowLeast;
            found.dark = row[size_t(std::find(lum.begin(), lum.end(), rowLeast) - lum.begin())];
        }
        if (rowMost >= most) {
            most = rowMost;
            const auto last = std::find(lum.rbegin(), lum.rend(), rowMost);
            found.back = row[width - 1 - size_t(last - lum.rbegin())];
        }
    }
    if (found.pixelsOfBrightness[kNoPixel] != 0) found.brightness = PageBlock();
    found.dark &= 0x00FFFFFF;
    found.back &= 0x00FFFFFF;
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

// Where the foreground lies in a stretch of a row: its first and last pixel, counted from the
// stretch's start; nullopt when it has none.
class ForegroundFinder {
  public:
    // `kept`: the survey's brightness of every pixel, or empty to work it out again.
    ForegroundFinder(const Bitmap& source, bool fromMainWindow, BackgroundBand band,
                     const PageBlock& kept)
        : source_(source), kept_(kept), lum_(size_t(source.Width())), isFore_(lum_.size()),
          fromMainWindow_(fromMainWindow), band_(band) {}

    // The stretch of `count` pixels from `from` in row `y`.
    std::optional<std::pair<int, int>> Find(int y, size_t from, size_t count) {
        if (count == 0) return std::nullopt;
        if (kept_.empty()) {
            RowBrightness(source_.Scanline(y).subspan(from, count), fromMainWindow_, lum_);
            for (size_t x = 0; x < count; ++x) isFore_[x] = band_.IsForeground(lum_[x]);
        } else {
            const uint8_t* lum = kept_.data() + size_t(y) * lum_.size() + from;
            for (size_t x = 0; x < count; ++x) isFore_[x] = band_.IsForeground(int16_t(lum[x]));
        }
        const auto* first = static_cast<const uint8_t*>(std::memchr(isFore_.data(), 1, count));
        if (!first) return std::nullopt;
        const auto* last = static_cast<const uint8_t*>(::memrchr(isFore_.data(), 1, count));
        return std::pair{int(first - isFore_.data()), int(last - isFore_.data())};
    }

  private:
    const Bitmap& source_;
    const PageBlock& kept_;
    Brightness lum_;
    std::vector<uint8_t> isFore_;
    bool fromMainWindow_;
    BackgroundBand band_;
};

// The smallest rectangle holding every foreground pixel. Its top and bottom rows are found
// from either end; the rows between lie inside it already, so only their parts left and right
// of the box found so far can widen it, and the rest of them is never read.
Box ForegroundBox(const Bitmap& source, bool fromMainWindow, BackgroundBand band,
                  const PageBlock& kept) {
    ForegroundFinder finder(source, fromMainWindow, band, kept);
    const size_t width = size_t(source.Width());
    Box box;
    const auto take = [&](int y, int first, int last) {
        box.found = true;
        box.minX = std::min(box.minX, first);
        box.maxX = std::max(box.maxX, last);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    };
    int top = 0;
    for (; top < source.Height() && !box.found; ++top)
        if (const auto found = finder.Find(top, 0, width))
            take(top, found->first, found->second);
    if (!box.found) return box;
    int bottom = source.Height() - 1;
    for (; bottom >= top && box.maxY < top; --bottom)
        if (const auto found = finder.Find(bottom, 0, width))
            take(bottom, found->first, found->second);
    for (int y = top; y <= bottom; ++y) {
        if (const auto left = finder.Find(y, 0, size_t(box.minX)))
            take(y, left->first, left->second);
        const size_t right = size_t(box.maxX) + 1;
        if (const auto found = finder.Find(y, right, width - right))
            take(y, int(right) + found->first, int(right) + found->second);
    }
    return box;
}

// The box's pixels: foreground ones keep their colour, every other one becomes the ground.
// Only the box is ever allocated, never a second picture of the source's size.
Bitmap CleanBox(const Bitmap& source, const Box& box, Colour back, bool fromMainWindow,
                BackgroundBand band) {
    Bitmap cleaned(box.maxX - box.minX + 1, box.maxY - box.minY + 1, back);
    Brightness lum(size_t(cleaned.Width()));
    for (int y = 0; y < cleaned.Height(); ++y) {
        const std::span<const Colour> row =
            source.Scanline(box.minY + y).subspan(size_t(box.minX), size_t(cleaned.Width()));
        RowBrightness(row, fromMainWindow, lum);
        std::span<Colour> out = cleaned.Scanline(y);
        for (size_t x = 0; x < row.size(); ++x)
            if (band.IsForeground(lum[x])) out[x] = row[x] & 0x00FFFFFF;
    }
    return cleaned;
}

template <typename IsForeground>
std::optional<Bitmap> CleanAndCropBy(const Bitmap& source, Survey& survey,
                                     bool fromMainWindow, IsForeground isFore) {
    BackgroundBand band;
    for (int16_t lum = 0; lum < kNoPixel; ++lum) {
        if (isFore(lum)) continue;
        band.lo = std::min(band.lo, lum);
        band.hi = lum;
    }
    const Box box = ForegroundBox(source, fromMainWindow, band, survey.brightness);
    if (!box.found) return std::nullopt;
    // Given back before the cropped picture is made, so the two are never held at once.
    survey.brightness = PageBlock();
    return CleanBox(source, box, survey.back, fromMainWindow, band);
}

}  // namespace

int Luminance(Colour c) {
    // In hundredths, so the rounding is exact: halves go up.
    return int((30 * RedOf(c) + 59 * GreenOf(c) + 11 * BlueOf(c) + 50) / 100);
}

std::optional<CleanedPicture> CleanAndCrop(const Bitmap& source, bool fromMainWindow) {
    if (source.Empty()) return std::nullopt;
    Survey e = SurveyPicture(source, !fromMainWindow);
    e.back = AsSeen(e.back, fromMainWindow);
    if (e.dark == e.back) {
        e.dark ^= 0x00FFFFFF;
        if (e.dark > e.back) std::swap(e.dark, e.back);
    }
    if (LooksInverted(source, e)) std::swap(e.dark, e.back);

    const int backLum = Luminance(e.back), darkLum = Luminance(e.dark);
    std::optional<Bitmap> picture = CleanAndCropBy(source, e, fromMainWindow, [&](int lum) {
        return std::abs(backLum - lum) > kForegroundContrast;
    });
    if (!picture) {
        picture = CleanAndCropBy(source, e, fromMainWindow, [&](int lum) {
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
