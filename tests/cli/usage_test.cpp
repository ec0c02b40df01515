// Help, and command lines that are not understood: exit code 2 and one line.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace nv::test {
namespace {

// The folder is only the working directory, since none of these runs should write a file.
class Usage : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(Usage, HelpNamesEveryCommand) {
    const CliRun top = RunNotavista({"--help"}, folder.Path());
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_EQ(top.err, "");
    // Each command must appear in the top-level help as two spaces, its name and a space.
    for (const char* command : {"text", "plot", "eval", "info"}) {
        EXPECT_NE(top.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CliRun own = RunNotavista({command, "--help"}, folder.Path());
        EXPECT_EQ(own.exitCode, 0) << command;
        // Each command's own help begins with the usage line for that command.
        EXPECT_TRUE(own.out.starts_with(std::string("使い方: notavista ") + command)) << own.out;
        EXPECT_EQ(own.err, "");
    }
}

TEST_F(Usage, RefusedCommandLinesGiveOneLineAndExitTwo) {
    // Many cases share this output path; every case is refused before writing, so the file must
    // never appear.
    const std::string png = folder / "a.png";
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    const Case cases[] = {
        {{"frobnicate"}, "知らないコマンド"},
        {{"text", "x"}, "-o FILE"},
        {{"text", "x", "-o"}, "-o に値がありません"},
        {{"text", "x", "-o", png, "--frob"}, "--frob"},
        {{"text", "x", "-o", png, "--bold=yes"}, "値を取りません"},
        {{"text", "x", "-o", folder / "a.txt"}, "拡張子を指定して下さい。"},
        {{"text", "x", "-o", folder / "noextension"}, "拡張子を指定して下さい。"},
        {{"text", "x", "y", "-o", png}, "余分な引数があります: y"},
        {{"text", "", "-o", png}, "文字を指定して下さい。"},
        {{"text", "x", "-o", png, "--size", "big"}, "--size"},
        {{"text", "x", "-o", png, "--size", "-3"}, "--size"},
        {{"text", "x", "-o", png, "--color", "12345"}, "--color"},
        {{"text", "x", "-o", png, "--background", "GG0000"}, "--background"},
        {{"text", "x", "-o", png, "--font", std::string(40, 'F')}, "フォント名"},
        {{"plot", "y=x"}, "-o FILE"},
        {{"plot", "y=x", "-o", png, "--x", "1"}, "--x"},
        {{"plot", "y=x", "-o", png, "--y", "a,b"}, "--y"},
        {{"plot", "y=x", "-o", png, "--r", "1,inf"}, "--r"},
        {{"eval"}, "引数が足りません"},
        {{"eval", "x+1", "q=1"}, "q=1"},
        {{"eval", "x+1", "x=abc"}, "x=abc"},
        {{"info"}, "引数が足りません"},
        {{"info", "a.sym", "b.sym"}, "余分な引数"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunNotavista(c.args, folder.Path());
        // The failure label is the first argument plus the last one, e.g. "text GG0000".
        const std::string shown = c.args[0] + (c.args.size() > 1 ? " " + c.args.back() : "");
        // Exit code 2 marks a refused command line, apart from the exit code 1 of failed runs in
        // the other tests.
        EXPECT_EQ(run.exitCode, 2) << shown;
        ASSERT_EQ(Lines(run.err).size(), 1u) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(c.fragment), std::string::npos) << shown << ": " << run.err;
        EXPECT_EQ(run.out, "") << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace nv::test
