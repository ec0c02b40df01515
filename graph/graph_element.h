#pragma once
// The graph element kept in a graph symbol's element data: the element header, the plot
// parameters and the store of formulas drawn in that symbol.
//
// Layout (362 bytes, little-endian):
//   0  element header (16): kind 4, size 362, x, y, width, height, source kind 6, source item
//  16  ten float32 bounds: xMin xMax yMin yMax tMin tMax thetaMin thetaMax rMin rMax
//  56  uint8 axes, uint8 ticks, uint8 multiple (0 or 1)
//  59  3 reserved bytes, written as 0
//  62  formula store (300): CP932 formulas one after another, each ended by a zero byte
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/formula_errors.h"  // kFormulaStoreFull
#include "graph/plot_settings.h"
#include "symbols/symbol_record.h"

namespace nv::graph {

inline constexpr int kGraphElementSize = 362;
inline constexpr size_t kFormulaStoreSize = 300;
inline constexpr size_t kFormulaStoreOffset = 62;

struct GraphElement {
    // Kind, size and source kind are always written as a graph's.
    ElementHeader header{kKindGraph, kGraphElementSize, 0, 0, 0, 0, kSourceGraph, 0};
    GraphBounds bounds;
    GraphOptions options;
    std::vector<std::string> formulas;  // UTF-8, in the order drawn
};

// Bytes of the store taken by the formulas, zero terminators included.
size_t FormulaStoreUsed(const GraphElement& element);

// Adds a formula to the store: 0, or kFormulaStoreFull (the element unchanged) when its CP932
// length is more than 297 minus the bytes already used.
int AppendFormula(GraphElement& element, std::string_view utf8Formula);

std::vector<uint8_t> EncodeGraphElement(const GraphElement& element);
// nullopt when the bytes are not a whole graph element (short, wrong kind or size).
std::optional<GraphElement> DecodeGraphElement(std::span<const uint8_t> bytes);

}  // namespace nv::graph
