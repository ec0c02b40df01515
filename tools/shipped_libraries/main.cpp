// make_shipped_libraries FOLDER: writes the program library and the extended library the
// program ships with into FOLDER, the same bytes on every run. The build runs it and puts them
// beside the executable.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "library/library_files.h"
#include "platform/window_system.h"
#include "resources/shipped_symbol_lists.h"
#include "tools/shipped_libraries/shipped_library_builder.h"

namespace {

// The libraries are made in a folder of their own and moved into place when both are whole,
// the indexes last: an interrupted build leaves no index that names missing data.
bool MoveInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    for (int library : {nv::kProgramLibrary, nv::kExtendedLibrary}) {
        const nv::LibraryFiles made = nv::LibraryFilesIn(from.string() + "/", library);
        for (const std::string& path : {made.data, made.images, made.wholeImage, made.index}) {
            if (path.empty()) continue;
            const std::filesystem::path file(path);
            std::filesystem::rename(file, to / file.filename(), error);
            if (error) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_shipped_libraries FOLDER\n", stderr);
        return 2;
    }
    setenv("QT_LOGGING_RULES", "*.warning=false", 0);
    int runtimeArgc = 1;
    nv::PlatformRuntime runtime(nv::Mode::Headless, runtimeArgc, argv);

    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const std::filesystem::path making = folder / "shipped-libraries.making";
    std::error_code error;
    std::filesystem::remove_all(making, error);
    std::filesystem::create_directories(making, error);
    if (error) {
        std::fprintf(stderr, "make_shipped_libraries: cannot create %s\n", making.c_str());
        return 1;
    }
    const std::string into = making.string() + "/";
    for (const auto& [library, symbols] :
         {std::pair{nv::kProgramLibrary, nv::ProgramLibrarySymbols()},
          std::pair{nv::kExtendedLibrary, nv::ExtendedLibrarySymbols()}}) {
        const std::string problem = nv::BuildShippedLibrary(into, library, symbols);
        if (!problem.empty()) {
            std::fprintf(stderr, "make_shipped_libraries: %s\n", problem.c_str());
            return 1;
        }
    }
    if (!MoveInto(making, folder)) {
        std::fprintf(stderr, "make_shipped_libraries: cannot move the files into %s\n",
                     folder.c_str());
        return 1;
    }
    std::filesystem::remove_all(making, error);
    return 0;
}
