#pragma once
// The pointer over a library window: a cell lights up and shows its picture at full size, a
// click recalls it, a vertical drag scrolls the sheet, a right click offers to delete it from
// the user's library, and a drag outside the view moves the window.
#include "app/app.h"

namespace nv {

// HoverDispatch: runs the pointer handling when `window` is an open library window.
bool LibraryWindowPointer(App& app, WindowId window);

// While the pointer is over library window `library`.
void TrackLibraryMouse(App& app, int library);

// While the left button is held: the sheet follows the pointer vertically. True when it
// moved (then the press was a scroll, not a click).
bool ScrollLibraryView(App& app, int library);

// The feedback of the pointer resting on cell `n`: the cell lit up, its individual image in the
// preview over it. A damaged entry shows neither.
void ShowCellFeedback(App& app, int library, int n);
// Hides the preview and draws the view again.
void ClearCellFeedback(App& app, int library);

}  // namespace nv
