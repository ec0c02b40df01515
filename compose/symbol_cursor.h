#pragma once
// The pointer resting on a symbol window: the border zone under it, its pointer shape, and
// what a press there starts.
#include "compose/compose_host.h"

namespace nv {

// How long the pump may wait while the pointer rests on a symbol window; pointer moves and
// presses over our windows wake it at once.
inline constexpr int kHoverWaitMs = 50;

// Runs while the pointer stays on symbol `index`. Hands back to the main loop when the pointer
// leaves, a control event arrives, End or F8 is down, Enter is down in an input box, or after a
// gesture: the left button moves the window (interior) or resizes it (border), the right
// button starts an enclosing drag or, without a drag, opens the popup menu; so do the Menu key
// and Shift+F10.
void TrackSymbolCursor(const ComposeHost& host, ComposeState& state, int index);

// Puts `index` at the front of the symbols the user has touched.
void BringToFront(ComposeState& state, int index);

}  // namespace nv
