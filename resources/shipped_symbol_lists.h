#pragma once
// The symbols of the two libraries that ship with the program, as data: each one is a composite
// of text (and drawn line) elements, placed against one another. The program's build turns
// these lists into the library files; the elements stay separate, so a recalled symbol can be
// edited part by part.
#include <span>
#include <string_view>
#include <vector>

namespace nv {

// Where an element stands across, against the element `xRef` (an earlier one of the list; -1
// the one just before).
enum class AlongX {
    After,   // its left edge dx pixels right of the reference's right edge
    Left,    // left edges aligned, then moved by dx
    Centre,  // centres aligned, then moved by dx
};

// Where it stands up and down, against the element `yRef`.
enum class AlongY {
    Baseline,  // the text lines' baselines aligned (a drawn line's baseline is its bottom)
    Top,       // top edges aligned
    Middle,    // centres aligned
    Bottom,    // bottom edges aligned
    Above,     // its bottom edge dy pixels above the reference's top (dy counts upwards)
    Below,     // its top edge dy pixels below the reference's bottom
};

struct ShippedElement {
    std::string_view text;  // a text element's characters; empty for a drawn line
    int size = 22;          // the font's cell height in pixels
    bool italic = false;
    int glyph = 0;          // a drawn line: the stroke glyph it is drawn from
    int lineWidth = 0;      // and the width its lines span; 0: the x reference's width + 6
    int lineHeight = 1;
    // Placement; the first element stands at the origin and ignores these.
    int xRef = -1;
    AlongX x = AlongX::After;
    int dx = 2;
    int yRef = -1;
    AlongY y = AlongY::Baseline;
    int dy = 0;
};

struct ShippedSymbol {
    std::string_view name;  // the symbol's name in the library (its list line)
    std::vector<ShippedElement> elements;
};

// Program library records 0..8, in record order: the palettes' cells read them by number.
std::span<const ShippedSymbol> ProgramLibrarySymbols();

// The extended library as shipped: everyday notation.
std::span<const ShippedSymbol> ExtendedLibrarySymbols();

}  // namespace nv
