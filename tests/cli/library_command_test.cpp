// notavista library: the desktop's library code from a script, with its exit codes.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/cli/cli_run.h"
#include "tests/support/scoped_environment.h"

namespace nv::test {
namespace {

class LibraryCommand : public ::testing::Test {
  protected:
    LibraryCommand() {
        std::filesystem::create_directories(folder / "home");
        environment.Set("NOTAVISTA_HOME", folder / "home");
    }
    CliRun Run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"library"};
        all.insert(all.end(), args.begin(), args.end());
        return RunNotavista(all, folder.Path());
    }
    TempFolder folder;
    ScopedEnvironment environment;
};

TEST_F(LibraryCommand, AddListDeleteAndCheckASoundLibrary) {
    const std::string inputs = std::string(NV_TEST_INPUTS) + "/stored_symbol/";
    for (const char* sym : {"text_italic.sym", "rotated_with_snapshot.sym", "two_symbols.sym"}) {
        const CliRun add = Run({"add", inputs + sym});
        EXPECT_EQ(add.exitCode, 0) << sym << ": " << add.err;
    }
    CliRun list = Run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    ASSERT_EQ(Lines(list.out).size(), 3u) << list.out;
    EXPECT_EQ(Lines(list.out)[0].substr(0, 2), "0\t");
    EXPECT_EQ(FileBytes(folder / "home/ユーザーズ記号インデックス").size(), 4u + 3 * 16);

    const CliRun removed = Run({"delete", "0"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    list = Run({"list"});
    EXPECT_EQ(Lines(list.out).size(), 2u);
    const CliRun check = Run({"check"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
}

TEST_F(LibraryCommand, CheckReportsEachFaultAndChangesAreRefused) {
    ASSERT_EQ(Run({"add", std::string(NV_TEST_INPUTS) + "/stored_symbol/text_italic.sym"}).exitCode,
              0);
    {  // the index claims a second entry it does not hold
        std::fstream index(folder / "home/ユーザーズ記号インデックス",
                           std::ios::in | std::ios::out | std::ios::binary);
        index.put(2);
    }
    const CliRun check = Run({"check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_GE(Lines(check.out).size(), 1u) << check.out;
    const CliRun add = Run({"add", std::string(NV_TEST_INPUTS) + "/stored_symbol/text_italic.sym"});
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_NE(add.err.find("インデックスファイルが壊れています"), std::string::npos) << add.err;
    EXPECT_EQ(Run({"delete", "0"}).exitCode, 1);
    EXPECT_EQ(Run({"delete", "x"}).exitCode, 2);
    EXPECT_EQ(Run({"rename"}).exitCode, 2);
    EXPECT_EQ(Run({"add", folder / "missing.sym"}).exitCode, 1);
}

}  // namespace
}  // namespace nv::test
