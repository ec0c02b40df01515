#pragma once
// Correcting one element of a composite: a new place or a new size written into the element
// headers of the base state, after which every element is shifted so that the box of all of them
// starts at (0, 0) and the symbol's bitmap takes that box's size. The caller draws the symbol
// again from its base state.
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr int kSmallestCorrectedFontSize = 8;
inline constexpr int kLargestCorrectedFontSize = 250;

// The index (0-based) of the first element of the base state whose rectangle holds `at`
// (relative to the bitmap's top-left); nullopt when none does or the data cannot be walked.
std::optional<int> ElementAt(const SymbolRecord& record, Point at);

// The element's header in the base state.
std::optional<ElementHeader> ElementHeaderOf(const SymbolRecord& record, int element);

// The text of a text element; nullopt for another kind.
std::optional<TextSpec> ElementTextOf(const SymbolRecord& record, int element);

// Element `element` to `at` (relative to the bitmap's top-left). Answers where the old origin
// lies in the new bitmap's coordinates turned round: how far the box's top-left moved (negative
// when an element was moved left of or above the others); nullopt when the data cannot be walked.
std::optional<Point> MoveElement(SymbolRecord& record, int element, Point at);

// Element `element` to the size `size`, its top-left kept; then the box rule as above.
std::optional<Point> ResizeElement(SymbolRecord& record, int element, Size size);

// A text element to font size `fontSize` (its point size for `dotsPerInch`): the header takes
// the size of the ink the text draws at that size, its top-left kept; then the box rule.
std::optional<Point> ResizeTextElement(SymbolRecord& record, int element, int fontSize,
                                       int dotsPerInch);

// What was typed for a picture or graph element, "WxH": the size, or the message that refuses it.
struct TypedSize {
    std::optional<Size> size;
    std::string refusal;
};
TypedSize ReadTypedSize(std::string_view typed, Size client);

}  // namespace nv
