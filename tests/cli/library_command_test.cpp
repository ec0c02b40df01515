// notavista library: the desktop's library code from a script, with its exit codes.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "tests/cli/cli_run.h"
#include "tests/support/scoped_environment.h"

namespace nv::test {
namespace {

// The libraries that ship with the program, as the build leaves them beside it.
constexpr std::array<const char*, 6> kShippedFiles = {
    "プログラムインデックス", "プログラムライブラリ",     "拡張記号インデックス",
    "拡張記号ライブラリ",     "拡張記号全体イメージ.bmp", "拡張記号個別イメージ"};

class LibraryCommand : public ::testing::Test {
  protected:
    // The child inherits NOTAVISTA_HOME because RunProgram copies the test's environment, dropping
    // only the display variables.
    LibraryCommand() {
        std::filesystem::create_directories(folder / "home");
        environment.Set("NOTAVISTA_HOME", folder / "home");
    }
    CliRun Run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"library"};
        all.insert(all.end(), args.begin(), args.end());
        return RunNotavista(all, folder.Path());
    }
    // folder is declared before environment, so it is built first and can be used in the
    // constructor, and environment is destroyed before the folder is removed.
    TempFolder folder;
    ScopedEnvironment environment;
};

TEST_F(LibraryCommand, AddListDeleteAndCheckASoundLibrary) {
    const std::string inputs = std::string(NV_TEST_INPUTS) + "/stored_symbol/";
    // Three adds give three entries, as the list below shows, even though one file is named
    // two_symbols.
    for (const char* sym : {"text_italic.sym", "rotated_with_snapshot.sym", "two_symbols.sym"}) {
        const CliRun add = Run({"add", inputs + sym});
        EXPECT_EQ(add.exitCode, 0) << sym << ": " << add.err;
    }
    CliRun list = Run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    ASSERT_EQ(Lines(list.out).size(), 3u) << list.out;
    // Each listed line begins with its index and a tab, counting from 0.
    EXPECT_EQ(Lines(list.out)[0].substr(0, 2), "0\t");
    // After three adds the index is 4 + 3 * 16 = 52 bytes: a 4-byte head and 16 bytes for each
    // entry.
    EXPECT_EQ(FileBytes(folder / "home/ユーザーズ記号インデックス").size(), 4u + 3 * 16);

    const CliRun removed = Run({"delete", "0"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    list = Run({"list"});
    EXPECT_EQ(Lines(list.out).size(), 2u);
    // After a delete the library must still pass check, with nothing printed.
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
        // Overwrites the first byte with 2, so the index claims two entries while holding one.
        index.put(2);
    }
    const CliRun check = Run({"check"});
    // check exits 1 and lists at least one fault on standard output.
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_GE(Lines(check.out).size(), 1u) << check.out;
    const CliRun add = Run({"add", std::string(NV_TEST_INPUTS) + "/stored_symbol/text_italic.sym"});
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_NE(add.err.find("インデックスファイルが壊れています"), std::string::npos) << add.err;
    EXPECT_EQ(Run({"delete", "0"}).exitCode, 1);
    // A non-numeric index and a rename with no arguments are usage errors, code 2; a missing
    // symbol file fails with 1.
    EXPECT_EQ(Run({"delete", "x"}).exitCode, 2);
    EXPECT_EQ(Run({"rename"}).exitCode, 2);
    EXPECT_EQ(Run({"add", folder / "missing.sym"}).exitCode, 1);
}

// The shipped libraries: made by the build's generator, the same bytes on every run, and found
// beside the executable when the work folder has none.
TEST_F(LibraryCommand, TheShippedLibrariesGeneratorWritesTheBuildsBytesOnEveryRun) {
    // The generator runs twice into separate folders so that the two outputs can be compared byte
    // for byte.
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
        // The copy beside the notavista executable must match as well.
        EXPECT_EQ(first, FileBytes(std::filesystem::path(NV_NOTAVISTA).parent_path() / name));
    }
    // Only the libraries are left behind: no lock, no half-made folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "first"), {}),
              std::ptrdiff_t(kShippedFiles.size()));
}

TEST_F(LibraryCommand, TheShippedExtendedLibraryBesideTheProgramIsReadAndChecked) {
    const CliRun check = Run({"check", "--extended"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
    const CliRun list = Run({"list", "--extended"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::vector<uint8_t> index =
        FileBytes(std::filesystem::path(NV_NOTAVISTA).parent_path() / kShippedFiles[2]);
    ASSERT_GE(index.size(), 4u);
    // The index's first two bytes, little-endian, give the entry count: bytes 0x05 0x00 mean five
    // listed lines.
    EXPECT_EQ(Lines(list.out).size(), size_t(index[0] | index[1] << 8));
    EXPECT_TRUE(Lines(list.out)[0].starts_with("0\t定積分\t")) << list.out;
    // Reading the shipped library must not copy it into the home folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "home/拡張記号インデックス"));
}

// A user's own addition goes onto a copy of the shipped library in the work folder.
TEST_F(LibraryCommand, AddingToTheExtendedLibraryKeepsTheShippedEntries) {
    // The shipped entry count is taken before the add.
    const size_t shipped = Lines(Run({"list", "--extended"}).out).size();
    const CliRun add = Run(
        {"add", std::string(NV_TEST_INPUTS) + "/stored_symbol/text_italic.sym", "--extended"});
    ASSERT_EQ(add.exitCode, 0) << add.err;
    // Exactly one entry is added and none of the shipped ones is lost.
    EXPECT_EQ(Lines(Run({"list", "--extended"}).out).size(), shipped + 1);
    const CliRun check = Run({"check", "--extended"});
    EXPECT_EQ(check.exitCode, 0) << check.out;
}

}  // namespace
}  // namespace nv::test
