/*
 * Checks the file helpers against a real folder: atomic writes, appends, reading, existence and
 * deletion, plus UserDataFolder, ExecutableFolder and program launches. FilesTest gives each test
 * a folder named after the test under UserDataFolder, created in SetUp and removed in TearDown.
 * Names lists what that folder holds, so a test can see that no temporary file was left. The
 * Folders tests change NOTAVISTA_HOME and XDG_DATA_HOME and put the saved value back before
 * ending.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace nv {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
  protected:
    void SetUp() override {
        // UserDataFolder ends in a slash, so the test's name becomes a subfolder.
        folder_ = UserDataFolder() + testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder_;
};

// Five bytes including 0 and 255, so both ends of the byte range must survive a write.
const std::vector<uint8_t> kBytes = {1, 2, 3, 0, 255};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    std::string path = Path("picture.bmp");
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(1000, 7)));
    // The second, shorter write must replace the whole file, not just its start.
    ASSERT_TRUE(WriteFileAtomically(path, kBytes));
    EXPECT_EQ(ReadWholeFile(path), kBytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"picture.bmp"});

    // An empty write succeeds and gives an empty file.
    ASSERT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_EQ(ReadWholeFile(path), std::vector<uint8_t>{});
}

TEST_F(FilesTest, AtomicWriteGivesOrdinaryPermissionsAndKeepsExistingOnes) {
    std::string path = Path("a.png");
    ASSERT_TRUE(WriteFileAtomically(path, kBytes));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // 0044 are the group and other read bits.
    EXPECT_NE(info.st_mode & 0044, 0u) << "a new file should be readable by others like any file";

    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, kBytes));
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FilesTest, AtomicWriteFailsCleanlyWhereItCannotWrite) {
    EXPECT_FALSE(WriteFileAtomically(Path("missing/folder/x.bin"), kBytes));
    EXPECT_FALSE(WriteFileAtomically("", kBytes));
    fs::create_directories(Path("dir"));
    EXPECT_FALSE(WriteFileAtomically(Path("dir"), kBytes));  // a folder is in the way
    // None of the failures left a file behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"dir"});
}

TEST_F(FilesTest, AppendAnswersTheOffsetEachRecordStartsAt) {
    std::string path = Path("library.dat");
    // Each call answers the file size before it appends: 0, then 5, then 10; an empty record adds
    // nothing but still gets its offset.
    EXPECT_EQ(AppendToFile(path, kBytes), 0u);
    EXPECT_EQ(AppendToFile(path, kBytes), 5u);
    EXPECT_EQ(AppendToFile(path, {}), 10u);
    EXPECT_EQ(ReadWholeFile(path)->size(), 10u);
    // A missing folder gives no offset at all.
    EXPECT_FALSE(AppendToFile(Path("missing/x.dat"), kBytes).has_value());
}

TEST_F(FilesTest, ExistsReadAndDelete) {
    std::string path = Path("f.sym");
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(ReadWholeFile(path).has_value());
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(DeleteFile(path));  // already gone
    ASSERT_TRUE(WriteFileAtomically(path, kBytes));
    EXPECT_TRUE(FileExists(path));
    // A folder is not a file to FileExists or ReadWholeFile.
    EXPECT_FALSE(FileExists(folder_));
    EXPECT_FALSE(ReadWholeFile(folder_).has_value());
    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST(Folders, UserDataFolderFollowsTheEnvironmentAndExists) {
    std::string saved = std::getenv("NOTAVISTA_HOME");
    // All paths go under the saved folder, so removing base cleans up everything made here.
    std::string base = saved + "sub/";
    ::setenv("NOTAVISTA_HOME", (base + "home").c_str(), 1);
    // The folder is made if missing, and the answer ends in a slash.
    EXPECT_EQ(UserDataFolder(), base + "home/");
    EXPECT_TRUE(fs::is_directory(base + "home"));

    ::unsetenv("NOTAVISTA_HOME");
    ::setenv("XDG_DATA_HOME", (base + "xdg").c_str(), 1);
    EXPECT_EQ(UserDataFolder(), base + "xdg/notavista/");
    EXPECT_TRUE(fs::is_directory(base + "xdg/notavista"));
    ::unsetenv("XDG_DATA_HOME");

    ::setenv("NOTAVISTA_HOME", saved.c_str(), 1);
    // With the saved value restored, a slash is added only when it is missing.
    EXPECT_EQ(UserDataFolder(), saved.back() == '/' ? saved : saved + "/");
    fs::remove_all(base);
}

TEST(Folders, ExecutableFolderHoldsThisTestProgram) {
    std::string folder = ExecutableFolder();
    ASSERT_EQ(folder.back(), '/');
    // The test program's own binary must be in the folder.
    EXPECT_TRUE(fs::exists(folder + "platform_tests"));
}

TEST(Programs, LaunchesAreCheckedAndOnlyRecordedWhenScripted) {
    const size_t before = ScriptedLaunches().size();
    // Failed launches are not recorded.
    EXPECT_FALSE(StartProgram("notavista-no-such-program", {}));
    EXPECT_FALSE(ShellOpen(UserDataFolder() + "no-such-document.png"));
    EXPECT_EQ(ScriptedLaunches().size(), before);

    EXPECT_TRUE(StartProgram("true", {"an argument"}));
    ASSERT_EQ(ScriptedLaunches().size(), before + 1);
    // A launch is recorded as the program's resolved path followed by its arguments.
    const std::vector<std::string>& launch = ScriptedLaunches().back();
    ASSERT_EQ(launch.size(), 2u);
    EXPECT_TRUE(launch[0].ends_with("/true"));
    EXPECT_EQ(launch[1], "an argument");

    std::string document = UserDataFolder() + "open-me.png";
    ASSERT_TRUE(WriteFileAtomically(document, std::vector<uint8_t>{1}));
    EXPECT_TRUE(ShellOpen(document));
    ASSERT_EQ(ScriptedLaunches().size(), before + 2);
    // ShellOpen records a launch whose last element is the document.
    EXPECT_EQ(ScriptedLaunches().back().back(), document);
    DeleteFile(document);
}

}  // namespace
}  // namespace nv
