#pragma once
// The equation language: normalising and classifying a typed equation, tokenizing a bare
// expression and evaluating it for given variable values.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "graph/formula_errors.h"

namespace nv::graph {

enum class EquationKind : int {
    ExplicitY = 0,           // y = f(x)
    ExplicitX = 1,           // x = f(y)
    ImplicitXY = 2,          // f(x, y) = g(x, y)
    ParametricXY = 3,        // x = φ(t), y = ψ(t)
    ParametricImplicit = 4,  // two halves in t
    PolarExplicit = 5,       // r = f(s)
    PolarImplicit = 6,       // f(r, s) = g(r, s)
};

// The inverse hyperbolic function a formula holds, for the plotter's scan of implicit curves.
enum InverseHypKind : int {
    kNoInverseHyp = 0,
    kInverseAtanh = 1,
    kInverseAcoth = 2,
    kInverseAsech = 3,
    kInverseAcosech = 4,
    kInverseAcosh = 5,
};

// Result of PrepareFormula; the fields keep the program's names.
struct PreparedFormula {
    std::string formulaText;  // the bare expression plotted first
    std::string secondPart;   // y expression of kind 3, second rewritten half of kind 4
    EquationKind equationKind = EquationKind::ExplicitY;
    InverseHypKind inverseHypKind = kNoInverseHyp;
    std::string inverseHypName;
    std::string inverseHypArgument;  // "tanh(x*2)" for "atanh(x*2)"
    std::string inverseHypVariable;  // "x" or "y"
    int formulaError = 0;
};

// `formula` is UTF-8 as typed (full-width letters, π and θ allowed).
PreparedFormula PrepareFormula(std::string_view formula);

struct Variables {
    float x = 0, y = 0, t = 0, r = 0, s = 0;  // one that is not a finite number counts as 0
    // Start of rnd's sequence for this one evaluation. Every call begins afresh from it, so the
    // same variables always give the same value; a caller that wants fresh numbers per sample
    // gives each sample its own starting value (its index will do).
    uint32_t rndSeed = 0;
};

// The value of an evaluation that failed.
inline constexpr float kFailedValue = 32767.0f;

struct Evaluation {
    float value = kFailedValue;  // evalResult
    int formulaError = 0;        // 0, or the code of the first error
    bool nearSingular = false;
    int twoBranch = 1;  // 2 after acosh or asech
};

// A tokenized bare expression, compiled once and evaluated many times. Evaluate allocates
// nothing and gives, bit for bit, the value and error code of the step-by-step rules.
class Expression {
  public:
    // Tokenizes `bareExpression`; on failure TokenizeError() is kBadCharacterError or a
    // parenthesis error (kMissingOpenParenError, kMissingCloseParenError, kEmptyParenError).
    static Expression Tokenize(std::string_view bareExpression);

    int TokenizeError() const { return tokenizeError_; }
    // The character refused with kBadCharacterError (UTF-8), or its lone byte.
    const std::string& OffendingChar() const { return offendingChar_; }

    Evaluation Evaluate(const Variables& vars, bool negativeBranch = false) const;
    // The rules followed literally on a byte copy (the reference the fast path must match).
    Evaluation EvaluateStepByStep(const Variables& vars, bool negativeBranch = false) const;

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

  private:
    Expression();
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
    int tokenizeError_ = 0;
    std::string offendingChar_;
};

// The message for a formula error code, exactly as the program shows it (UTF-8).
// For kBadCharacterError the message names the refused character itself (a space as a
// space); a byte that is no character at all is written as its code, "0x81".
std::string FormulaErrorMessage(int code, std::string_view offendingChar = {});

}  // namespace nv::graph
