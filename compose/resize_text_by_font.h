#pragma once
// A border drag on a simple text symbol: the text is drawn again at a larger or smaller font
// size as the pointer moves, instead of being magnified.
#include "compose/compose_host.h"

namespace nv {

// The font size after a pointer movement of `delta` in `borderZone`, within 8..250: the left
// and top sides and the left corners shrink the text as the pointer moves left (or up), the
// others grow it; the corners follow the horizontal movement only.
int FontSizeAfter(int size, int borderZone, Point delta);

// One step of the drag: the text of `inputs` drawn at `size` becomes what symbol `index` shows,
// in a window of at least 8 x 8. False (nothing changed) when it draws no ink.
bool ShowTextAtSize(SymbolRegistry& registry, int index, TextRenderInputs inputs, int size);

// Runs while the left button is held after a press in `borderZone` of simple text symbol
// `index`. On release a changed size makes the symbol a text of that size; Esc puts it back.
void ResizeTextByFont(const ComposeHost& host, int index, int borderZone);

}  // namespace nv
