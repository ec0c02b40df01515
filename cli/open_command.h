#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista open IMAGE -o FILE
// Opens a picture as 開く does (the symbol of the side file beside it when there is one, else
// the picture cleaned and cropped) and saves it as "名前を付けて保存" saves it. Exit 1 with the
// program's message, and no file written, when the picture cannot be read or holds nothing.
// Needs the platform runtime (codecs).
int RunOpenCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
