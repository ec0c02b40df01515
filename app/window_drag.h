#pragma once
// A window without a usable frame moved by a left drag anywhere on it: the library windows
// outside their view, the deletion question.
#include "app/app.h"

namespace nv {

// Follows the pointer with `window` until the left button is released.
void DragWindowWithPointer(App& app, WindowId window);

}  // namespace nv
