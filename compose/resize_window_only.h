#pragma once
// A border drag on a symbol set to "ウィンドウのサイズだけ変更": the window changes, the bitmap
// does not; it keeps its place on the screen and the window may cut it.
#include "compose/compose_host.h"

namespace nv {

inline constexpr Colour kWindowFrameColour = 0xFF0000;  // blue

// Runs while the left button is held after a press in `borderZone` of symbol `index`.
void ResizeWindowOnly(const ComposeHost& host, int index, int borderZone);

}  // namespace nv
