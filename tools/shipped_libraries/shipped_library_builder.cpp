#include "tools/shipped_libraries/shipped_library_builder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/batch_desk.h"
#include "compose/compose_hits.h"
#include "compose/stroke_drawing.h"
#include "imageio/restore_stored_symbol.h"
#include "library/library_changes.h"
#include "library/library_files.h"
#include "platform/files.h"
#include "symbols/image_symbol.h"
#include "symbols/text_render.h"

namespace nv {

namespace {

// Where the elements are laid out on the headless desk: far enough in that nothing reaches
// the main window's edge.
constexpr Point kLayoutOrigin = {300, 300};

// An element as made: its symbol and the box its picture takes in the layout.
struct MadeElement {
    int index = 0;
    Rect box;
    int baseline = 0;  // from the box's top
};

// The baseline of text in `inputs`' font, from the top of the drawing canvas: the foot of a
// capital, which sits on it.
int CanvasBaseline(const TextRenderInputs& inputs) {
    TextRenderInputs probe = inputs;
    probe.text.assign(1, 'H');
    const TextSymbolRendering drawn = RenderTextSymbol(probe);
    return drawn.ink.y + drawn.ink.height;
}

std::optional<MadeElement> MakeText(SymbolRegistry& registry, const ShippedElement& element) {
    TextRenderInputs inputs;
    inputs.text = std::string(element.text);
    inputs.fontSize = element.size;
    inputs.italic = element.italic;
    const TextSymbolRendering drawn = RenderTextSymbol(inputs);
    const std::optional<int> index = NewTextSymbol(registry, inputs);
    if (!index) return std::nullopt;
    const Bitmap& bitmap = registry.Slot(*index).bitmap;
    return MadeElement{*index,
                       {0, 0, bitmap.Width(), bitmap.Height()},
                       CanvasBaseline(inputs) - drawn.ink.y};
}

std::optional<MadeElement> MakeLine(SymbolRegistry& registry, const ShippedElement& element,
                                    int width) {
    const StrokeStyle style;
    std::optional<StrokeDrawing> drawing =
        DrawStrokeGlyphInPlace(element.glyph, {width, element.lineHeight}, style);
    if (!drawing) return std::nullopt;
    CleanedPicture picture{std::move(drawing->picture), style.back, style.ink};
    const std::optional<int> index =
        NewImageSymbol(registry, std::move(picture), kSourcePalette, int16_t(element.glyph));
    if (!index) return std::nullopt;
    const Bitmap& bitmap = registry.Slot(*index).bitmap;
    return MadeElement{*index, {0, 0, bitmap.Width(), bitmap.Height()}, bitmap.Height()};
}

// A drawn line's width: given, the reference's width + 6 (0), or the widest element's + 6 (-1).
int LineWidth(const ShippedElement& element, const std::vector<MadeElement>& made,
              const MadeElement& xRef) {
    if (element.lineWidth > 0) return element.lineWidth;
    int widest = xRef.box.width;
    if (element.lineWidth < 0)
        for (const MadeElement& m : made) widest = std::max(widest, m.box.width);
    return widest + 6;
}

int PlaceAcross(AlongX x, int dx, const Rect& ref, int width) {
    switch (x) {
        case AlongX::After: return ref.x + ref.width + dx;
        case AlongX::Left: return ref.x + dx;
        case AlongX::Centre: return ref.x + (ref.width - width) / 2 + dx;
    }
    return ref.x;
}

int PlaceUpDown(AlongY y, int dy, const MadeElement& ref, const MadeElement& self) {
    const Rect& r = ref.box;
    const int height = self.box.height;
    switch (y) {
        case AlongY::Baseline: return r.y + ref.baseline - self.baseline + dy;
        case AlongY::Top: return r.y + dy;
        case AlongY::Middle: return r.y + (r.height - height) / 2 + dy;
        case AlongY::Bottom: return r.y + r.height - height + dy;
        case AlongY::Above: return r.y - height - dy;
        case AlongY::Below: return r.y + r.height + dy;
    }
    return r.y;
}

const MadeElement& Reference(const std::vector<MadeElement>& made, int ref) {
    return ref < 0 || size_t(ref) >= made.size() ? made.back() : made[size_t(ref)];
}

// Moves the symbol's window so that its picture's top-left stands at `at` of the layout.
void PlaceWindow(SymbolRegistry& registry, int index, Point at) {
    WindowSystem& ws = *registry.host.ws;
    SymbolSlot& slot = registry.Slot(index);
    StoreWindowPlacement(registry, index);
    const Rect inWindow = ContentRect(slot).value_or(ContentArea{}).inWindow;
    ws.Move(slot.window, kLayoutOrigin.x + at.x - inWindow.x, kLayoutOrigin.y + at.y - inWindow.y);
    StoreWindowPlacement(registry, index);
}

// Makes and places every element; nullopt (with `problem` set) when one cannot be made.
std::optional<std::vector<MadeElement>> LayOut(SymbolRegistry& registry,
                                               const ShippedSymbol& symbol, std::string& problem) {
    std::vector<MadeElement> made;
    for (const ShippedElement& element : symbol.elements) {
        std::optional<MadeElement> m;
        if (element.text.empty()) {
            const MadeElement& xRef = made.empty() ? MadeElement{} : Reference(made, element.xRef);
            m = MakeLine(registry, element, LineWidth(element, made, xRef));
        } else {
            m = MakeText(registry, element);
        }
        if (!m) {
            problem = std::string(symbol.name) + ": an element could not be made";
            return std::nullopt;
        }
        if (!made.empty()) {
            m->box.x = PlaceAcross(element.x, element.dx, Reference(made, element.xRef).box,
                                   m->box.width);
            m->box.y = PlaceUpDown(element.y, element.dy, Reference(made, element.yRef), *m);
        }
        PlaceWindow(registry, m->index, {m->box.x, m->box.y});
        made.push_back(*m);
    }
    return made;
}

// Clears the desk for the next symbol: every window made for the last one goes, and the
// indexes are handed out again from the start.
void ClearDesk(SymbolRegistry& registry, int first) {
    for (int index = registry.nextSymbolIndex - 1; index >= first; --index)
        if (registry.IsLive(index)) DeleteSymbolWindow(registry, index);
    registry.nextSymbolIndex = first;
}

// The library's files in `folder` removed, so the build starts from nothing.
void RemoveLibraryFiles(const LibraryFiles& files) {
    for (const std::string& path : {files.index, files.data, files.wholeImage, files.images})
        if (!path.empty()) DeleteFile(path);
}

}  // namespace

std::string BuildShippedLibrary(const std::string& folder, int library,
                                std::span<const ShippedSymbol> symbols) {
    const LibraryFiles files = LibraryFilesIn(folder, library);
    RemoveLibraryFiles(files);
    BatchDesk desk;
    SymbolRegistry& registry = desk.registry;
    ComposeHost host;
    host.ws = &desk.ws;
    host.symbols = &registry;
    host.mainWindow = registry.host.mainWindow;
    host.inputStalled = [] { return true; };
    host.restoreSymbol = [&registry](SymbolRecord stored) {
        return RestoreStoredSymbol(registry, std::move(stored));
    };
    const int first = registry.nextSymbolIndex;
    for (const ShippedSymbol& symbol : symbols) {
        std::string problem;
        const std::optional<std::vector<MadeElement>> made = LayOut(registry, symbol, problem);
        if (!made) return problem;
        std::vector<int> parts;
        for (const MadeElement& m : *made) parts.push_back(m.index);
        const std::optional<int> composite = ComposeHits(host, parts, parts);
        if (!composite) return std::string(symbol.name) + ": the elements did not compose";
        SymbolRecord record = registry.Record(*composite);
        record.symbolName = std::string(symbol.name);
        const LibraryChangeResult result =
            RegisterSymbol(files, record, registry.Slot(*composite).bitmap);
        if (!result.done) return std::string(symbol.name) + ": " + result.message;
        ClearDesk(registry, first);
    }
    return {};
}

}  // namespace nv
