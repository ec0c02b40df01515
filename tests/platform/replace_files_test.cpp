// Files replaced together: all new or all as they were, through links to the file meant, and
// never over a file the user made read-only.
#include "platform/replace_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "platform/files.h"
#include "tests/support/test_folder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<uint8_t> kNewPicture = {'p', 'i', 'c'};
const std::vector<uint8_t> kNewSide = {'s', 'y', 'm', 0};

class ReplaceFilesTest : public testing::Test {
  protected:
    std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(WriteFileAtomically(Path(name), bytes));
    }
    std::vector<uint8_t> Read(const std::string& name) {
        return ReadWholeFile(Path(name)).value_or(std::vector<uint8_t>{'?'});
    }
    ReplaceOutcome ReplacePair() {
        const FileContent files[] = {{Path("a.png"), kNewPicture}, {Path("a.sym"), kNewSide}};
        return ReplaceFiles(files);
    }

    test::TestFolder folder_;
};

TEST_F(ReplaceFilesTest, BothFilesAreReplacedAndNothingElseIsLeft) {
    Put("a.png", kOld);
    ::chmod(Path("a.png").c_str(), 0640);
    ASSERT_TRUE(ReplacePair().Ok());
    EXPECT_EQ(Read("a.png"), kNewPicture);
    EXPECT_EQ(Read("a.sym"), kNewSide);
    EXPECT_EQ(Names(), (std::set<std::string>{"a.png", "a.sym"}));
    struct stat info {};
    ASSERT_EQ(::stat(Path("a.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The second rename fails after both files were written (a folder took the side file's place
// meanwhile): the picture already renamed gets its old bytes back, or goes when it is new.
TEST_F(ReplaceFilesTest, ASecondRenameThatFailsPutsTheFirstFileBack) {
    for (const bool pictureExisted : {true, false}) {
        SCOPED_TRACE(pictureExisted);
        if (pictureExisted) Put("a.png", kOld);
        Put("a.sym", kOld);
        const FileContent files[] = {{Path("a.png"), kNewPicture}, {Path("a.sym"), kNewSide}};
        PendingReplacement pending(files);
        ASSERT_TRUE(pending.Prepared().Ok());
        fs::remove(Path("a.sym"));
        fs::create_directories(Path("a.sym/inside"));
        const ReplaceOutcome outcome = pending.Commit();
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_EQ(outcome.reason, Path("a.sym") + ": 同じ名前のフォルダーがあります。");
        if (pictureExisted) {
            EXPECT_EQ(Read("a.png"), kOld);
            EXPECT_EQ(Names(), (std::set<std::string>{"a.png", "a.sym"}));
        } else {
            EXPECT_EQ(Names(), (std::set<std::string>{"a.sym"}));
        }
        EXPECT_TRUE(fs::is_directory(Path("a.sym/inside")));
        fs::remove_all(Path("a.sym"));
        fs::remove(Path("a.png"));
    }
}

// What cannot be replaced is refused before either file is written; the old files stay.
TEST_F(ReplaceFilesTest, ATargetThatCannotBeReplacedLeavesBothFilesAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(const std::string& side)> make;
        const char* cause;
    };
    const Case cases[] = {
        {"read-only side file",
         [](const std::string& side) {
             std::ofstream(side) << "old";
             ::chmod(side.c_str(), 0444);
         },
         "読み取り専用のファイルです。"},
        // Once an empty folder of that name was removed to make room for the side file.
        {"empty folder", [](const std::string& side) { fs::create_directory(side); },
         "同じ名前のフォルダーがあります。"},
        // Never opened: a FIFO would keep the save waiting for a reader.
        {"FIFO", [](const std::string& side) { ::mkfifo(side.c_str(), 0644); },
         "通常のファイルではありません。"},
        {"links in a ring",
         [](const std::string& side) {
             fs::create_symlink("ring.sym", side);
             fs::create_symlink("a.sym", fs::path(side).parent_path() / "ring.sym");
         },
         "シンボリックリンクが循環しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("a.png", kOld);
        c.make(Path("a.sym"));
        const std::set<std::string> before = Names();
        const ReplaceOutcome outcome = ReplacePair();
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_EQ(outcome.reason, Path("a.sym") + ": " + c.cause);
        EXPECT_EQ(Read("a.png"), kOld);
        EXPECT_EQ(Names(), before);
        for (const std::string& name : Names()) fs::remove_all(Path(name));
    }
}

TEST_F(ReplaceFilesTest, AFolderNobodyMayWriteInIsRefusedWithTheReason) {
    // Root may write in any folder whatever its bits; /proc takes no new files from anyone.
    std::string folder = "/proc";
    if (::geteuid() != 0) {
        folder = Path("locked");
        fs::create_directory(folder);
        ::chmod(folder.c_str(), 0555);
    }
    const FileContent files[] = {{folder + "/a.png", kNewPicture}};
    const ReplaceOutcome outcome = ReplaceFiles(files);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_TRUE(outcome.reason.starts_with(folder + "/a.png: ")) << outcome.reason;
    EXPECT_FALSE(fs::exists(folder + "/a.png"));
    ::chmod(folder.c_str(), 0755);
}

// A link stays a link: the file it points to gets the bytes, also one not there yet.
TEST_F(ReplaceFilesTest, ALinkWritesTheFileItPointsTo) {
    fs::create_directories(Path("elsewhere"));
    Put("elsewhere/kept.png", kOld);
    fs::create_symlink("elsewhere/kept.png", Path("a.png"));
    fs::create_symlink(Path("elsewhere/new.sym"), Path("a.sym"));
    ASSERT_TRUE(ReplacePair().Ok());
    EXPECT_TRUE(fs::is_symlink(Path("a.png")));
    EXPECT_TRUE(fs::is_symlink(Path("a.sym")));
    EXPECT_EQ(Read("elsewhere/kept.png"), kNewPicture);
    EXPECT_EQ(Read("elsewhere/new.sym"), kNewSide);
    EXPECT_EQ(Names(), (std::set<std::string>{"a.png", "a.sym", "elsewhere"}));
}

}  // namespace
}  // namespace nv
