#pragma once
// The five-part status bar along the bottom of the main window, drawn on a child window.
#include <array>
#include <string>

#include "app/app.h"

namespace nv {

inline constexpr int kStatusBarHeight = 22;

// Creates the bar along the bottom of the main window's client area and draws it.
void CreateStatusBar(App& app);
void DrawStatusBar(App& app);
// Draws only when a text changed, so hovering costs nothing while nothing changes.
void SetStatusTexts(App& app, const std::array<std::string, 5>& texts);

}  // namespace nv
