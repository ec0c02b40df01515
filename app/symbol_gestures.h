#pragma once
// The pointer gestures on symbol windows and on the work area, run with the program's parts.
#include "app/app.h"
#include "compose/compose_host.h"

namespace nv {

// The parts of the program the gestures work with; built for each use, it owns nothing.
ComposeHost ComposeHostOf(App& app);

// A right click on symbol `symbol` (0: on the work area). Its popup menu arrives with the
// symbol-window commands; until then a right click does nothing.
void OpenSymbolPopupMenu(App& app, int symbol);

}  // namespace nv
