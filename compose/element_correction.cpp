/*
 * Finds, reads and changes single elements in a symbol's base state, and reads a typed size. Every
 * change goes through ChangeElement. It walks the base elements and lets a callback edit one
 * header; the callback may refuse, which leaves the data as it was. It then writes the header
 * back, and KeepBoxAtOrigin shifts all elements so their bounding box starts at (0, 0) and sizes
 * both states' bitmaps to that box.
 */
#include "compose/element_correction.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/leading_number.h"
#include "symbols/element_walk.h"
#include "symbols/record_building.h"
#include "symbols/text_render.h"

namespace nv {

namespace {

// Farther than any window: checked before the conversion to int.
constexpr double kLargestTypedSide = 1 << 20;

std::optional<std::vector<ElementSpan>> BaseElements(const SymbolRecord& record) {
    return WalkElements(record.states[1].data, record.dataSize, record.elementCount);
}

Rect RectOf(const ElementHeader& h) {
    return {h.elementX, h.elementY, h.elementWidth, h.elementHeight};
}

// Shifts every element so that the box of all of them starts at (0, 0) and gives the bitmap its
// size; answers the box's old top-left.
Point KeepBoxAtOrigin(SymbolRecord& record, const std::vector<ElementSpan>& elements) {
    StateData& data = record.states[1].data;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const ElementSpan& e : elements) {
        // Headers are read again from the data, not taken from the walked copies, because one
        // header has just been changed.
        const Rect r = RectOf(*ElementHeaderAt(data, e.offset));
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.Right());
        bottom = std::max(bottom, r.Bottom());
    }
    for (const ElementSpan& e : elements) {
        ElementHeader h = *ElementHeaderAt(data, e.offset);
        h.elementX = int16_t(h.elementX - left);
        h.elementY = int16_t(h.elementY - top);
        PutElementHeader(data, e.offset, h);
    }
    // An element moved past the right or bottom edge would otherwise be cut.
    for (SymbolState* state : {&record.states[1], &record.states[0]}) {
        state->bitmapWidth = int16_t(right - left);
        state->bitmapHeight = int16_t(bottom - top);
    }
    // Elements at (5, 3) sized 10x10 and at (-4, 8) sized 6x6 give the box -4..15 by 3..14. Every
    // element moves by (4, -3), the bitmap becomes 19x11 and (-4, 3) is answered.
    return {left, top};
}

template <typename Change>
std::optional<Point> ChangeElement(SymbolRecord& record, int element, Change change) {
    const std::optional<std::vector<ElementSpan>> elements = BaseElements(record);
    if (!elements || element < 0 || size_t(element) >= elements->size()) return std::nullopt;
    const size_t offset = (*elements)[size_t(element)].offset;
    ElementHeader header = *ElementHeaderAt(record.states[1].data, offset);
    // A refusing change returns before anything is written, so the record stays as it was.
    if (!change(header, offset)) return std::nullopt;
    PutElementHeader(record.states[1].data, offset, header);
    return KeepBoxAtOrigin(record, *elements);
}

// A side as typed: the leading number, 0 when there is none.
double SideOf(std::string_view typed) { return ReadLeadingNumber(typed).value_or(0); }

}  // namespace

std::optional<int> ElementAt(const SymbolRecord& record, Point at) {
    const std::optional<std::vector<ElementSpan>> elements = BaseElements(record);
    if (!elements) return std::nullopt;
    // The first element in walk order wins where rectangles overlap; an element at x 10 of width 5
    // holds x 10 through 15.
    for (size_t i = 0; i < elements->size(); ++i) {
        const ElementHeader& h = (*elements)[i].header;
        // Both edges belong to the element, as the rectangles are tested.
        if (at.x >= h.elementX && at.x <= h.elementX + h.elementWidth && at.y >= h.elementY &&
            at.y <= h.elementY + h.elementHeight)
            return int(i);
    }
    return std::nullopt;
}

std::optional<ElementHeader> ElementHeaderOf(const SymbolRecord& record, int element) {
    const std::optional<std::vector<ElementSpan>> elements = BaseElements(record);
    if (!elements || element < 0 || size_t(element) >= elements->size()) return std::nullopt;
    return (*elements)[size_t(element)].header;
}

std::optional<TextSpec> ElementTextOf(const SymbolRecord& record, int element) {
    const std::optional<std::vector<ElementSpan>> elements = BaseElements(record);
    if (!elements || element < 0 || size_t(element) >= elements->size()) return std::nullopt;
    const ElementSpan& span = (*elements)[size_t(element)];
    if (span.header.elementKind != kKindText) return std::nullopt;
    return TextSpecAt(record.states[1].data, span.offset);
}

std::optional<Point> MoveElement(SymbolRecord& record, int element, Point at) {
    return ChangeElement(record, element, [&](ElementHeader& h, size_t) {
        h.elementX = int16_t(at.x);
        h.elementY = int16_t(at.y);
        return true;
    });
}

std::optional<Point> ResizeElement(SymbolRecord& record, int element, Size size) {
    return ChangeElement(record, element, [&](ElementHeader& h, size_t) {
        h.elementWidth = int16_t(size.width);
        h.elementHeight = int16_t(size.height);
        return true;
    });
}

std::optional<Point> ResizeTextElement(SymbolRecord& record, int element, int fontSize,
                                       int dotsPerInch) {
    return ChangeElement(record, element, [&](ElementHeader& h, size_t offset) {
        std::optional<TextSpec> spec = TextSpecAt(record.states[1].data, offset);
        // Only a text element with a readable spec can be resized this way.
        if (h.elementKind != kKindText || !spec) return false;
        spec->fontSize = float(fontSize);
        spec->pointSize = PointSizeFor(fontSize, dotsPerInch);
        // The new size is measured by rendering the text with the base state's settings; empty ink
        // refuses the change before the spec is written.
        const Bitmap ink = RenderTextSymbol(TextInputsFor(*spec, record.states[1])).bitmap;
        if (ink.Empty()) return false;
        PutTextSpec(record.states[1].data, offset, *spec);
        h.elementWidth = int16_t(ink.Width());
        h.elementHeight = int16_t(ink.Height());
        return true;
    });
}

TypedSize ReadTypedSize(std::string_view typed, Size client) {
    // The first x or X splits width from height, and each side's leading number counts: "120x80.6"
    // gives 120 and 81 after rounding.
    const size_t x = typed.find_first_of("xX");
    if (x == std::string_view::npos) return {std::nullopt, "x がありません。"};
    const double width = SideOf(typed.substr(0, x));
    const double height = SideOf(typed.substr(x + 1));
    // A side with no number reads as 0 and is refused here.
    if (!(width >= 1 && height >= 1)) return {std::nullopt, "幅又は高さは 1 以上が必要です。"};
    // Both limits are checked on the double, before lround converts it to int.
    if (width > client.width || width > kLargestTypedSide)
        return {std::nullopt,
                "幅は" + std::to_string(client.width) + " 以下でなければなりません。"};
    if (height > client.height || height > kLargestTypedSide)
        return {std::nullopt,
                "高さは" + std::to_string(client.height) + " 以下でなければなりません。"};
    return {Size{int(std::lround(width)), int(std::lround(height))}, {}};
}

}  // namespace nv
