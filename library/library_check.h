#pragma once
// Every invariant of a library's files, checked: what `notavista library check` reports, and
// what the crash tests hold every library to.
#include <string>
#include <vector>

#include "library/library_files.h"

namespace nv {

// One line per fault, in words; empty when the library is sound. Reads only; a leftover commit
// is the caller's to complete first (a record or temporary still there is itself a fault).
std::vector<std::string> CheckLibrary(const LibraryFiles& files);

// Only the index against the files' sizes (no entry is read): what every operation looks at.
std::vector<std::string> CheckLibraryIndex(const LibraryFiles& files);

}  // namespace nv
