#pragma once
// Stretching a symbol by its border: a red dotted frame follows the pointer, and on release the
// symbol is rebuilt at the frame's size from its base state.
#include "compose/compose_host.h"

namespace nv {

inline constexpr Colour kStretchFrameColour = 0x0000FF;  // red

// Runs while a mouse button is held after a left press in `borderZone` of symbol `index`.
// Symbols with text, and those set to keep their aspect ratio, keep it. Esc, a drag that never
// moved the frame or one that ends where it began leave the symbol untouched.
void StretchSymbol(const ComposeHost& host, int index, int borderZone);

}  // namespace nv
