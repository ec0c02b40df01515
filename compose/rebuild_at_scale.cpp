#include "compose/rebuild_at_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "compose/choose_line_width.h"
#include "compose/element_layout.h"
#include "compose/fit_text_to_size.h"
#include "compose/stroke_drawing.h"
#include "graph/formula.h"
#include "graph/graph_element.h"
#include "graph/plot_graph.h"
#include "symbols/image_symbol.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// Nearest-neighbour scaling of the pixels that differ from the ground; the ground shows the
// canvas.
void DrawImage(Bitmap& canvas, const Bitmap& pixels, Rect place, Colour ground) {
    // Only the part of the place on the canvas is visited.
    const int x0 = std::max(0, -place.x), x1 = std::min(place.width, canvas.Width() - place.x);
    const int y0 = std::max(0, -place.y), y1 = std::min(place.height, canvas.Height() - place.y);
    for (int y = y0; y < y1; ++y) {
        const int sy = int(int64_t(y) * pixels.Height() / place.height);
        const std::span<const Colour> from = pixels.Scanline(sy);
        for (int x = x0; x < x1; ++x) {
            const Colour c = from[size_t(int64_t(x) * pixels.Width() / place.width)];
            if (c != ground) canvas.SetPixel(place.x + x, place.y + y, c);
        }
    }
}

// Every formula the picture shows, plotted again to fill `place`: all of them when the graph
// draws several into one picture, else the last one drawn.
void DrawGraph(Bitmap& canvas, const graph::GraphElement& element, Rect place, Colour fore,
               Colour ground) {
    // A place reaching far off the canvas comes from damaged data; nothing is plotted for it
    // rather than a picture of any size.
    if (element.formulas.empty() || place.x < -1 || place.y < -1 ||
        place.Right() > canvas.Width() + 1 || place.Bottom() > canvas.Height() + 1)
        return;
    const size_t first = element.options.multiple ? 0 : element.formulas.size() - 1;
    graph::GraphOptions options = element.options;
    Bitmap picture;
    for (size_t i = first; i < element.formulas.size(); ++i) {
        options.multiple = !picture.Empty();
        graph::PlotResult plot = graph::PlotGraphInSize(
            graph::PrepareFormula(element.formulas[i]), element.bounds, options, fore, ground,
            {place.width, place.height}, picture.Empty() ? nullptr : &picture);
        if (!plot.picture.Empty()) picture = std::move(plot.picture);
    }
    if (!picture.Empty())
        canvas.CopyFrom(picture, {0, 0, picture.Width(), picture.Height()}, place.x, place.y);
}

// What one element turns into at the new scale, worked out before anything is drawn.
struct ElementDrawing {
    Rect place;                           // scaled, relative to the scaled bitmap's origin
    std::optional<FittedText> text;       // a text element, fitted to its place
    std::optional<StrokeDrawing> stroke;  // a stroke glyph, drawn from its points
};

