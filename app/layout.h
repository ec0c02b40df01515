#pragma once
#include "app/app.h"

namespace nv {

inline constexpr Colour kGridColour = 0xC3C7C9;
inline constexpr int kGridLeft = 216;
inline constexpr int kGridTop = 80;
inline constexpr int kGridStep = 8;

// Draws the work area's grid, (re)creates the status bar and fits the explanation panel
// between the menu bar and the status bar. Run at start-up and after every real resize.
void LayoutMainWindow(App& app);

}  // namespace nv
