#pragma once
// The desktop program's claim on its data folder, made before anything is written there: the
// folder must be usable, and no other desktop copy may be running on it (both would share the
// scratch files, and the first to end would delete the other's). The batch commands make no
// claim: they keep no scratch files.
#include <optional>
#include <string_view>

#include "platform/data_folder_lock.h"
#include "platform/window_system.h"

namespace nv {

inline constexpr std::string_view kDataFolderTitle = "Sigilcraft";

// The lock, held until it goes; or nullopt after one message box (and the same on stderr as
// one line) saying why the program cannot start.
std::optional<DataFolderLock> ClaimDataFolder(WindowSystem& ws);

}  // namespace nv
