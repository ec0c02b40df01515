#include <algorithm>

#include "graph/formula_errors.h"
#include "graph/formula_tables.h"
#include "platform/utf8.h"

namespace nv::graph {
namespace {

bool Accepted(char c) {
    return (c >= '(' && c <= '9' && c != ',') || c == '^' || (c >= 'a' && c <= 'z');
}

// Top-level groups by a depth counter: 0, or the error of a ")" or a "(" too many.
int FindGroups(TokenizedExpression& out) {
    int depth = 0;
    const auto& bytes = out.exprBytes;
    for (int i = 0; i < static_cast<int>(bytes.size()); ++i) {
        if (bytes[i] == '(') {
            if (depth++ == 0) out.groups.push_back(ParenGroup{i, 0, 0, 0, 0});
        } else if (bytes[i] == ')') {
            if (--depth < 0) return kMissingOpenParenError;
            if (depth == 0) out.groups.back().closePos = i;
        }
    }
    return depth > 0 ? kMissingCloseParenError : 0;
}

// Pairs in the order of their ")"; each takes the nearest "(" not yet used, which is the top
// of a stack of open parentheses. Every pair a pair encloses closes before it, so its level
// (1 + the highest level inside it, 1 when it encloses none) is known the moment it closes.
int FindPairs(TokenizedExpression& out, ParenGroup& group) {
    struct Open {
        int pos;
        int highestInside;
    };
    std::vector<Open> open;
    group.firstPair = static_cast<int>(out.pairs.size());
    for (int i = group.openPos; i <= group.closePos; ++i) {
        char c = out.exprBytes[i];
        if (c == '(') {
            open.push_back(Open{i, 0});
        } else if (c == ')') {
            Open partner = open.back();
            open.pop_back();
            if (i - partner.pos < 2) return kEmptyParenError;
            int level = partner.highestInside + 1;
            out.pairs.push_back(ParenPair{partner.pos, i, level});
            group.levelCount = std::max(group.levelCount, level);
            if (!open.empty())
                open.back().highestInside = std::max(open.back().highestInside, level);
        }
    }
    group.pairCount = static_cast<int>(out.pairs.size()) - group.firstPair;
    return 0;
}

}  // namespace

TokenizedExpression TokenizeExpression(std::string_view formulaText) {
    TokenizedExpression out;
    for (size_t i = 0; i < formulaText.size(); ++i) {
        if (!Accepted(formulaText[i])) {
            out.error = kBadCharacterError;
            const Utf8Char c = DecodeUtf8(formulaText, i);
            const std::string_view bytes = formulaText.substr(i, c.length);
            // A byte that starts no character stands alone.
            const bool character = c.code != kReplacementCharacter || bytes == "\uFFFD";
            out.offendingChar = std::string(character ? bytes : formulaText.substr(i, 1));
            return out;
        }
    }
    out.exprBytes.assign(formulaText);
    out.error = FindGroups(out);
    if (out.error != 0) return out;
    for (ParenGroup& group : out.groups) {
        out.error = FindPairs(out, group);
        if (out.error != 0) return out;
    }
    return out;
}

}  // namespace nv::graph
