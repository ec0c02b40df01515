// Values and errors of bare expressions, checked on both evaluation paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "graph/formula.h"

namespace nv::graph {
namespace {

// Error codes are plain ints here; 0 means success.
constexpr int kNoError = 0;

// One bare expression evaluated at x. expected and tolerance are checked only when error is 0; on
// an error the value must be 32767.
struct ValueCase {
    const char* expression;
    float x;
    float expected;
    float tolerance;
    int error;
};

// Evaluates through the replay and the literal walk, insisting that they agree.
Evaluation EvaluateBoth(const std::string& expression, Variables vars,
                        bool negativeBranch = false) {
    // A tokenizer fault is recorded without stopping; Evaluate then reports that same code, as the
    // last test in this file shows.
    Expression e = Expression::Tokenize(expression);
    EXPECT_EQ(e.TokenizeError(), 0) << expression;
    Evaluation fast = e.Evaluate(vars, negativeBranch);
    Evaluation literal = e.EvaluateStepByStep(vars, negativeBranch);
    EXPECT_EQ(fast.formulaError, literal.formulaError) << expression;
    // The comparison is by bytes so that NaN results and signed zeros must match exactly.
    EXPECT_EQ(std::memcmp(&fast.value, &literal.value, sizeof(float)), 0) << expression;
    EXPECT_EQ(fast.nearSingular, literal.nearSingular) << expression;
    EXPECT_EQ(fast.twoBranch, literal.twoBranch) << expression;
    return fast;
}

// Lets gtest show the expression and x when naming a failed parameter.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at x=" << c.x;
}

class Values : public testing::TestWithParam<ValueCase> {};

TEST_P(Values, FollowTheEvaluationRules) {
    const ValueCase& c = GetParam();
    Evaluation result = EvaluateBoth(c.expression, Variables{c.x});
    EXPECT_EQ(result.formulaError, c.error) << c.expression;
    if (c.error == kNoError)
        EXPECT_NEAR(result.value, c.expected, c.tolerance) << c.expression;
    else
        EXPECT_EQ(result.value, 32767.0f) << c.expression;
}

// Rules traced by these cases: "-x^2" at 3 gives -9, so unary minus binds looser than ^. "2^3^2"
// gives 64, so ^ groups from the left. A negative base with exponent 1/3 gives 2, while with
// exponent 1.5 it gives 0. "(-10)^99" is error 25, but "10^99" gives 0 with no error. "1/x" at 0
// gives 1e6.
INSTANTIATE_TEST_SUITE_P(
    Operators, Values,
    testing::Values(
        ValueCase{"-x^2", 3, -9, 0, kNoError}, ValueCase{"2^3^2", 0, 64, 0, kNoError},
        ValueCase{"2^-1", 0, 0.5f, 0, kNoError}, ValueCase{"2^-(x+1)", 1, 0.25f, 0, kNoError},
        ValueCase{"x-2*3+8/4", 1, -3, 0, kNoError}, ValueCase{"+x", 2, 2, 0, kNoError},
        ValueCase{"(-8)^(1/3)", 0, 2, 1e-5f, kNoError}, ValueCase{"(-8)^2", 0, 64, 0, kNoError},
        ValueCase{"(-8)^1.5", 0, 0, 0, kNoError}, ValueCase{"(-10)^99", 0, 0, 0, 25},
        ValueCase{"10^99", 0, 0, 0, kNoError}, ValueCase{"1/x", 0, 1000000, 0.5f, kNoError},
        ValueCase{"1234567890+0.12345678", 0, 1234567890.125f, 256, kNoError},
        ValueCase{".5+1", 0, 1.5f, 0, kNoError}, ValueCase{"3.", 0, 3, 0, kNoError}));

// Code 4 marks an operator missing an operand at either end; code 5 covers the other shape faults.
// These include implicit products, an empty text, eleven-digit or nine-decimal literals, and ".5"
// after an operator, though ".5+1" above is accepted.
INSTANTIATE_TEST_SUITE_P(
    ShapeErrors, Values,
    testing::Values(ValueCase{"2*-3", 0, 0, 0, 5}, ValueCase{"x+", 0, 0, 0, 4},
                    ValueCase{"*x", 0, 0, 0, 4}, ValueCase{"2^-", 0, 0, 0, 4},
                    ValueCase{"--x", 0, 0, 0, 5}, ValueCase{"2x", 0, 0, 0, 5},
                    ValueCase{"2x+1", 0, 0, 0, 5}, ValueCase{"x+1y", 0, 0, 0, 5},
                    ValueCase{"(x+1y)*2", 0, 0, 0, 5}, ValueCase{"(x)(x)", 0, 0, 0, 5},
                    ValueCase{"xsin(x)", 0, 0, 0, 5}, ValueCase{"sin", 0, 0, 0, 5},
                    ValueCase{"", 0, 0, 0, 5}, ValueCase{"x+12345678901", 0, 0, 0, 5},
                    ValueCase{"12345678901+x", 0, 0, 0, 5}, ValueCase{"x+1.123456789", 0, 0, 0, 5},
                    ValueCase{"1.123456789*x", 0, 0, 0, 5}, ValueCase{"1.2.3+x", 0, 0, 0, 5},
                    ValueCase{"x+.5", 0, 0, 0, 5}));

// Each domain fault has its own code from 10 to 25. int floors, fix truncates, cint gives 2 for
// 2.5, and cint refuses 40000 with code 5. asin(±1) gives ±1.570795 rather than the nearest float
// to π/2.
INSTANTIATE_TEST_SUITE_P(
    Functions, Values,
    testing::Values(
        ValueCase{"abs(x)", -2, 2, 0, kNoError},
        ValueCase{"exp(x)", 1, 2.7182817f, 1e-6f, kNoError}, ValueCase{"log(x)", 0, 0, 0, 25},
        ValueCase{"sqr(x)", 2, 1.4142135f, 0, kNoError}, ValueCase{"sqr(x)", -1, 0, 0, 10},
        ValueCase{"int(x)", -1.5f, -2, 0, kNoError}, ValueCase{"fix(x)", -1.5f, -1, 0, kNoError},
        ValueCase{"sgn(x)", -3, -1, 0, kNoError}, ValueCase{"tan(x)", 1.5708f, 0, 0, 21},
        ValueCase{"tan(x)", 0.5f, 0.5463025f, 1e-6f, kNoError},
        ValueCase{"cos(x)", 0, 1, 0, kNoError}, ValueCase{"sin(x)", 0, 0, 0, kNoError},
        ValueCase{"cot(x)", 0, 0, 0, 22}, ValueCase{"cot(x)", 3.2f, 0, 0, 22},
        ValueCase{"cot(x)", 1, 0.6420926f, 1e-6f, kNoError}, ValueCase{"sec(x)", 1.6f, 0, 0, 23},
        ValueCase{"cint(x)", 2.5f, 2, 0, kNoError},
        ValueCase{"cint(x)", -32768.4f, -32768, 0, kNoError}, ValueCase{"cint(x)", 40000, 0, 0, 5},
        ValueCase{"atan(x)", 1, 0.7853982f, 1e-6f, kNoError},
        ValueCase{"acos(x)", 1, 0, 0, kNoError}, ValueCase{"acos(x)", 0, 1.570795f, 0, kNoError},
        ValueCase{"acos(x)", 2, 0, 0, 13}, ValueCase{"asin(x)", 1, 1.570795f, 0, kNoError},
        ValueCase{"asin(x)", -1, -1.570795f, 0, kNoError},
        ValueCase{"asin(x)", 0.5f, 0.5235988f, 1e-6f, kNoError},
        ValueCase{"asin(x)", 1.0001f, 0, 0, 12},
        ValueCase{"acot(x)", 1, 0.7853968f, 1e-6f, kNoError}, ValueCase{"asec(x)", 0.5f, 0, 0, 15},
        ValueCase{"asec(x)", 2, 1.0471965f, 1e-5f, kNoError}, ValueCase{"cosec(x)", 3.2f, 0, 0, 24},
        ValueCase{"cosec(x)", 0, 0, 0, 24}, ValueCase{"acosec(x)", 0.5f, 0, 0, 14},
        ValueCase{"acosec(x)", 2, 0.5235988f, 1e-6f, kNoError},
        ValueCase{"tanh(x)", 1, 0.7615942f, 1e-6f, kNoError},
        ValueCase{"cosh(x)", 0, 1, 0, kNoError},
        ValueCase{"sinh(x)", 1, 1.1752012f, 1e-6f, kNoError},
        ValueCase{"coth(x)", 0, 2, 0, kNoError}, ValueCase{"sech(x)", 0, 1, 0, kNoError},
        ValueCase{"atanh(x)", 1, 0, 0, 16},
        ValueCase{"atanh(x)", 0.5f, 0.5493061f, 1e-6f, kNoError},
        ValueCase{"acosh(x)", 0.5f, 0, 0, 17},
        ValueCase{"asinh(x)", 1, 0.8813736f, 1e-6f, kNoError}, ValueCase{"acoth(x)", 1, 0, 0, 18},
        ValueCase{"acoth(x)", 2, 0.5493061f, 1e-6f, kNoError}, ValueCase{"asech(x)", 1, 0, 0, 19},
        ValueCase{"asech(x)", 0, 0, 0, 19},
        ValueCase{"asech(x)", 0.5f, 1.3169579f, 1e-6f, kNoError},
        ValueCase{"cosech(x)", 1, 0.8509181f, 1e-6f, kNoError},
        ValueCase{"acosech(x)", 0, 0, 0, 20},
        ValueCase{"acosech(x)", 1, 0.8813736f, 1e-6f, kNoError},
        ValueCase{"2*acos(x)+cos(x)", 1, 0.5403023f, 1e-6f, kNoError}));

// Arguments beyond ±86 give the same result as ±86.
TEST(Evaluate, ClampsTheExponentAt86) {
    EXPECT_EQ(EvaluateBoth("exp(100)", {}).value, EvaluateBoth("exp(86)", {}).value);
    EXPECT_EQ(EvaluateBoth("exp(-100)", {}).value, EvaluateBoth("exp(-86)", {}).value);
}

// nearSingular is set only when a zero denominator was replaced, as at x=0; at x=1 it stays clear.
TEST(Evaluate, FlagsReplacedZeroDenominators) {
    for (const char* expression : {"1/x", "x/x", "coth(x)", "cosech(x)"}) {
        EXPECT_TRUE(EvaluateBoth(expression, Variables{0}).nearSingular) << expression;
        EXPECT_FALSE(EvaluateBoth(expression, Variables{1}).nearSingular) << expression;
    }
}

// twoBranch is 2 for acosh and asech, where negativeBranch negates the value, and 1 for acosech,
// whose second branch is negative. asinh ignores negativeBranch.
TEST(Evaluate, MarksAndMirrorsTheSecondBranch) {
    const float acosh2 = 1.3169579f;
    Evaluation upper = EvaluateBoth("acosh(x)", Variables{2});
    Evaluation lower = EvaluateBoth("acosh(x)", Variables{2}, true);
    EXPECT_EQ(upper.twoBranch, 2);
    EXPECT_NEAR(upper.value, acosh2, 1e-6f);
    EXPECT_EQ(lower.value, -upper.value);
    EXPECT_EQ(EvaluateBoth("asech(x)", Variables{0.5f}).twoBranch, 2);
    Evaluation acosech = EvaluateBoth("acosech(x)", Variables{1}, true);
    EXPECT_EQ(acosech.twoBranch, 1);
    EXPECT_LT(acosech.value, 0);
    EXPECT_EQ(EvaluateBoth("asinh(x)", Variables{1}, true).value,
              EvaluateBoth("asinh(x)", Variables{1}).value);
}

TEST(Evaluate, CutsTheArcsineSeriesNearOne) {
    // 25 terms fall short of the true arcsine close to ±1, but never at ±1 itself.
    for (float v : {0.99f, 0.999f, 0.9999f}) {
        float series = EvaluateBoth("asin(x)", Variables{v}).value;
        EXPECT_LT(series, std::asin(v) - 0.01f) << v;
        EXPECT_GT(series, 1.2f) << v;
        EXPECT_EQ(EvaluateBoth("asin(x)", Variables{-v}).value, -series) << v;
    }
    EXPECT_NEAR(EvaluateBoth("asin(x)", Variables{0.3f}).value, std::asin(0.3f), 1e-6f);
}

// 102 terms evaluate but 103 give code 5; 100 nested parentheses evaluate but 101 give code 5.
TEST(Evaluate, RefusesFormulasNeedingMoreThanTheValueTable) {
    std::string sum = "x";
    for (int i = 0; i < 101; ++i) sum += "+x";
    EXPECT_EQ(EvaluateBoth(sum, Variables{1}).value, 102);
    EXPECT_EQ(EvaluateBoth(sum + "+x", Variables{1}).formulaError, 5);

    std::string nested = "x";
    for (int i = 0; i < 100; ++i) nested = "(" + nested + ")";
    EXPECT_EQ(EvaluateBoth(nested, Variables{1}).formulaError, 0);
    EXPECT_EQ(EvaluateBoth("(" + nested + ")", Variables{1}).formulaError, 5);
}

// rnd depends only on rndSeed, and its values fall in [0, 1).
TEST(Evaluate, RndIsReproducibleFromItsSeed) {
    Variables first{};
    first.rndSeed = 7;
    Variables second = first;
    second.rndSeed = 8;
    float a = EvaluateBoth("rnd(1)", first).value;
    EXPECT_EQ(EvaluateBoth("rnd(1)", first).value, a);
    EXPECT_NE(EvaluateBoth("rnd(1)", second).value, a);
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 1.0f);
    // Successive calls in one evaluation move on; a negative argument restarts the sequence.
    EXPECT_NE(EvaluateBoth("rnd(1)-rnd(1)", first).value, 0.0f);
    // Each rnd(-3) restarts from the seed, so both calls give the same value and their difference
    // is exactly 0.
    EXPECT_EQ(EvaluateBoth("rnd(-3)-rnd(-3)", first).value, 0.0f);
}

TEST(Evaluate, CountsNonFiniteVariablesAsZero) {
    // Found by fuzzing: a NaN variable used to come back as the value itself.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        EXPECT_EQ(EvaluateBoth("x", Variables{bad}).value, 0.0f);
        EXPECT_EQ(EvaluateBoth("x+1", Variables{bad}).value, 1.0f);
    }
}

// An unclosed "(" is tokenizer code 2; Evaluate passes it on with the error value 32767.
TEST(Evaluate, ReportsTheTokenizerErrorWhenAskedToEvaluate) {
    Expression broken = Expression::Tokenize("sin(x");
    EXPECT_EQ(broken.TokenizeError(), 2);
    Evaluation result = broken.Evaluate({});
    EXPECT_EQ(result.formulaError, 2);
    EXPECT_EQ(result.value, 32767.0f);
}

}  // namespace
}  // namespace nv::graph
