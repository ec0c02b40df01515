#pragma once
// Records of composite symbols built from a short description of their elements, as a file
// could hold them: each state's block written on its own.
#include <string>
#include <vector>

#include "symbols/symbol_record.h"

namespace nv::test {

struct ElementAt {
    uint8_t kind = kKindText;
    int16_t x = 0, y = 0, width = 10, height = 12;
    std::string text = "x";
    float fontSize = 22;
    std::string face = "Times New Roman";
};

// The elements one after another: a text element of 93 bytes, an image or graph element of
// its header and 8 bytes of payload.
inline StateData Block(const std::vector<ElementAt>& elements) {
    StateData data;
    for (const ElementAt& e : elements) {
        const size_t at = data.size();
        const bool text = e.kind == kKindText;
        ElementHeader header;
        header.elementKind = e.kind;
        header.elementSize = int32_t(text ? kTextElementSize : kElementHeaderSize + 8);
        header.elementX = e.x;
        header.elementY = e.y;
        header.elementWidth = e.width;
        header.elementHeight = e.height;
        data.resize(at + size_t(header.elementSize));
        PutElementHeader(data, at, header);
        if (text) {
            TextSpec spec;
            spec.text = e.text;
            spec.fontSize = e.fontSize;
            spec.fontName = e.face;
            PutTextSpec(data, at, spec);
        }
    }
    return data;
}

// A record whose current state holds `made` and whose base state `shown`, counted by the
// longer of the two.
inline SymbolRecord RecordOf(const std::vector<ElementAt>& made,
                             const std::vector<ElementAt>& shown) {
    SymbolRecord record;
    record.symbolName = "Symbol080517_007";
    record.kind = kKindText;
    record.elementCount = int16_t(std::max(made.size(), shown.size()));
    record.states[0].data = Block(made);
    record.states[1].data = Block(shown);
    record.dataSize = int32_t(std::max(record.states[0].data.size(), record.states[1].data.size()));
    return record;
}

inline SymbolRecord RecordOf(const std::vector<ElementAt>& elements) {
    return RecordOf(elements, elements);
}

}  // namespace nv::test
