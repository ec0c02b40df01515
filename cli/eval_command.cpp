/*
 * Runs the eval command. It reads the expression and up to five variable assignments, tokenizes
 * and evaluates the expression with the graph evaluator, and prints the value or the formula
 * error. A bad assignment is refused as a usage error before the expression is tokenized. A
 * tokenize error is reported before any evaluation error.
 */
#include "cli/eval_command.h"

#include <charconv>

#include "graph/formula.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista eval EXPRESSION [x=V] [y=V] [t=V] [r=V] [s=V]\n"
    "  グラフの数式と同じ規則で式の値を計算し、表示します（等号のない式、小文字）。\n"
    "  変数の値を省くと 0 です。数式の誤りは \"error 番号: メッセージ\" と表示します。\n"
    "例: notavista eval \"-x^2\" x=3\n";

// "x=V": sets the variable and answers true; false when the name or the value is not good.
bool Assign(graph::Variables& vars, std::string_view assignment) {
    const size_t equals = assignment.find('=');
    // The name must be exactly one character before the '=': "x=3" passes, "xx=3" and "=3" fail.
    // The value must be a whole finite number, so "x=" fails; "x=1 x=2" keeps 2.
    if (equals != 1) return false;
    const std::optional<float> value = ParseNumber(assignment.substr(2));
    if (!value) return false;
    switch (assignment[0]) {
        case 'x':
            vars.x = *value;
            return true;
        case 'y':
            vars.y = *value;
            return true;
        case 't':
            vars.t = *value;
            return true;
        case 'r':
            vars.r = *value;
            return true;
        case 's':
            vars.s = *value;
            return true;
        default:
            return false;
    }
}

// "%.9g", whatever the locale: enough digits to give the single-precision value back exactly.
// Negative zero is zero.
std::string FormatValue(float value) {
    // -0.0 compares equal to 0, so this stores +0 and "0" is printed instead of "-0".
    if (value == 0) value = 0;
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::general, 9);
    return std::string(text, result.ptr);
}

}  // namespace

int RunEvalCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, {});
    // One expression plus at most five assignments; with no known options, "--x" is an unknown
    // option, but "-x^2" stays positional.
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 6)) return *done;
    graph::Variables vars;
    for (size_t i = 1; i < args.positional.size(); ++i)
        if (!Assign(vars, args.positional[i]))
            return io.Usage("変数は x=V y=V t=V r=V s=V の形で指定して下さい: " +
                            args.positional[i]);

    const graph::Expression expression = graph::Expression::Tokenize(args.positional[0]);
    if (expression.TokenizeError() != 0)
        return io.FormulaFailure(expression.TokenizeError(), expression.OffendingChar());
    const graph::Evaluation result = expression.Evaluate(vars);
    if (result.formulaError != 0) return io.FormulaFailure(result.formulaError);
    io.out << FormatValue(result.value) << '\n';
    return kExitOk;
}

}  // namespace nv
