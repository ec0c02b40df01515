// The libraries that ship with the program: made by the build's generator, the same bytes on
// every run, and found beside the executable by the program when the work folder has none.
#include <gtest/gtest.h>

#include <array>

#include "tests/cli/cli_run.h"
#include "tests/support/scoped_environment.h"

namespace nv::test {
namespace {

constexpr std::array<const char*, 6> kShippedFiles = {
    "プログラムインデックス", "プログラムライブラリ",     "拡張記号インデックス",
    "拡張記号ライブラリ",     "拡張記号全体イメージ.bmp", "拡張記号個別イメージ"};

class ShippedLibraries : public ::testing::Test {
  protected:
    ShippedLibraries() {
        std::filesystem::create_directories(folder / "home");
        environment.Set("NOTAVISTA_HOME", folder / "home");
    }
    CliRun Library(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"library"};
        all.insert(all.end(), args.begin(), args.end());
        return RunNotavista(all, folder.Path());
    }
    TempFolder folder;
    ScopedEnvironment environment;
};

TEST_F(ShippedLibraries, TwoRunsOfTheGeneratorWriteTheBytesTheBuildShips) {
    for (const char* run : {"first", "second"}) {
        std::filesystem::create_directories(folder / run);
        const CliRun made = RunProgram(NV_MAKE_SHIPPED_LIBRARIES, {folder / run}, folder.Path());
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    for (const char* name : kShippedFiles) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> first = FileBytes(folder / (std::string("first/") + name));
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, FileBytes(folder / (std::string("second/") + name)));
        EXPECT_EQ(first, FileBytes(std::filesystem::path(NV_NOTAVISTA).parent_path() / name));
    }
    // Only the libraries are left behind: no lock, no half-made folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "first"), {}),
              std::ptrdiff_t(kShippedFiles.size()));
}

TEST_F(ShippedLibraries, TheProgramReadsAndChecksTheExtendedLibraryBesideIt) {
    const CliRun check = Library({"check", "--extended"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
    const CliRun list = Library({"list", "--extended"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::vector<uint8_t> index =
        FileBytes(std::filesystem::path(NV_NOTAVISTA).parent_path() / kShippedFiles[2]);
    ASSERT_GE(index.size(), 4u);
    EXPECT_EQ(Lines(list.out).size(), size_t(index[0] | index[1] << 8));
    EXPECT_TRUE(Lines(list.out)[0].starts_with("0\t定積分\t")) << list.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "home/拡張記号インデックス"));
}

// A user's own addition goes onto a copy of the shipped library in the work folder.
TEST_F(ShippedLibraries, AddingToTheExtendedLibraryKeepsTheShippedEntries) {
    const size_t shipped = Lines(Library({"list", "--extended"}).out).size();
    const CliRun add = Library(
        {"add", std::string(NV_TEST_INPUTS) + "/stored_symbol/text_italic.sym", "--extended"});
    ASSERT_EQ(add.exitCode, 0) << add.err;
    EXPECT_EQ(Lines(Library({"list", "--extended"}).out).size(), shipped + 1);
    const CliRun check = Library({"check", "--extended"});
    EXPECT_EQ(check.exitCode, 0) << check.out;
}

}  // namespace
}  // namespace nv::test
