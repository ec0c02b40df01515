/*
 * Draws the glyph's strokes with a default StrokeStyle and hands the picture, tagged with that
 * style's background and ink, to NewImageSymbol as a palette-sourced symbol.
 */
#include "palettes/stroke_glyph_symbol.h"

#include "compose/stroke_drawing.h"
#include "symbols/image_symbol.h"

namespace nv {

std::optional<int> DrawStrokeGlyph(SymbolRegistry& registry, int glyph) {
    const StrokeStyle style;
    std::optional<StrokeDrawing> drawing =
        DrawStrokeGlyphInPlace(glyph, StrokeGlyphSize(glyph), style);
    if (!drawing) return std::nullopt;
    CleanedPicture picture{std::move(drawing->picture), style.back, style.ink};
    return NewImageSymbol(registry, std::move(picture), kSourcePalette, int16_t(glyph));
}

}  // namespace nv
