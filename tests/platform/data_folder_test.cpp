// The data folder: which one the environment names, which ones cannot be used, and the lock
// that keeps a second desktop copy off it.
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder_lock.h"
#include "platform/files.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_folder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder from test::TestFolder; base_ refers to its path and is declared
// after folder_, so folder_ is built first.
class DataFolderTest : public testing::Test {
  protected:
    test::TestFolder folder_;
    const std::string& base_ = folder_.Path();
};

TEST_F(DataFolderTest, TheEnvironmentNamesTheFolderInOrder) {
    struct Case {
        const char* what;
        // std::nullopt stands for a variable left unset and an empty string for one set to
        // nothing; the cases show both count as naming no folder.
        std::optional<std::string> notavistaHome, xdgDataHome, home;
        std::string expected;
    };
    // NOTAVISTA_HOME is used as given, XDG_DATA_HOME gets /notavista added and must be absolute,
    // HOME gets /.local/share/notavista, and with none usable the answer is empty.
    const std::vector<Case> cases = {
        {"NOTAVISTA_HOME first", "/n/home", "/x/data", "/h", "/n/home"},
        {"then XDG_DATA_HOME", std::nullopt, "/x/data", "/h", "/x/data/notavista"},
        {"an empty NOTAVISTA_HOME is none", "", "/x/data", "/h", "/x/data/notavista"},
        {"a relative XDG_DATA_HOME is ignored", std::nullopt, "x/data", "/h",
         "/h/.local/share/notavista"},
        {"then HOME", std::nullopt, std::nullopt, "/h", "/h/.local/share/notavista"},
        {"nothing set names none", std::nullopt, std::nullopt, std::nullopt, ""},
        {"an empty HOME names none", std::nullopt, "relative", "", ""},
    };
    for (const Case& c : cases) {
        test::ScopedEnvironment environment;
        // All three variables are set on every pass, so no case depends on the one before.
        environment.Set("NOTAVISTA_HOME", c.notavistaHome);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        environment.Set("HOME", c.home);
        EXPECT_EQ(NamedDataFolder(), c.expected) << c.what;
    }
}

TEST_F(DataFolderTest, FoldersThatCannotBeUsedAreToldApart) {
    std::ofstream(base_ + "/a-file") << "x";
    fs::create_directories(base_ + "/read-only");
    // The owner may read and enter the folder but not write in it.
    fs::permissions(base_ + "/read-only", fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root; a folder of the process table refuses new files to
    // everyone.
    const bool root = ::geteuid() == 0;

    struct Case {
        const char* what;
        std::string folder;
        DataFolderProblem expected;
    };
    const std::vector<Case> cases = {
        {"usable and present", base_, DataFolderProblem::None},
        {"missing, made with its parents", base_ + "/new/deeper", DataFolderProblem::None},
        {"no folder named", "", DataFolderProblem::Unnamed},
        {"a file in its place", base_ + "/a-file", DataFolderProblem::NotAFolder},
        {"a file on the way", base_ + "/a-file/sub", DataFolderProblem::CannotCreate},
        {"under the process table", "/proc/self/notavista", DataFolderProblem::CannotCreate},
        {"read-only", root ? "/proc/self" : base_ + "/read-only", DataFolderProblem::NotWritable},
    };
    // PrepareDataFolder creates a missing folder with its parents and sorts each failure into its
    // own DataFolderProblem.
    for (const Case& c : cases) {
        EXPECT_EQ(PrepareDataFolder(c.folder), c.expected) << c.what;
        if (c.expected == DataFolderProblem::None) {
            EXPECT_TRUE(fs::is_directory(c.folder)) << c.what;
            // The probe leaves nothing behind.
            EXPECT_TRUE(fs::is_empty(c.folder) || c.folder == base_) << c.what;
        }
    }
    // Reporting NotAFolder must not remove or replace the file.
    EXPECT_TRUE(fs::is_regular_file(base_ + "/a-file"));
}

TEST_F(DataFolderTest, ASecondLockOnTheFolderIsRefusedAndLeavesTheFileAlone) {
    DataFolderLock first(base_);
    // The lock file holds the holder's process id and a newline.
    ASSERT_EQ(first.State(), DataFolderLock::Outcome::Held);
    const std::string lockFile = base_ + "/" + kDataFolderLockName;
    const std::optional<std::vector<uint8_t>> before = ReadWholeFile(lockFile);
    ASSERT_TRUE(before);
    const std::string pid(before->begin(), before->end());
    EXPECT_EQ(pid, std::to_string(::getpid()) + "\n");

    // A second lock, even in the same process, is refused and leaves the file's bytes as they
    // were.
    DataFolderLock second(base_);
    EXPECT_EQ(second.State(), DataFolderLock::Outcome::InUse);
    EXPECT_EQ(ReadWholeFile(lockFile), before);

    // Another folder is another lock.
    fs::create_directories(base_ + "/other");
    // The temporary lock is released again at the end of this statement.
    EXPECT_TRUE(DataFolderLock(base_ + "/other").Held());
}

TEST_F(DataFolderTest, ALockGoesWithItsHolder) {
    std::optional<DataFolderLock> first(std::in_place, base_);
    ASSERT_TRUE(first->Held());
    // Moving hands the held lock over, so destroying the moved-from object leaves the folder
    // locked.
    DataFolderLock moved = std::move(*first);
    first.reset();  // the moved-from lock releases nothing
    EXPECT_EQ(DataFolderLock(base_).State(), DataFolderLock::Outcome::InUse);
    // A missing folder gives Failed, as the lock does not create it; the assignment still frees
    // base_, as the last line shows.
    moved = DataFolderLock(base_ + "/missing");  // assigning over a held lock releases it
    EXPECT_EQ(moved.State(), DataFolderLock::Outcome::Failed);
    EXPECT_TRUE(DataFolderLock(base_).Held());
}

// A holder that dies without any clean-up (a crash, kill -9) leaves the folder free.
TEST_F(DataFolderTest, ALockIsReleasedWhenItsHolderIsKilled) {
    // The pipe lets the child report that it holds the lock before the parent tests it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child takes the lock and then sleeps forever, so it never returns into the test.
    if (holder == 0) {
        DataFolderLock lock(base_);
        const char held = lock.Held() ? 'y' : 'n';
        [[maybe_unused]] ssize_t written = ::write(ready[1], &held, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    // While the child lives, the parent is refused.
    EXPECT_EQ(DataFolderLock(base_).State(), DataFolderLock::Outcome::InUse);

    ::kill(holder, SIGKILL);
    int status = 0;
    ::waitpid(holder, &status, 0);
    // After SIGKILL and reaping no destructor has run, yet the folder can be locked again.
    EXPECT_TRUE(DataFolderLock(base_).Held());
}

}  // namespace
}  // namespace nv
