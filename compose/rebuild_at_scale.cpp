#include "compose/rebuild_at_scale.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "compose/element_layout.h"
#include "compose/fit_text_to_size.h"
#include "graph/formula.h"
#include "graph/graph_element.h"
#include "graph/plot_graph.h"
#include "symbols/image_symbol.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// Shapes that count for the line-width rule: more than 7 pixels on a side, height to width
// strictly between 1:3 and 3:1.
constexpr int kLargeTextSize = 23;
bool SensibleShape(Size place) {
    if (place.width <= 7 && place.height <= 7) return false;
    const double ratio = double(place.height) / double(place.width);
    return ratio > 0.333 && ratio < 3;
}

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
    Bitmap canvas(int(width), int(height), ground);

    StateData rebuilt = base.data;
    for (const ElementSpan& element : *elements) {
        const Rect place = ElementRect(element.header, scaleX, scaleY);
        const std::span<const uint8_t> bytes = std::span<const uint8_t>(base.data).subspan(
            element.offset, size_t(element.header.elementSize));
        switch (element.header.elementKind) {
            case kKindText: {
                std::optional<TextSpec> spec = TextSpecAt(base.data, element.offset);
                if (!spec) break;
                const FittedText fitted =
                    FitTextToSize(TextInputsFor(*spec, base), scaleX, {place.width, place.height});
                outcome.renders += fitted.renders;
                if (fitted.fontSize >= kLargeTextSize && SensibleShape({place.width, place.height}))
                    outcome.largeText = true;
                canvas.CopyFrom(fitted.bitmap,
                                {0, 0, fitted.bitmap.Width(), fitted.bitmap.Height()}, place.x,
                                place.y);
                spec->fontSize = float(fitted.fontSize);
                spec->pointSize = PointSizeFor(fitted.fontSize, registry.host.dotsPerInch);
                PutTextSpec(rebuilt, element.offset, *spec);
                break;
            }
            case kKindImage:
                if (const std::optional<Bitmap> pixels =
                        ImageElementPixels(base.data, element.offset))
                    DrawImage(canvas, *pixels, place, ground);
                break;
            case kKindGraph:
                if (const std::optional<graph::GraphElement> graph =
                        graph::DecodeGraphElement(bytes))
                    DrawGraph(canvas, *graph, place, fore, ground);
                break;
            default:
                break;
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
