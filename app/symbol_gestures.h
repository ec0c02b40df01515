#pragma once
// The pointer gestures on symbol windows and on the work area, run with the program's parts.
#include "app/app.h"
#include "compose/compose_host.h"

namespace nv {

// The parts of the program the gestures work with; built for each use, it owns nothing.
ComposeHost ComposeHostOf(App& app);

}  // namespace nv
