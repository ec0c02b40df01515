#pragma once
// Where the user's data lives, and whether the program can keep files there. A folder that
// cannot be used is found at start, before anything is written, and not by a later save.
#include <string>

namespace nv {

// The data folder the environment names: $NOTAVISTA_HOME, else $XDG_DATA_HOME/notavista (an
// absolute XDG_DATA_HOME only, as the base-directory rules say), else
// $HOME/.local/share/notavista. Empty when none is named. Nothing is created.
std::string NamedDataFolder();

enum class DataFolderProblem {
    None,
    Unnamed,       // no NOTAVISTA_HOME, no usable XDG_DATA_HOME and no HOME
    NotAFolder,    // something other than a folder stands at the path
    CannotCreate,  // missing, and it cannot be made (a file on the way, no permission)
    NotWritable,   // no new file can be made in it (read-only, full, no permission)
};

// Makes `folder` (with its parents) when missing and checks that a file can be created in it.
// An empty `folder` is Unnamed.
DataFolderProblem PrepareDataFolder(const std::string& folder);

}  // namespace nv
