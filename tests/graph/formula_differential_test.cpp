// The compiled replay against the literal byte walk, over a generated corpus of well-formed and
// damaged expressions and awkward variable values: the same value bit for bit, the same error,
// the same flags.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "graph/formula.h"

namespace nv::graph {
namespace {

// Function names that the generator wraps around a sub-expression. Several are prefixes of longer
// ones, as "cos" of "cosh" and "acos" of "acosech", so the tokenizer's word matching gets tested.
constexpr std::array<const char*, 33> kFunctions = {
    "abs",   "exp",   "log",    "rnd",   "sqr",    "int",    "fix",  "sgn",  "tan",
    "cos",   "sin",   "cot",    "sec",   "cint",   "atan",   "acos", "asin", "acot",
    "asec",  "cosec", "acosec", "tanh",  "cosh",   "sinh",   "coth", "sech", "atanh",
    "acosh", "asinh", "acoth",  "asech", "cosech", "acosech"};

// Builds random expression text by mutual recursion between Expr and Operand, then damages some of
// it. The mt19937 is seeded from the constructor, so a given seed always yields the same corpus.
class ExpressionGenerator {
  public:
    explicit ExpressionGenerator(uint32_t seed) : random_(seed) {}

    std::string Next() {
        std::string text = Expr(0);
        // Pick(4) == 0 happens one time in four; such a text then gets one to three random edits.
        int damage = Pick(4) == 0 ? 1 + Pick(3) : 0;  // a quarter get typing mistakes
        for (int i = 0; i < damage; ++i) Damage(text);
        return text;
    }

  private:
    // Uniform integer in [0, n-1]; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Includes literals that the evaluate tests show are refused (eleven digits, nine decimals)
    // beside accepted ones, and the "1." and ".5" point forms.
    std::string Number() {
        static constexpr const char* kNumbers[] = {
            "0",       "1",        "2",          "3",           "0.5",         "1.5", "10", "86",
            "3.14159", "0.000001", "1234567890", "99999999999", "0.123456789", "1.",  ".5"};
        return kNumbers[Pick(std::size(kNumbers))];
    }

    std::string Operand(int depth) {
        // Past depth 4 only a variable or a number can come up, which ends the recursion. Below
        // that, cases 4 and 5 repeat 0 and 1, so variables and numbers each have 2 chances in 6.
        switch (depth > 4 ? Pick(2) : Pick(6)) {
            case 0:
                return std::string(1, "xytrs"[Pick(5)]);
            case 1:
                return Number();
            case 2:
                return std::string(kFunctions[Pick(kFunctions.size())]) + "(" + Expr(depth + 1) +
                       ")";
            case 3:
                return "(" + Expr(depth + 1) + ")";
            case 4:
                return std::string(1, "xytrs"[Pick(5)]);
            default:
                return Number();
        }
    }

    std::string Expr(int depth) {
        std::string text = Pick(6) == 0 ? std::string(1, "+-"[Pick(2)]) : "";
        text += Operand(depth);
        // Zero to three more operator–operand pairs, or at most one past depth 3, keep deep texts
        // short.
        int terms = Pick(depth > 3 ? 2 : 4);
        for (int i = 0; i < terms; ++i) {
            text += "+-*/^"[Pick(5)];
            // A sign after '^' one time in four gives forms such as "2^-x", which are valid,
            // unlike a sign after the other operators.
            if (text.back() == '^' && Pick(4) == 0) text += "+-"[Pick(2)];
            text += Operand(depth);
        }
        return text;
    }

    // One random edit: insert, delete or replace a single character. '$' and 'a' lie outside the
    // operator, digit and variable characters, and 'a' can also splice into a function name.
    void Damage(std::string& text) {
        static constexpr char kAlphabet[] = "()*+-./^0123456789xytrs$a";
        const size_t at =
            text.empty() ? 0 : static_cast<size_t>(Pick(static_cast<int>(text.size())));
        // Subtracting 1 drops the array's terminating zero, so '\0' is never inserted.
        const char c = kAlphabet[Pick(sizeof kAlphabet - 1)];
        switch (Pick(3)) {
            case 0:
                text.insert(text.begin() + static_cast<long>(at), c);
                break;
            case 1:
                if (!text.empty()) text.erase(at, 1);
                break;
            default:
                if (!text.empty()) text[at] = c;
                break;
        }
    }

    std::mt19937 random_;
};

// Compares the bytes, so two NaNs with the same bits match and 0.0 differs from -0.0, which ==
// would not give.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(FormulaDifferential, ReplayMatchesTheLiteralWalk) {
    // Signed zeros, values near tan's pole and cot's limits, the exp clamp at 86, huge and tiny
    // magnitudes, infinity and NaN.
    const float special[] = {0.0f,
                             -0.0f,
                             1.0f,
                             -1.0f,
                             0.5f,
                             -0.5f,
                             2.0f,
                             1.5708f,
                             3.14159f,
                             -3.2f,
                             86.0f,
                             1e20f,
                             -1e20f,
                             1e-30f,
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    ExpressionGenerator generator(20261212);
    // A separate engine for variables keeps the expression corpus the same however many samples
    // are drawn.
    std::mt19937 random(7);
    auto variable = [&] {
        if (random() % 3 == 0) return special[random() % std::size(special)];
        return std::uniform_real_distribution<float>(-10.0f, 10.0f)(random);
    };

    int evaluated = 0, failed = 0, tokenizeFailed = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::string text = generator.Next();
        Expression expression = Expression::Tokenize(text);
        if (expression.TokenizeError() != 0) {
            ++tokenizeFailed;
            continue;
        }
        for (int sample = 0; sample < 8; ++sample) {
            Variables vars{variable(), variable(), variable(), variable(), variable()};
            // Both paths get the same seed, so rnd must advance identically in each.
            vars.rndSeed = static_cast<uint32_t>(random());
            const bool negativeBranch = sample % 2 == 1;
            Evaluation fast = expression.Evaluate(vars, negativeBranch);
            Evaluation literal = expression.EvaluateStepByStep(vars, negativeBranch);
            // ASSERT stops at the first disagreement instead of flooding the output for the same
            // text.
            ASSERT_EQ(fast.formulaError, literal.formulaError) << text;
            ASSERT_TRUE(SameBits(fast.value, literal.value))
                << text << " gives " << fast.value << " and " << literal.value;
            ASSERT_EQ(fast.nearSingular, literal.nearSingular) << text;
            ASSERT_EQ(fast.twoBranch, literal.twoBranch) << text;
            ++evaluated;
            failed += fast.formulaError != 0;
        }
    }
    // The corpus must exercise both outcomes in earnest, or the comparison proves little.
    EXPECT_GT(evaluated - failed, evaluated / 5);
    EXPECT_GT(failed, evaluated / 10);
    EXPECT_GT(tokenizeFailed, 100);
}

}  // namespace
}  // namespace nv::graph
