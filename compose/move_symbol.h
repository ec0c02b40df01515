#pragma once
// Dragging a symbol window by its interior.
#include "compose/compose_host.h"

namespace nv {

// The work area begins right of the explanation panel and below the menu strip; a moved
// window keeps at least kMinVisible pixels inside it on each axis.
inline constexpr int kWorkAreaLeft = 216;
inline constexpr int kWorkAreaTop = 80;
inline constexpr int kMinVisible = 16;

// Whether a window `width` wide may stand at column `x` of the main window's client area,
// whose width is `workWidth`; likewise for rows.
bool MoveAllowedX(int x, int width, int workWidth);
bool MoveAllowedY(int y, int height, int workHeight);

// Follows the pointer while the left button is held. An axis whose new position is refused
// stays where it is while the other one moves. Esc puts the window back.
void MoveSymbolWindow(const ComposeHost& host, int index);

}  // namespace nv
