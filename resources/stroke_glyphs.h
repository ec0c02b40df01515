#pragma once
// The stroke glyphs: shapes no font has, kept as lists of points that the polyline renderer
// joins. Each list is pairs (x, y) in glyph units (one unit is one pixel at scale 1); the pair
// (254, 254) lifts the pen, so the next pair starts a new polyline, and (255, 255) ends the
// glyph.
#include <cstdint>
#include <span>

namespace nv {

inline constexpr int kFirstStrokeGlyph = 89;
inline constexpr int kLastStrokeGlyph = 105;
inline constexpr uint8_t kStrokePenUp = 254;
inline constexpr uint8_t kStrokeEnd = 255;

bool IsStrokeGlyph(int glyph);

// The list of `glyph` as stored, end pair included; empty for a number without a glyph.
std::span<const uint8_t> StrokeGlyphList(int glyph);

}  // namespace nv
