#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista plot FORMULA -o FILE [--x MIN,MAX] [--y MIN,MAX] [--t MIN,MAX] [--theta MIN,MAX]
//                [--r MIN,MAX] [--no-axes] [--no-ticks]
// A graph symbol made as 実　行 of the graph window makes it, saved as "名前を付けて保存"
// saves it. Needs the platform runtime (label fonts and codecs).
int RunPlotCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
