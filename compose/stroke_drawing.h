#pragma once
// Drawing a stroke glyph from its point list, at the size its element stands at.
#include <optional>

#include "compose/polyline_renderer.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "symbols/symbol_record.h"

namespace nv {

// An image element made by drawing a stroke glyph: it is drawn again from its points, never
// magnified from its pixels.
bool IsStrokeElement(const ElementHeader& header);

// The glyph's points as polylines; empty for a number without a glyph.
Polylines StrokeGlyphPolylines(int glyph);

// The glyph's size at scale 1 with a one-pixel pen: its box, both ends included.
Size StrokeGlyphSize(int glyph);

struct StrokeStyle {
    int penWidth = 1;
    bool antialias = false;
    Colour ink = 0x000000;
    Colour back = 0xFFFFFF;
};

struct StrokeDrawing {
    Bitmap picture;  // every pixel the pen set and nothing more, on the back colour
    // Where the picture's top-left lies from the place's top-left: a pen wider than one pixel
    // reaches `before` pixels above and to the left of the line.
    Point offset;
};

// The glyph drawn so that its lines span `place` (the pen's centre on the outermost pixels);
// a wider pen overhangs the place. nullopt for a number without a glyph or a place too large to
// draw.
std::optional<StrokeDrawing> DrawStrokeGlyphInPlace(int glyph, Size place,
                                                    const StrokeStyle& style);

}  // namespace nv
