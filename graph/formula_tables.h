#pragma once
// What the tokenizer makes of a bare expression: its bytes and its parenthesis pairs, innermost
// levels known, which both evaluation paths walk.
#include <string>
#include <string_view>
#include <vector>

namespace nv::graph {

struct ParenPair {
    int openPos = 0;
    int closePos = 0;
    int level = 0;  // 1 = encloses no other pair
};

struct ParenGroup {
    int openPos = 0;
    int closePos = 0;
    int pairCount = 0;
    int levelCount = 0;
    int firstPair = 0;  // index of the group's first pair in TokenizedExpression::pairs
};

struct TokenizedExpression {
    std::string exprBytes;
    std::vector<ParenGroup> groups;
    std::vector<ParenPair> pairs;  // group by group, each in the order of its ")"
    int error = 0;                 // 0, kBadCharacterError or a parenthesis error
    std::string offendingChar;     // the refused character (UTF-8), or its lone byte
};

TokenizedExpression TokenizeExpression(std::string_view formulaText);

}  // namespace nv::graph
