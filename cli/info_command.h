#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista info FILE
// Prints the symbol held by a side file (FILE itself when it ends in ".sym", else the side file
// beside the image FILE): name, kind, elements with their rectangles, texts and formulas.
int RunInfoCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
