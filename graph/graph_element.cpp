#include "graph/graph_element.h"

#include "platform/byte_io.h"
#include "platform/cp932.h"

namespace nv::graph {
namespace {

// The store keeps three bytes spare behind the last formula: a formula goes in only when its
// length is at most 297 minus the bytes already used.
constexpr size_t kStoreLimit = kFormulaStoreSize - 3;

}  // namespace

size_t FormulaStoreUsed(const GraphElement& element) {
    size_t used = 0;
    for (const std::string& formula : element.formulas) used += ToCp932(formula).size() + 1;
    return used;
}

int AppendFormula(GraphElement& element, std::string_view utf8Formula) {
    const size_t used = FormulaStoreUsed(element);
    const size_t length = ToCp932(utf8Formula).size();
    if (used > kStoreLimit || length > kStoreLimit - used) return kFormulaStoreFull;
    element.formulas.emplace_back(utf8Formula);
    return 0;
}

std::vector<uint8_t> EncodeGraphElement(const GraphElement& element) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kGraphElementSize);
    ByteWriter w(bytes);
    ElementHeader header = element.header;
    header.elementKind = kKindGraph;
    header.elementSize = kGraphElementSize;
    header.sourceKind = kSourceGraph;
    WriteElementHeader(w, header);

    const GraphBounds& b = element.bounds;
    for (float bound :
         {b.xMin, b.xMax, b.yMin, b.yMax, b.tMin, b.tMax, b.thetaMin, b.thetaMax, b.rMin, b.rMax}) {
        w.F32(bound);
    }
    w.U8(element.options.axes ? 1 : 0);
    w.U8(element.options.ticks ? 1 : 0);
    w.U8(element.options.multiple ? 1 : 0);
    w.Zeros(3);

    size_t used = 0;
    for (const std::string& formula : element.formulas) {
        const std::string cp932 = ToCp932(formula);
        // Formulas that never went through AppendFormula may not fit: the store ends before them.
        if (cp932.empty() || cp932.size() + 1 > kFormulaStoreSize - used) break;
        w.Bytes({reinterpret_cast<const uint8_t*>(cp932.data()), cp932.size()});
        w.U8(0);
        used += cp932.size() + 1;
    }
    w.Zeros(kFormulaStoreSize - used);
    return bytes;
}

std::optional<GraphElement> DecodeGraphElement(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    GraphElement element;
    element.header = ReadElementHeader(r);
    if (!r.Ok() || element.header.elementKind != kKindGraph ||
        element.header.elementSize != kGraphElementSize) {
        return std::nullopt;
    }

    GraphBounds& b = element.bounds;
    for (float* bound : {&b.xMin, &b.xMax, &b.yMin, &b.yMax, &b.tMin, &b.tMax, &b.thetaMin,
                         &b.thetaMax, &b.rMin, &b.rMax}) {
        *bound = r.F32();
    }
    element.options.axes = r.U8() != 0;
    element.options.ticks = r.U8() != 0;
    element.options.multiple = r.U8() != 0;
    r.Bytes(3);

    const std::span<const uint8_t> store = r.Bytes(kFormulaStoreSize);
    if (!r.Ok()) return std::nullopt;
    // Each formula ends at its zero byte; an empty one ends the list, and bytes left without a
    // terminator are not a formula.
    size_t start = 0;
    for (size_t i = 0; i < store.size(); ++i) {
        if (store[i] != 0) continue;
        if (i == start) break;
        element.formulas.push_back(
            FromCp932({reinterpret_cast<const char*>(store.data() + start), i - start}));
        start = i + 1;
    }
    return element;
}

}  // namespace nv::graph
