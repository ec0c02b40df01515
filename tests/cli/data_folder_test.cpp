// The batch commands keep no scratch files, so the data folder does not bind them: they run
// beside a desktop copy that holds the folder, and with no data folder named at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder_lock.h"
#include "tests/cli/cli_run.h"
#include "tests/support/scoped_environment.h"

namespace nv::test {
namespace {

TEST(BatchAndDataFolder, CommandsRunBesideADesktopCopyAndWithoutAFolder) {
    TempFolder folder;
    const std::string home = folder / "home";
    std::filesystem::create_directories(home);
    const DataFolderLock desktop(home);
    ASSERT_TRUE(desktop.Held());

    struct Case {
        const char* what;
        std::optional<std::string> notavistaHome, home;
    };
    const Case cases[] = {
        {"beside a desktop copy", home, "/nonexistent"},
        {"no data folder named", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("NOTAVISTA_HOME", c.notavistaHome);
        environment.Set("XDG_DATA_HOME", std::nullopt);
        environment.Set("HOME", c.home);
        const CliRun text = RunNotavista({"text", "x", "-o", folder / "x.png"}, folder.Path());
        EXPECT_EQ(text.exitCode, 0) << c.what << ": " << text.err;
        const CliRun plot = RunNotavista({"plot", "y=x", "-o", folder / "y.bmp"}, folder.Path());
        EXPECT_EQ(plot.exitCode, 0) << c.what << ": " << plot.err;
        const CliRun info = RunNotavista({"info", folder / "y.sym"}, folder.Path());
        EXPECT_EQ(info.exitCode, 0) << c.what << ": " << info.err;
    }
    // Nothing written into the desktop's folder: only its lock file is there.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{kDataFolderLockName});
}

}  // namespace
}  // namespace nv::test
