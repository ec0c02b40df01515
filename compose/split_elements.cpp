/*
 * Copies the elements of a composite symbol that a drag rectangle touches into a new, separate
 * symbol. SplitPiece walks the base state's element data and places each element's scale-1
 * rectangle on the main window, using the window position and the base margins. It keeps the
 * touched elements and their common box, then builds a record whose data holds copies of those
 * elements, repositioned relative to that box. SplitEnclosedElements hands that record to the
 * host's restoreSymbol callback and names the new symbol. The composite record is only read.
 */
#include "compose/split_elements.h"

#include <algorithm>
#include <climits>

#include "compose/element_layout.h"

namespace nv {

namespace {

// One element to copy, together with its rectangle in main-window pixels.
struct Selected {
    ElementSpan element;
    EdgeRect placed;  // main-window pixels
};

}  // namespace

std::optional<SymbolRecord> SplitPiece(const SymbolRecord& composite, EdgeRect drag) {
    const SymbolState& base = composite.states[1];
    const std::optional<std::vector<ElementSpan>> elements =
        WalkElements(base.data, composite.dataSize, composite.elementCount);
    if (!elements) return std::nullopt;

    std::vector<Selected> selected;
    // Starts inverted so the first touched element sets it; e.g. elements at (10,10)-(29,19) and
    // (25,30)-(44,39) give the box (10,10)-(44,39).
    EdgeRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // Element positions are relative to the bitmap's top-left, which lies inside the window by the
    // base margins.
    const int originX = composite.windowLeft + base.marginLeft;
    const int originY = composite.windowTop + base.marginTop;
    for (const ElementSpan& element : *elements) {
        const EdgeRect placed =
            EdgeRect::From(ElementRect(element.header, 1, 1)).Shifted(originX, originY);
        if (!placed.Touches(drag)) continue;
        selected.push_back({element, placed});
        box = {std::min(box.left, placed.left), std::min(box.top, placed.top),
               std::max(box.right, placed.right), std::max(box.bottom, placed.bottom)};
    }
    if (selected.empty()) return std::nullopt;

    SymbolRecord piece;
    piece.symbolName = composite.symbolName;
    piece.states[1] = base;
    SymbolState& pieceBase = piece.states[1];
    // With zero margins the piece's bitmap is exactly the common box.
    pieceBase.marginLeft = pieceBase.marginTop = pieceBase.marginRight = pieceBase.marginBottom = 0;
    pieceBase.bitmapWidth = int16_t(box.Width());
    pieceBase.bitmapHeight = int16_t(box.Height());
    StateData& data = pieceBase.data;
    // data starts as a copy of the composite's whole data, so it is emptied before only the
    // selected elements are appended.
    data.clear();
    for (const Selected& s : selected) {
        // The copied element's header sits at this offset, where it is rewritten after the copy.
        const size_t at = data.size();
        const auto from = base.data.begin() + std::ptrdiff_t(s.element.offset);
        data.insert(data.end(), from, from + s.element.header.elementSize);
        ElementHeader header = s.element.header;
        // Positions become relative to the box, e.g. an element at left 25 in a box starting at 10
        // gets elementX 15.
        header.elementX = int16_t(s.placed.left - box.left);
        header.elementY = int16_t(s.placed.top - box.top);
        PutElementHeader(data, at, header);
        // Only the text, image and graph bits of each element's kind are ORed into the piece's
        // kind.
        piece.kind |= uint8_t(header.elementKind & (kKindText | kKindImage | kKindGraph));
    }
    piece.elementCount = int16_t(selected.size());
    piece.dataSize = int32_t(data.size());
    // The piece starts shown exactly as its base.
    piece.states[0] = pieceBase;
    return piece;
}

std::optional<int> SplitEnclosedElements(const ComposeHost& host, int composite, EdgeRect drag) {
    SymbolRegistry& registry = host.Symbols();
    // Without a restoreSymbol callback, or when the composite is not live, nothing is made.
    if (!host.restoreSymbol || !registry.IsLive(composite)) return std::nullopt;
    std::optional<SymbolRecord> piece = SplitPiece(registry.Record(composite), drag);
    if (!piece) return std::nullopt;
    const std::optional<int> made = host.restoreSymbol(std::move(*piece));
    if (made) {
        // Naming happens only for a symbol the host actually made.
        SetKindName(registry, *made);
        MakeSymbolName(registry, *made);
    }
    return made;
}

}  // namespace nv
