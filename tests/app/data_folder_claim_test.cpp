// The desktop program's claim on its data folder at start: a folder that cannot be used, or
// one another desktop copy runs on, ends the program with one message before it makes a
// window or touches a file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/main_loop.h"
#include "platform/data_folder_lock.h"
#include "platform/files.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_folder.h"

namespace nv {
namespace {

class DataFolderClaim : public testing::Test {
  protected:
    void SetUp() override { environment_.Set("NOTAVISTA_HOME", folder_); }

    // Runs a fresh program to its end; its stderr lands in `err`.
    int RunFreshProgram() {
        app_.emplace(Mode::Scripted);
        testing::internal::CaptureStderr();
        const int code = RunProgram(*app_);
        err = testing::internal::GetCapturedStderr();
        return code;
    }

    void ExpectRefusedWith(const std::string& phrase, const std::string& what) {
        EXPECT_EQ(RunFreshProgram(), 1) << what;
        ASSERT_EQ(app_->ws->Messages().size(), 1u) << what;
        const RecordedMessage& message = app_->ws->Messages()[0];
        EXPECT_EQ(message.title, "Sigilcraft") << what;
        EXPECT_NE(message.text.find(phrase), std::string::npos) << what << ": " << message.text;
        EXPECT_EQ(app_->ws->BeepCount(), 1) << what;
        // The same words on one line of stderr, for a start from a terminal or a session log.
        EXPECT_EQ(err.find("notavista: "), 0u) << what;
        EXPECT_NE(err.find(phrase), std::string::npos) << what;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << what;
        EXPECT_EQ(app_->windows.main, kNoWindow) << what;
    }

    test::TestFolder testFolder_;
    const std::string& folder_ = testFolder_.Path();
    std::string err;
    test::ScopedEnvironment environment_;
    std::optional<App> app_;
};

TEST_F(DataFolderClaim, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstsFilesAlone) {
    const DataFolderLock first(folder_);
    ASSERT_TRUE(first.Held());
    const std::string scratch = folder_ + "/work.sym";
    std::ofstream(scratch) << "the first copy's";

    ExpectRefusedWith("既に別の Sigilcraft が動いています", "second copy");
    if (HasFatalFailure()) return;
    EXPECT_NE(app_->ws->Messages()[0].text.find(folder_), std::string::npos);
    const std::optional<std::vector<uint8_t>> kept = ReadWholeFile(scratch);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "the first copy's");
}

TEST_F(DataFolderClaim, AFolderThatCannotBeUsedIsToldAtStart) {
    std::ofstream(folder_ + "/a-file") << "x";
    struct Case {
        const char* what;
        std::optional<std::string> notavistaHome, xdgDataHome, home;
        std::string phrase;
    };
    const Case cases[] = {
        {"a file in its place", folder_ + "/a-file", std::nullopt, "/h", "フォルダーではないもの"},
        {"a file on the way", folder_ + "/a-file/sub", std::nullopt, "/h", "作成できません"},
        {"read-only", "/proc/self", std::nullopt, "/h", "書き込み禁止"},
        {"no HOME and nothing else", std::nullopt, std::nullopt, std::nullopt, "HOME"},
    };
    for (const Case& c : cases) {
        test::ScopedEnvironment environment;
        environment.Set("NOTAVISTA_HOME", c.notavistaHome);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        environment.Set("HOME", c.home);
        ExpectRefusedWith(c.phrase, c.what);
    }
}

TEST_F(DataFolderClaim, AFreeFolderStartsTheProgramWhichLetsItGoAtTheEnd) {
    app_.emplace(Mode::Scripted);
    ScriptStep end;
    end.kind = ScriptStep::Kind::EndSession;
    app_->ws->QueueScript({end});
    EXPECT_EQ(RunProgram(*app_), 0);
    EXPECT_NE(app_->windows.main, kNoWindow);
    EXPECT_TRUE(app_->ws->Messages().empty());
    EXPECT_TRUE(DataFolderLock(folder_).Held());
}

}  // namespace
}  // namespace nv
