#pragma once
// Rebuilding a symbol at a new size from its base state, element by element: texts rendered
// again at a fitting font size, stroke glyphs drawn again from their points with the chosen pen,
// images rescaled from their stored pixels, graphs plotted again into their new place.
#include "platform/geometry.h"
#include "symbols/symbol_registry.h"

namespace nv {

struct RebuildOutcome {
    bool rebuilt = false;  // false: the element data could not be walked; nothing changed
    int renders = 0;       // text renderings it took
    // A text element came out at 23 or more on a place of sensible shape: the program's own
    // line width for strokes is chosen by it.
    bool largeText = false;
};

// Rebuilds symbol `index` so that its bitmap is about `stretch` (both factors the smaller one
// when the symbol keeps its aspect ratio). The base state then describes what is shown: its
// sizes and element rectangles are the new ones, its texts carry their new font sizes. A pen
// wider than a pixel may reach past the lines' places: the bitmap then grows by that overhang
// and the places move with it. The window keeps its place and margins; the current state's own
// element data is not touched.
RebuildOutcome RebuildAtScale(SymbolRegistry& registry, int index, Size stretch);

// Draws the symbol again from its base state at its own size (after a change of colour, line
// width or anti-aliasing).
RebuildOutcome RedrawSymbol(SymbolRegistry& registry, int index);

}  // namespace nv
