#include <cstdio>

#include "graph/formula.h"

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

}  // namespace

std::string FormulaErrorMessage(int code, char offendingChar) {
    switch (code) {
    case -1: return "使用出来ない文字  " + Printable(offendingChar) + "  が含まれています。";
    case -2: return "上下限の指定に誤りがあります。";
    case 1: return "左括弧が足りません。";
    case 2: return "右括弧が足りません。";
    case 3: return "括弧内にデータがありません。";
    case 4: return "演算子の位置が正しくありません。";
    case 6: return "等号がありません";
    case 7: return "\",\"がありません";
    case 8: return "数式を指定して下さい。";
    case 10: return "平方根の式の値が無効です。";
    case 12: return "asinの引数の値の絶対値は 1 以下でなければなりません。";
    case 13: return "acosの引数の値の絶対値は 1 以下でなければなりません。";
    case 14: return "acosecの引数の値の絶対値は 1 以上でなければなりません。";
    case 15: return "asecの引数の値の絶対値は 1 以上でなければなりません。";
    case 16: return "atanhの引数の値の絶対値は 1 以下でなければなりません。";
    case 17: return "acoshの引数の値は 1 以上でなければなりません。";
    case 18: return "acothの引数の値の絶対値は 1 以上でなければなりません。";
    case 19: return "asechの引数の値は 0 以上 1 以下でなければなりません。";
    case 20: return "acosechの引数の値は 0 以外でなければなりません。";
    case 21: return "tanの引数の値の絶対値は π/2 以下でなければなりません。";
    case 22: return "cotの引数の値の絶対値は 0 以上 π 以下でなければなりません。";
    case 23: return "secの引数の値の絶対値は π/2 以下でなければなりません。";
    case 24: return "cosecの引数の値の絶対値は 0 以上 π 以下でなければなりません。";
    case 25: return "log";
    case 26: return "新しい数式はメニューバーの「グラフ」を押して処理して下さい。";
    default: return "数式の指定に誤りがあります";  // 5, and any code without a text of its own
    }
}

}  // namespace nv::graph
