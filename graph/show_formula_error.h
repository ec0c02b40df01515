#pragma once
#include "platform/window_system.h"

namespace nv::graph {

// Brings `owner` (the graph information window) forward, beeps and shows the message for
// `code` in a box titled "数式の誤り".
void ShowFormulaError(WindowSystem& windows, WindowId owner, int code, char offendingChar = 0);

}  // namespace nv::graph
