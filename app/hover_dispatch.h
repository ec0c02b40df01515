#pragma once
#include "app/app.h"

namespace nv {

// Finds the window under the pointer and runs that window's pointer handling.
void HoverDispatch(App& app);

}  // namespace nv
