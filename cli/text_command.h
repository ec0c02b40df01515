#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista text TEXT -o FILE [--font FACE] [--size N] [--bold] [--italic] [--color RRGGBB]
//                [--background RRGGBB] [--rotate DEG]...
// A text symbol made as the input box makes it, saved as "名前を付けて保存" saves it. Needs the
// platform runtime (fonts and codecs).
int RunTextCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
