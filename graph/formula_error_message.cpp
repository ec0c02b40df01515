#include <cstdio>

#include "graph/formula.h"
#include "graph/formula_functions.h"

namespace nv::graph {
namespace {

// The offending byte as it can be shown: itself when printable, else its code.
std::string Printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F) return std::string(1, c);
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    return code;
}

// The text of a function's domain error, from the function table.
std::string_view DomainMessage(int code) {
    for (const FormulaFunction& function : kFormulaFunctions) {
        if (function.error == code && !function.message.empty()) return function.message;
    }
    return {};
}

}  // namespace

std::string FormulaErrorMessage(int code, char offendingChar) {
    switch (code) {
    case kBadCharacterError:
        return "使用出来ない文字  " + Printable(offendingChar) + "  が含まれています。";
    case kBoundsError: return "上下限の指定に誤りがあります。";
    case kMissingOpenParenError: return "左括弧が足りません。";
    case kMissingCloseParenError: return "右括弧が足りません。";
    case kEmptyParenError: return "括弧内にデータがありません。";
    case kOperatorError: return "演算子の位置が正しくありません。";
    case kNoEqualsError: return "等号がありません";
    case kNoCommaError: return "\",\"がありません";
    case kEmptyFormulaError: return "数式を指定して下さい。";
    case kFormulaStoreFull: return "新しい数式はメニューバーの「グラフ」を押して処理して下さい。";
    default: break;
    }
    const std::string_view domain = DomainMessage(code);
    // kMalformedError, and any code without a text of its own.
    return domain.empty() ? "数式の指定に誤りがあります" : std::string(domain);
}

}  // namespace nv::graph
