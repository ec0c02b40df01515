#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista eval EXPRESSION [x=V] [y=V] [t=V] [r=V] [s=V]
// Evaluates a bare expression with the graph evaluator and prints its value ("%.9g").
int RunEvalCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
