#include "platform/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace nv {

namespace fs = std::filesystem;

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A file made and removed at once: the only sure test that the folder takes new files, since
// permission bits say nothing of a read-only mount and nothing at all to root.
bool TakesNewFiles(const fs::path& folder) {
    std::string probe = (folder / ".notavista-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

std::string NamedDataFolder() {
    std::string folder = EnvironmentValue("NOTAVISTA_HOME");
    if (!folder.empty()) return folder;
    std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome.front() != '/') {
        const std::string home = EnvironmentValue("HOME");
        if (home.empty()) return {};
        dataHome = home + "/.local/share";
    }
    return dataHome + "/notavista";
}

DataFolderProblem PrepareDataFolder(const std::string& folder) {
    if (folder.empty()) return DataFolderProblem::Unnamed;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return DataFolderProblem::NotAFolder;
    } else if (!fs::create_directories(folder, error) || error) {
        return DataFolderProblem::CannotCreate;
    }
    return TakesNewFiles(folder) ? DataFolderProblem::None : DataFolderProblem::NotWritable;
}

}  // namespace nv
