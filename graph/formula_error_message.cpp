#include <cstdio>

#include "graph/formula.h"
#include "graph/formula_functions.h"
#include "platform/utf8.h"

namespace nv::graph {
namespace {

// The refused character as the message shows it: itself, a space included; the code of a byte
// that is no character, or of a control character, which would show nothing.
std::string Printable(std::string_view character) {
    if (character.empty()) return {};
    const Utf8Char c = DecodeUtf8(character, 0);
    const bool shown = c.length == character.size() && c.code >= 0x20 && c.code != 0x7F &&
                       (c.code != kReplacementCharacter || character == "\uFFFD");
    if (shown) return std::string(character);
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(character[0]));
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

std::string FormulaErrorMessage(int code, std::string_view offendingChar) {
    switch (code) {
        case kBadCharacterError:
            return "使用出来ない文字  " + Printable(offendingChar) + "  が含まれています。";
        case kBoundsError:
            return "上下限の指定に誤りがあります。";
        case kMissingOpenParenError:
            return "左括弧が足りません。";
        case kMissingCloseParenError:
            return "右括弧が足りません。";
        case kEmptyParenError:
            return "括弧内にデータがありません。";
        case kOperatorError:
            return "演算子の位置が正しくありません。";
        case kNoEqualsError:
            return "等号がありません";
        case kNoCommaError:
            return "\",\"がありません";
        case kEmptyFormulaError:
            return "数式を指定して下さい。";
        case kFormulaStoreFull:
            return "新しい数式はメニューバーの「グラフ」を押して処理して下さい。";
        default:
            break;
    }
    const std::string_view domain = DomainMessage(code);
    // kMalformedError, and any code without a text of its own.
    return domain.empty() ? "数式の指定に誤りがあります" : std::string(domain);
}

}  // namespace nv::graph
