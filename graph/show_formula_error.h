#pragma once
#include <string_view>

#include "platform/window_system.h"

namespace nv::graph {

// Brings `owner` (the graph information window) forward, beeps and shows the message for
// `code` in a box titled "数式の誤り".
void ShowFormulaError(WindowSystem& windows, WindowId owner, int code,
                      std::string_view offendingChar = {});

}  // namespace nv::graph
