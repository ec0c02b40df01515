#pragma once
// The element details window (tool window slot 3): the table of a composite symbol's elements,
// each as made and as shown now. It only reads the record.
#include "app/app.h"

namespace nv {

inline constexpr int kDetailsMarginX = 18;  // the table's place in its view
inline constexpr int kDetailsMarginY = 8;

// Opens the window for `symbol` (created, or brought back and to the front) and shows its table.
void ShowElementDetails(App& app, int symbol);
// Its close box (code 96): the window goes, its handle is cleared and its table released.
void CloseElementDetails(App& app);
// The pointer over `window`: true when that is the details window or its table view, which a
// press of the left button drags up and down when the table is taller than the view.
bool ElementDetailsPointer(App& app, WindowId window);

}  // namespace nv
