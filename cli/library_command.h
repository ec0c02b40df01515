#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista library list|check|add FILE.sym|delete N [--extended]: the desktop's own library
// code and commit, run without a window.
int RunLibraryCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
