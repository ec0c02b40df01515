#pragma once
// The picture menu bar on the strip MENB: finding the item under the pointer, its highlight
// and pressed frame, and tracking it while the pointer stays on it.
#include "app/app.h"
#include "resources/menu_bar_picture.h"

namespace nv {

inline constexpr Colour kMenuHighlight = 0x838383;

// The item whose hit range holds `client` (MENB coordinates), or kNoMenuItem.
int MenuItemAt(Point client);
// Swaps the bar's blue for grey over the item's box (3 pixels wider on each side).
void HighlightMenuItem(App& app, int item);
// The sunken frame of a pressed item; `pressed` false draws it in the highlight grey.
void DrawPressedFrame(App& app, int item, bool pressed);
// Shows the strip as painted, without highlight or frame.
void RestoreMenuBar(App& app);
// Puts a changing face (user's library, delete-all) into the strip's picture and on screen.
void ShowMenuFace(App& app, MenuFace face);
// Runs while the pointer is over the strip's item row.
void MenuBarTrack(App& app);

}  // namespace nv
