/*
 * Draws stroke glyphs from their point lists rather than scaling pixels. A glyph's list is read as
 * pairs of coordinates: a pen-up mark starts a new polyline and an end mark stops the list.
 * DrawStrokeGlyphInPlace scales those polylines so their outermost points fall on the place's edge
 * pixels, renders them with the style's pen, smooths the edges when asked, and crops the result to
 * its ink.
 */
#include "compose/stroke_drawing.h"

#include "compose/antialias_edges.h"
#include "resources/stroke_glyphs.h"

namespace nv {

namespace {

// The scale that puts a glyph side of `units` pixels (at scale 1) on `pixels`: the outermost
// points land on the first and the last pixel.
float SideScale(int pixels, int units) {
    // Otherwise the span between first and last units maps onto first and last pixels; e.g. 10
    // units on 19 pixels gives 18 / 9 = 2, putting unit 9 on pixel 18.
    if (units <= 1) return float(pixels) / float(units);
    return float(pixels - 1) / float(units - 1);
}

}  // namespace

bool IsStrokeElement(const ElementHeader& header) {
    return header.elementKind == kKindImage && header.sourceKind == kSourcePalette &&
           IsStrokeGlyph(header.sourceItem);
}

Polylines StrokeGlyphPolylines(int glyph) {
    const std::span<const uint8_t> list = StrokeGlyphList(glyph);
    Polylines lines;
    bool startsPolyline = true;
    // Stepping two at a time with i + 1 in range drops a lone trailing byte.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        if (list[i] == kStrokeEnd) break;
        if (list[i] == kStrokePenUp) {
            startsPolyline = true;
            continue;
        }
        // The third value marks the first point of a polyline, so no line joins it to the previous
        // point.
        lines.Add({list[i], list[i + 1], startsPolyline});
        startsPolyline = false;
    }
    return lines;
}

Size StrokeGlyphSize(int glyph) {
    const Polylines lines = StrokeGlyphPolylines(glyph);
    if (lines.Empty()) return {};
    // Inclusive box: points from 0 to 9 give a side of 10.
    return {lines.right - lines.left + 1, lines.bottom - lines.top + 1};
}

std::optional<StrokeDrawing> DrawStrokeGlyphInPlace(int glyph, Size place,
                                                    const StrokeStyle& style) {
    const Polylines lines = StrokeGlyphPolylines(glyph);
    if (lines.Empty() || place.width < 1 || place.height < 1) return std::nullopt;
    PolylineStyle drawing;
    drawing.scaleX = SideScale(place.width, lines.right - lines.left + 1);
    drawing.scaleY = SideScale(place.height, lines.bottom - lines.top + 1);
    drawing.penWidth = style.penWidth;
    drawing.pen = style.ink;
    drawing.back = style.back;
    RenderedPolylines rendered = RenderPolylines(lines, drawing);
    // A render that set no pixel counts as nothing drawn.
    if (rendered.canvas.Empty() || rendered.inkBox.width == 0) return std::nullopt;
    if (style.antialias) AntialiasEdges(rendered.canvas, rendered.inkBox, style.back);
    // The render canvas has a border of kPolylineBorder around the lines; subtracting it makes the
    // offset relative to the place.
    return StrokeDrawing{
        rendered.canvas.Crop(rendered.inkBox),
        {rendered.inkBox.x - kPolylineBorder, rendered.inkBox.y - kPolylineBorder}};
}

}  // namespace nv
