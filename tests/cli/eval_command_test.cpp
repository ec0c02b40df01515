// `notavista eval`: values and errors of the graph evaluator, as a script sees them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/cli/cli_run.h"

namespace nv::test {
namespace {

class EvalCommand : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(EvalCommand, PrintsTheValue) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"1+2"}, "3\n"},
        {{"-x^2", "x=3"}, "-9\n"},  // a leading minus is not an option
        {{"2^3^2"}, "64\n"},
        {{"2^-1"}, "0.5\n"},
        {{"(-8)^(1/3)"}, "2\n"},
        {{"1/x", "x=0"}, "1000000\n"},
        {{"x*y+t-r/s", "x=2", "y=3", "t=1", "r=4", "s=2"}, "5\n"},
        {{"x+1", "x=1", "x=2.5"}, "3.5\n"},  // the last assignment wins
        {{"asin(1)"}, "1.57079506\n"},       // π/2 with π = 3.14159, in single precision
        {{"0*(0-1)"}, "0\n"},                // negative zero is zero
        {{"x/(0-2)", "x=0"}, "0\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"eval"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = RunNotavista(args, folder.Path());
        EXPECT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[0];
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(EvalCommand, FormulaErrorsGiveCodeAndMessage) {
    struct Case {
        const char* expression;
        const char* err;
    };
    const Case cases[] = {
        {"log(0)", "error 25: log\n"},
        {"sqr(0-1)", "error 10: 平方根の式の値が無効です。\n"},
        {"asin(1.0001)", "error 12: asinの引数の値の絶対値は 1 以下でなければなりません。\n"},
        {"x=1", "error -1: 使用出来ない文字  =  が含まれています。\n"},
        {"X+1", "error -1: 使用出来ない文字  X  が含まれています。\n"},
        {"(x", "error 2: 右括弧が足りません。\n"},
        {"x)", "error 1: 左括弧が足りません。\n"},
        {"sin()", "error 3: 括弧内にデータがありません。\n"},
        {"2*-3", "error 5: 数式の指定に誤りがあります\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunNotavista({"eval", c.expression}, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << c.expression;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// A refused character is named as it is (a space as a space, π as π); only a byte that is no
// character is named by its code, so the message stays UTF-8.
TEST_F(EvalCommand, RefusedCharacterIsNamedAsItIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"π", "π"}, {"x + 1", " "}, {"x\xFF", "0xFF"}};
    for (const auto& [expression, named] : cases) {
        const CliRun run = RunNotavista({"eval", expression}, folder.Path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  std::string("error -1: 使用出来ない文字  ") + named + "  が含まれています。\n");
    }
}

}  // namespace
}  // namespace nv::test
