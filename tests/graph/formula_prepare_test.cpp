// Normalising, classifying and rewriting typed equations, and tokenizing bare expressions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "graph/formula.h"
#include "graph/formula_tables.h"

namespace nv::graph {
namespace {

// A typed equation, its expected kind, the main rewritten formula, and the second formula of a
// two-part equation (empty otherwise).
struct PrepareCase {
    const char* typed;
    EquationKind kind;
    const char* formulaText;
    const char* secondPart;
};

// Printed as the typed text, so a failing case names its formula.
void PrintTo(const PrepareCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class PrepareKinds : public testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareKinds, ClassifiesAndRewrites) {
    const PrepareCase& c = GetParam();
    PreparedFormula p = PrepareFormula(c.typed);
    // ASSERT, because kind and text mean nothing once preparation failed.
    ASSERT_EQ(p.formulaError, 0) << c.typed;
    EXPECT_EQ(p.equationKind, c.kind) << c.typed;
    EXPECT_EQ(p.formulaText, c.formulaText) << c.typed;
    EXPECT_EQ(p.secondPart, c.secondPart) << c.typed;
}

// Full-width letters and ideographic spaces are normalised, capitals are lowered, π becomes
// 3.14159 and θ becomes s. Either side order of an explicit equation is accepted. An implicit one
// becomes "left-(right)", splitting at the first '=' only ("x=2*x=y"). Parametric parts are put
// x-equation first. A leading r*s or s*r is divided out, as "(1)/s". An inverse hyperbolic
// explicit form is inverted: "y=atanh(x)" becomes ExplicitX "tanh(y)", but acosh is kept.
INSTANTIATE_TEST_SUITE_P(
    Formulas, PrepareKinds,
    testing::Values(
        PrepareCase{"ｘ=9*cos(ｔ)^3,ｙ=9*sin(ｔ)^3", EquationKind::ParametricXY, "9*cos(t)^3",
                    "9*sin(t)^3"},
        PrepareCase{"y=9*sin(t)^3,x=9*cos(t)^3", EquationKind::ParametricXY, "9*cos(t)^3",
                    "9*sin(t)^3"},
        PrepareCase{"(ｘ-1)^2+(ｙ-2)^2=8^2", EquationKind::ImplicitXY, "(x-1)^2+(y-2)^2-(8^2)", ""},
        PrepareCase{"x^2 + y^2 = 4", EquationKind::ImplicitXY, "x^2+y^2-(4)", ""},
        PrepareCase{"x^2　+　y^2　=　4", EquationKind::ImplicitXY, "x^2+y^2-(4)", ""},
        PrepareCase{"y=x*y", EquationKind::ImplicitXY, "y-(x*y)", ""},
        PrepareCase{"Y=SIN(X)", EquationKind::ExplicitY, "sin(x)", ""},
        PrepareCase{"sin(x)=y", EquationKind::ExplicitY, "sin(x)", ""},
        PrepareCase{"x=exp(y)", EquationKind::ExplicitX, "exp(y)", ""},
        PrepareCase{"exp(y)=x", EquationKind::ExplicitX, "exp(y)", ""},
        PrepareCase{"x=2*x=y", EquationKind::ImplicitXY, "x-(2*x=y)", ""},
        PrepareCase{"y=2*π*x", EquationKind::ExplicitY, "2*3.14159*x", ""},
        PrepareCase{"r=7*cos(2*θ)", EquationKind::PolarExplicit, "7*cos(2*s)", ""},
        PrepareCase{"r*s=1", EquationKind::PolarExplicit, "(1)/s", ""},
        PrepareCase{"s*r=2+s", EquationKind::PolarExplicit, "(2+s)/s", ""},
        PrepareCase{"r^2=25*cos(2*s)", EquationKind::PolarImplicit, "r^2-(25*cos(2*s))", ""},
        PrepareCase{"y=atanh(x)", EquationKind::ExplicitX, "tanh(y)", ""},
        PrepareCase{"x=acosech(y)", EquationKind::ExplicitY, "cosech(x)", ""},
        PrepareCase{"y=acosh(x)", EquationKind::ExplicitY, "acosh(x)", ""},
        PrepareCase{"y=x+1=2", EquationKind::ExplicitY, "x+1=2", ""},
        PrepareCase{"x^2+t=1,y=t", EquationKind::ParametricImplicit, "x^2+t-(1)", "y-(t)"},
        PrepareCase{"y+t=1,x=t", EquationKind::ParametricImplicit, "x-(t)", "y+t-(1)"}));

// The argument of atanh or acosech is stored wrapped in the forward function, with the variable it
// contains. The kind is 1 for atanh, 4 for acosech and 0 for acosh.
TEST(PrepareFormula, KeepsTheArgumentOfAnInverseHyperbolicFunction) {
    PreparedFormula p = PrepareFormula("y=2*atanh(x*2)");
    ASSERT_EQ(p.formulaError, 0);
    EXPECT_EQ(p.equationKind, EquationKind::ExplicitY);
    EXPECT_EQ(p.inverseHypKind, 1);
    EXPECT_EQ(p.inverseHypName, "atanh");
    EXPECT_EQ(p.inverseHypArgument, "tanh(x*2)");
    EXPECT_EQ(p.inverseHypVariable, "x");

    p = PrepareFormula("x+acosech(y)=1");
    ASSERT_EQ(p.formulaError, 0);
    EXPECT_EQ(p.inverseHypKind, 4);
    EXPECT_EQ(p.inverseHypArgument, "cosech(y)");
    EXPECT_EQ(p.inverseHypVariable, "y");

    EXPECT_EQ(PrepareFormula("y=acosh(x)").inverseHypKind, 0);
}

struct ErrorCase {
    const char* typed;
    int error;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class PrepareErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(PrepareErrors, RefusesMalformedEquations) {
    EXPECT_EQ(PrepareFormula(GetParam().typed).formulaError, GetParam().error) << GetParam().typed;
}

// Code 8 for an empty text and 6 for blanks only, no '=' or a part without one. Code 7 when a t
// equation lacks its comma, and 5 for unknown words, doubled operators, foreign letters, invalid
// or overlong UTF-8, or r without an angle. Parenthesis codes 1–3 appear here only inside an
// inverse hyperbolic call.
INSTANTIATE_TEST_SUITE_P(
    Formulas, PrepareErrors,
    testing::Values(ErrorCase{"", 8}, ErrorCase{"   ", 6}, ErrorCase{"　", 6},
                    ErrorCase{"sin(x)", 6}, ErrorCase{"y=sinsin(x)", 5}, ErrorCase{"y=x**2", 5},
                    ErrorCase{"y=2..5", 5}, ErrorCase{"y==x", 5}, ErrorCase{"y=xx", 5},
                    ErrorCase{"y=e^x", 5}, ErrorCase{"y=x%2", 5}, ErrorCase{"y=ß", 5},
                    ErrorCase{"x+t=1", 7}, ErrorCase{"t=1,2", 5}, ErrorCase{"r=2", 5},
                    ErrorCase{"x=t,y", 6}, ErrorCase{"y=atanh(x", 2}, ErrorCase{"y=1+atanh)x(", 1},
                    ErrorCase{"y=atanh(x*())", 3}, ErrorCase{"y=atanh*x", 5},
                    ErrorCase{"y=\xff\xfe", 5},
                    ErrorCase{"y=\xE0\x81\xB8", 5}));  // an overlong "x" is no "x"

struct TokenCase {
    const char* expression;
    int error;
};

void PrintTo(const TokenCase& c, std::ostream* out) { *out << '"' << c.expression << '"'; }

class TokenizeErrors : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenizeErrors, ReportsTheFirstFault) {
    EXPECT_EQ(TokenizeExpression(GetParam().expression).error, GetParam().error)
        << GetParam().expression;
}

// Code 1 for a ")" before any matching "(", 2 for an unclosed "(", 3 for empty parentheses. -1 for
// a refused character: '=', ',', a space or a capital.
INSTANTIATE_TEST_SUITE_P(Expressions, TokenizeErrors,
                         testing::Values(TokenCase{"sin(x)", 0}, TokenCase{"(x", 2},
                                         TokenCase{"x)", 1}, TokenCase{"x)(", 1},
                                         TokenCase{"sin()", 3}, TokenCase{"((x)+())", 3},
                                         TokenCase{"x+1=2", -1}, TokenCase{"x,y", -1},
                                         TokenCase{"x y", -1}, TokenCase{"X", -1}));

// Without an inverse hyperbolic call, preparation passes these texts through with error 0, and
// only tokenizing reports the fault.
TEST(PrepareFormula, LeavesParenthesisFaultsToTheTokenizer) {
    const ErrorCase cases[] = {{"y=(x", 2}, {"y=x)", 1}, {"y=sin()", 3}, {"y=x+1=2", -1}};
    for (const ErrorCase& c : cases) {
        PreparedFormula p = PrepareFormula(c.typed);
        ASSERT_EQ(p.formulaError, 0) << c.typed;
        EXPECT_EQ(Expression::Tokenize(p.formulaText).TokenizeError(), c.error) << c.typed;
    }
}

TEST(TokenizeExpression, KeepsTheOffendingCharacter) {
    TokenizedExpression t = TokenizeExpression("x+1=2");
    EXPECT_EQ(t.offendingChar, "=");
    // The refused character sits between two spaces on each side.
    EXPECT_EQ(FormulaErrorMessage(t.error, t.offendingChar),
              "使用出来ない文字  =  が含まれています。");
}

// Pairs are listed in order of their closing parenthesis. A pair's level is 1 when empty of pairs,
// else 1 more than the highest inside: (5,10) holds (7,9), so it is 2, and (0,11) is 3. levelCount
// is the group's outer level.
TEST(TokenizeExpression, NumbersPairsByTheirClosingParenthesisWithLevels) {
    // group 1: "(a(b)(c(d)))" ; group 2: "(e)"
    TokenizedExpression t = TokenizeExpression("(x(y)(t(r)))+(s)");
    ASSERT_EQ(t.error, 0);
    ASSERT_EQ(t.groups.size(), 2u);
    EXPECT_EQ(t.groups[0].openPos, 0);
    EXPECT_EQ(t.groups[0].closePos, 11);
    EXPECT_EQ(t.groups[0].pairCount, 4);
    EXPECT_EQ(t.groups[0].levelCount, 3);
    EXPECT_EQ(t.groups[1].openPos, 13);
    EXPECT_EQ(t.groups[1].pairCount, 1);
    EXPECT_EQ(t.groups[1].levelCount, 1);
    struct Expected {
        int open, close, level;
    };
    const Expected expected[] = {{2, 4, 1}, {7, 9, 1}, {5, 10, 2}, {0, 11, 3}, {13, 15, 1}};
    ASSERT_EQ(t.pairs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(t.pairs[i].openPos, expected[i].open) << i;
        EXPECT_EQ(t.pairs[i].closePos, expected[i].close) << i;
        EXPECT_EQ(t.pairs[i].level, expected[i].level) << i;
    }
}

// Codes 9 and 11 fall back to the general text also given for code 5.
TEST(FormulaErrorMessage, GivesEachDomainErrorTheTextOfItsFunction) {
    const std::pair<int, const char*> texts[] = {
        {10, "平方根の式の値が無効です。"},
        {12, "asinの引数の値の絶対値は 1 以下でなければなりません。"},
        {13, "acosの引数の値の絶対値は 1 以下でなければなりません。"},
        {14, "acosecの引数の値の絶対値は 1 以上でなければなりません。"},
        {15, "asecの引数の値の絶対値は 1 以上でなければなりません。"},
        {16, "atanhの引数の値の絶対値は 1 以下でなければなりません。"},
        {17, "acoshの引数の値は 1 以上でなければなりません。"},
        {18, "acothの引数の値の絶対値は 1 以上でなければなりません。"},
        {19, "asechの引数の値は 0 以上 1 以下でなければなりません。"},
        {20, "acosechの引数の値は 0 以外でなければなりません。"},
        {22, "cotの引数の値の絶対値は 0 以上 π 以下でなければなりません。"},
        {23, "secの引数の値の絶対値は π/2 以下でなければなりません。"},
        {24, "cosecの引数の値の絶対値は 0 以上 π 以下でなければなりません。"},
        {9, "数式の指定に誤りがあります"},
        {11, "数式の指定に誤りがあります"},
    };
    for (const auto& [code, text] : texts) EXPECT_EQ(FormulaErrorMessage(code), text) << code;
}

TEST(FormulaErrorMessage, GivesTheProgramsTexts) {
    EXPECT_EQ(FormulaErrorMessage(7), "\",\"がありません");
    EXPECT_EQ(FormulaErrorMessage(25), "log");
    EXPECT_EQ(FormulaErrorMessage(5), "数式の指定に誤りがあります");
    EXPECT_EQ(FormulaErrorMessage(21), "tanの引数の値の絶対値は π/2 以下でなければなりません。");
}

// The refused character is named as it is: a space as a space, a letter of any script as
// itself; only a byte that is no character (or a control character) by its code.
TEST(FormulaErrorMessage, NamesTheRefusedCharacterItself) {
    struct Case {
        const char* expression;
        const char* named;
    };
    // A truncated multibyte sequence is named by its lead byte, as two upper-case hex digits.
    const Case cases[] = {
        {"x + 1", " "},    {"2*π", "π"},          {"x+あ", "あ"},   {"X", "X"},
        {"x\x81", "0x81"}, {"x\xE3\x81", "0xE3"}, {"x\t1", "0x09"},
    };
    for (const Case& c : cases) {
        const Expression e = Expression::Tokenize(c.expression);
        ASSERT_EQ(e.TokenizeError(), -1) << c.expression;
        EXPECT_EQ(FormulaErrorMessage(-1, e.OffendingChar()),
                  std::string("使用出来ない文字  ") + c.named + "  が含まれています。")
            << c.expression;
    }
}

}  // namespace
}  // namespace nv::graph
