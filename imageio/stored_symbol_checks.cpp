/*
 * Decides whether a record read from a StoredSymbol holds only values a symbol can have.
 * ImpossibleSymbolValue checks the record's kind and element count, then the base state's picture
 * and window sides, then walks the base state's elements with WalkElements and checks each by its
 * kind. When hasImage is -1 the pre-rotation state's elements are walked too. The first failing
 * check names the part, and an empty string means every check passed.
 */
#include "imageio/stored_symbol_checks.h"

#include <cmath>

#include "graph/graph_element.h"
#include "symbols/element_walk.h"
#include "symbols/image_symbol.h"

namespace nv {

namespace {

// Upper bound for record.kind: the three element-kind constants ORed together;
// ImpossibleSymbolValue refuses anything outside 1 to this value.
constexpr int kLargestKind = kKindText | kKindImage | kKindGraph;

// Inclusive range 1 to Bitmap::kMaxSide, so zero and negative sides fail.
bool SideAllowed(int pixels) { return pixels >= 1 && pixels <= Bitmap::kMaxSide; }

// A state's picture and window must have pixels, and a window side must fit its 16-bit field.
bool StateSizesAllowed(const SymbolState& state) {
    return SideAllowed(state.bitmapWidth) && SideAllowed(state.bitmapHeight) &&
           SideAllowed(state.WindowWidth()) && SideAllowed(state.WindowHeight());
}

// The element must be at least kTextElementSize bytes long, and its font size must be finite and
// positive. NaN and infinity fail isfinite, and zero fails the second test.
bool TextElementAllowed(const StateData& data, const ElementSpan& element) {
    if (size_t(element.header.elementSize) < kTextElementSize) return false;
    const std::optional<TextSpec> spec = TextSpecAt(data, element.offset);
    return spec && std::isfinite(spec->fontSize) && spec->fontSize > 0;
}

// Width, height and the pixels they claim must fit in the element.
bool ImageElementAllowed(const StateData& data, const ElementSpan& element) {
    const size_t size = size_t(element.header.elementSize);
    // The element must hold its header plus the image payload header before the two sides are read
    // from just past the element header.
    if (size < kElementHeaderSize + kImagePayloadHeader) return false;
    ByteReader in(std::span<const uint8_t>(data).subspan(element.offset + kElementHeaderSize,
                                                         kImagePayloadHeader));
    const int width = in.I16();
    const int height = in.I16();
    // Zero or negative sides are refused before the product is formed.
    if (width <= 0 || height <= 0) return false;
    // The pixel bytes are computed in 64 bits so the product cannot overflow. For example, 10 x 10
    // needs 400 bytes after both headers.
    return 4 * uint64_t(width) * uint64_t(height) <=
           size - kElementHeaderSize - kImagePayloadHeader;
}

// A graph element must decode from exactly its own bytes, and every one of its ten bounds must be
// finite.
bool GraphElementAllowed(const StateData& data, const ElementSpan& element) {
    const std::optional<graph::GraphElement> graph = graph::DecodeGraphElement(
        std::span<const uint8_t>(data).subspan(element.offset, size_t(element.header.elementSize)));
    if (!graph) return false;
    const graph::GraphBounds& b = graph->bounds;
    for (float bound :
         {b.xMin, b.xMax, b.yMin, b.yMax, b.tMin, b.tMax, b.thetaMin, b.thetaMax, b.rMin, b.rMax})
        if (!std::isfinite(bound)) return false;
    return true;
}

bool ElementsAllowed(const SymbolRecord& record, const StateData& data) {
    // WalkElements splits the data into elementCount elements within dataSize bytes; nullopt (a
    // layout that does not fit) refuses the state.
    const std::optional<std::vector<ElementSpan>> elements =
        WalkElements(data, record.dataSize, record.elementCount);
    if (!elements) return false;
    for (const ElementSpan& element : *elements) {
        switch (element.header.elementKind) {
            case kKindText:
                if (!TextElementAllowed(data, element)) return false;
                break;
            case kKindImage:
                if (!ImageElementAllowed(data, element)) return false;
                break;
            case kKindGraph:
                if (!GraphElementAllowed(data, element)) return false;
                break;
            // A kind other than text, image or graph refuses the whole state.
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

// Checks run in this order and the first failure names the part. states[0] is never looked at.
std::string ImpossibleSymbolValue(const SymbolRecord& record) {
    if (record.kind < 1 || record.kind > kLargestKind) return "種類";
    if (record.elementCount < 1) return "要素数";
    if (!StateSizesAllowed(record.states[1])) return "大きさ";
    if (!ElementsAllowed(record, record.states[1].data)) return "要素";
    // The state kept from before a rotation is not drawn when the symbol is restored (library
    // files written elsewhere leave its sizes empty); only its elements are checked.
    if (record.hasImage == -1 && !ElementsAllowed(record, record.states[2].data))
        return "回転前の要素";
    return {};
}

}  // namespace nv
