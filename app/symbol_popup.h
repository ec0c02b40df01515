#pragma once
// The popup menu of a symbol window: opened by a right click on the window, or by the Menu key
// or Shift+F10 while the pointer rests on it.
#include "app/app.h"

namespace nv {

// Shows the menu of symbol `symbol` (0: the pointer is on the main window, nothing happens) at
// the pointer, set for that symbol and for what the clipboard offers. Once an item is chosen the
// command picture is prepared (kept in memory and written as the work bitmap file) and the
// item's command runs; Esc or a click outside does nothing at all.
void OpenSymbolPopupMenu(App& app, int symbol);

}  // namespace nv
