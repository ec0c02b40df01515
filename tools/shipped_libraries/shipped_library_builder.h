#pragma once
// Turns the shipped symbol lists into library files: each symbol is made as the desktop makes
// it (its elements as symbol windows, placed, then enclosed into one composite) and registered
// with the library code every other registration goes through. Needs the platform runtime in
// Headless mode. The same lists give the same bytes on every run.
#include <span>
#include <string>

#include "resources/shipped_symbol_lists.h"

namespace nv {

// Writes library `library` (the extended or the program library) from `symbols` into `folder`
// (which ends with "/"); its files there are made afresh. Empty on success, else what went
// wrong.
std::string BuildShippedLibrary(const std::string& folder, int library,
                                std::span<const ShippedSymbol> symbols);

}  // namespace nv