// The box of everything drawn: the places, a stroke by the pixels its pen set.
Rect DrawnBox(const std::vector<ElementDrawing>& drawings) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const ElementDrawing& d : drawings) {
        Rect r = d.place;
        if (d.stroke)
            r = {d.place.x + d.stroke->offset.x, d.place.y + d.stroke->offset.y,
                 d.stroke->picture.Width(), d.stroke->picture.Height()};
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.Right());
        bottom = std::max(bottom, r.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

RebuildOutcome RebuildAtScale(SymbolRegistry& registry, int index, Size stretch) {
    RebuildOutcome outcome;
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    SymbolState& base = record.states[1];
    if (base.bitmapWidth <= 0 || base.bitmapHeight <= 0) return outcome;
    const std::optional<std::vector<ElementSpan>> elements =
        WalkElements(base.data, record.dataSize, record.elementCount);
    if (!elements) return outcome;

    float scaleX = float(stretch.width) / float(base.bitmapWidth);
    float scaleY = float(stretch.height) / float(base.bitmapHeight);
    if (base.stretchMode == 0) scaleX = scaleY = std::min(scaleX, scaleY);
    const Colour fore = base.textColor & 0x00FFFFFF;
    const Colour ground = base.backColor & 0x00FFFFFF;
    const double width = std::max(1.0, std::round(double(base.bitmapWidth) * double(scaleX)));
    const double height = std::max(1.0, std::round(double(base.bitmapHeight) * double(scaleY)));
    // Sizes and places are 16-bit in the record.
    if (!(width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide)) return outcome;

    std::vector<ElementDrawing> drawings(elements->size());
    for (size_t i = 0; i < elements->size(); ++i) {
        const ElementSpan& element = (*elements)[i];
        drawings[i].place = ElementRect(element.header, scaleX, scaleY);
        if (element.header.elementKind != kKindText) continue;
        const std::optional<TextSpec> spec = TextSpecAt(base.data, element.offset);
        if (!spec) continue;
        const Rect& place = drawings[i].place;
        FittedText fitted =
            FitTextToSize(TextInputsFor(*spec, base), scaleX, {place.width, place.height});
        outcome.renders += fitted.renders;
        if (CountsAsLargeText(fitted.fontSize, {place.width, place.height}))
            outcome.largeText = true;
        drawings[i].text = std::move(fitted);
    }
    // The pen is chosen once the texts have their sizes: a large text asks for a wider one.
    const StrokeStyle strokeStyle{ChooseLineWidth(base, outcome.largeText), base.antialias != 0,
                                  fore, ground};
    bool hasStrokes = false;
    for (size_t i = 0; i < elements->size(); ++i) {
        if (!IsStrokeElement((*elements)[i].header)) continue;
        const Rect& place = drawings[i].place;
        drawings[i].stroke = DrawStrokeGlyphInPlace((*elements)[i].header.sourceItem,
                                                    {place.width, place.height}, strokeStyle);
        hasStrokes = hasStrokes || drawings[i].stroke.has_value();
    }
    // A wide pen reaches past the lines' places: the picture grows to show it whole and shrinks
    // again with a narrower pen.
    Rect box{0, 0, int(width), int(height)};
    if (hasStrokes) {
        box = DrawnBox(drawings);
        if (box.width > Bitmap::kMaxSide || box.height > Bitmap::kMaxSide) return outcome;
    }
    Bitmap canvas(box.width, box.height, ground);

    StateData rebuilt = base.data;
    for (size_t i = 0; i < elements->size(); ++i) {
        const ElementSpan& element = (*elements)[i];
        ElementDrawing& drawing = drawings[i];
        const Rect place{drawing.place.x - box.x, drawing.place.y - box.y, drawing.place.width,
                         drawing.place.height};
        const std::span<const uint8_t> bytes = std::span<const uint8_t>(base.data).subspan(
            element.offset, size_t(element.header.elementSize));
        if (drawing.text) {
            const Bitmap& text = drawing.text->bitmap;
            canvas.CopyFrom(text, {0, 0, text.Width(), text.Height()}, place.x, place.y);
            std::optional<TextSpec> spec = TextSpecAt(base.data, element.offset);
            spec->fontSize = float(drawing.text->fontSize);
            spec->pointSize = PointSizeFor(drawing.text->fontSize, registry.host.dotsPerInch);
            PutTextSpec(rebuilt, element.offset, *spec);
        } else if (drawing.stroke) {
            const Bitmap& lines = drawing.stroke->picture;
            DrawImage(canvas, lines,
                      {place.x + drawing.stroke->offset.x, place.y + drawing.stroke->offset.y,
                       lines.Width(), lines.Height()},
                      ground);
        } else if (element.header.elementKind == kKindImage) {
            if (const std::optional<Bitmap> pixels = ImageElementPixels(base.data, element.offset))
                DrawImage(canvas, *pixels, place, ground);
        } else if (element.header.elementKind == kKindGraph) {
            if (const std::optional<graph::GraphElement> graph = graph::DecodeGraphElement(bytes))
                DrawGraph(canvas, *graph, place, fore, ground);
        }
        ElementHeader header = element.header;
        header.elementX = int16_t(place.x);
        header.elementY = int16_t(place.y);
        header.elementWidth = int16_t(place.width);
        header.elementHeight = int16_t(place.height);
        PutElementHeader(rebuilt, element.offset, header);
    }

    // What is shown becomes the base: the next stretch starts from these sizes and places.
    base.data = std::move(rebuilt);
    CopyStateKeepingHeap(record, 1, 0);
    SymbolState& current = record.states[0];
    current.bitmapWidth = int16_t(canvas.Width());
    current.bitmapHeight = int16_t(canvas.Height());
    EnforceMinimumWindow(current);
    CopyStateKeepingHeap(record, 0, 1);
    slot.bitmap = std::move(canvas);
    PaintSymbolWindow(registry, index);
    StoreWindowPlacement(registry, index);
    outcome.rebuilt = true;
    return outcome;
}

RebuildOutcome RedrawSymbol(SymbolRegistry& registry, int index) {
    const SymbolState& base = registry.Record(index).states[1];
    return RebuildAtScale(registry, index, {base.bitmapWidth, base.bitmapHeight});
}

}  // namespace nv
