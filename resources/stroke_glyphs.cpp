/*
 * Holds the stroke glyphs' point lists as constant byte tables and maps a glyph number to its
 * table. kGlyphs is indexed by the glyph number minus kFirstStrokeGlyph, so its entries must stay
 * in glyph order, one for each number from 89 to 105. StrokeGlyphList checks the range before
 * indexing and returns an empty span for any other number.
 */
#include "resources/stroke_glyphs.h"

#include <array>

namespace nv {

namespace {

constexpr uint8_t kGlyph89[] = {0,  12,  2,   10, 254, 254, 2, 10,  7,
                                18, 254, 254, 7,  18,  9,   0, 255, 255};
constexpr uint8_t kGlyph90[] = {0,   0,   14,  0, 254, 254, 2,   0,   2,  17, 254,
                                254, 3,   0,   3, 17,  254, 254, 11,  0,  11, 17,
                                254, 254, 12,  0, 12,  17,  254, 254, 0,  17, 5,
                                17,  254, 254, 9, 17,  14,  17,  255, 255};
constexpr uint8_t kGlyph91[] = {0, 4, 9, 0, 254, 254, 0, 4, 9, 8, 254, 254, 0, 7, 9, 11, 255, 255};
constexpr uint8_t kGlyph92[] = {0, 4, 9, 0, 254, 254, 0, 7, 9, 3, 254, 254, 0, 7, 9, 11, 255, 255};
constexpr uint8_t kGlyph93[] = {0, 0, 9, 4, 254, 254, 9, 4, 0, 8, 254, 254, 9, 7, 0, 11, 255, 255};
constexpr uint8_t kGlyph94[] = {0, 0, 9, 4, 254, 254, 9, 7, 0, 3, 254, 254, 9, 7, 0, 11, 255, 255};
constexpr uint8_t kGlyph95[] = {0, 0, 29, 0, 255, 255};
constexpr uint8_t kGlyph96[] = {0, 0, 0, 29, 255, 255};
constexpr uint8_t kGlyph97[] = {0,  20,  2,   18, 254, 254, 2, 18,  7,
                                28, 254, 254, 7,  28,  9,   0, 255, 255};
constexpr uint8_t kGlyph98[] = {0, 11, 2, 9, 254, 254, 2, 9, 7,  17, 254, 254,
                                7, 17, 9, 0, 254, 254, 9, 0, 46, 0,  255, 255};
constexpr uint8_t kGlyph99[] = {0, 20, 2, 18, 254, 254, 2, 18, 7,  28, 254, 254,
                                7, 28, 9, 0,  254, 254, 9, 0,  26, 0,  255, 255};
constexpr uint8_t kGlyph100[] = {0, 5, 10, 5, 254, 254, 5, 0, 5, 10, 255, 255};
constexpr uint8_t kGlyph101[] = {0, 0, 10, 0, 255, 255};
constexpr uint8_t kGlyph102[] = {0,  5,   10,  5, 254, 254, 5,  0,   5,
                                 10, 254, 254, 0, 13,  10,  13, 255, 255};
constexpr uint8_t kGlyph103[] = {0, 0, 8, 8, 254, 254, 8, 0, 0, 8, 255, 255};
constexpr uint8_t kGlyph104[] = {10, 0, 0, 10, 255, 255};
constexpr uint8_t kGlyph105[] = {0, 0, 10, 0, 254, 254, 0, 5, 10, 5, 255, 255};

// Each array converts to a span of its full length, end pair included; glyph 95 is entry 95 - 89 =
// 6, kGlyph95.
constexpr std::array<std::span<const uint8_t>, kLastStrokeGlyph - kFirstStrokeGlyph + 1> kGlyphs = {
    kGlyph89, kGlyph90, kGlyph91,  kGlyph92,  kGlyph93,  kGlyph94,  kGlyph95,  kGlyph96, kGlyph97,
    kGlyph98, kGlyph99, kGlyph100, kGlyph101, kGlyph102, kGlyph103, kGlyph104, kGlyph105};

}  // namespace

// Both bounds count: 89 and 105 are glyphs, 88 and 106 are not.
bool IsStrokeGlyph(int glyph) { return glyph >= kFirstStrokeGlyph && glyph <= kLastStrokeGlyph; }

std::span<const uint8_t> StrokeGlyphList(int glyph) {
    // The range is checked first, so a negative or too-large number never reaches the size_t
    // index.
    if (!IsStrokeGlyph(glyph)) return {};
    return kGlyphs[size_t(glyph - kFirstStrokeGlyph)];
}

}  // namespace nv
