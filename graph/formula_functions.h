#pragma once
// The 33 functions of the equation language in one table: the name the user writes, the id the
// evaluator knows it by, the arguments it accepts, the error code and message for any other
// argument, and what it does on the branches of an inverse hyperbolic curve. The word scan of
// PrepareFormula, the function lookup of both evaluation paths, the compiler and the messages
// all read this table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graph/formula.h"
#include "graph/formula_errors.h"

namespace nv::graph {

enum class FunctionId : uint8_t {
    None = 0,  // plain parentheses
    Abs = 1,
    Exp = 2,
    Log = 3,
    Rnd = 4,
    Sqr = 5,
    Int = 6,
    Fix = 7,
    Sgn = 8,
    Tan = 9,
    Cos = 10,
    Sin = 11,
    Cot = 12,
    Sec = 13,
    Cint = 14,
    Atan = 15,
    Acos = 16,
    Asin = 17,
    Acot = 18,
    Asec = 19,
    Cosec = 20,
    Acosec = 21,
    Tanh = 22,
    Cosh = 23,
    Sinh = 24,
    Coth = 25,
    Sech = 26,
    Atanh = 27,
    Acosh = 28,
    Asinh = 29,
    Acoth = 30,
    Asech = 31,
    Cosech = 32,
    Acosech = 33,
};

// The arguments a function accepts; any other argument raises the function's error.
enum class Domain : uint8_t {
    Any,
    Positive,            // v > 0
    NotNegative,         // v >= 0
    InsideHalfPi,        // |v| < π/2
    NonZeroInsidePi,     // v != 0 and |v| < π
    RoundsToShort,       // v rounds to a 16-bit integer
    WithinOne,           // |v| <= 1
    InsideOne,           // |v| < 1
    NotInsideOne,        // |v| >= 1
    BeyondOne,           // |v| > 1
    AtLeastOne,          // v >= 1
    InsideUnitInterval,  // 0 < v < 1
    NonZero,             // v != 0
};

// How a function's value treats the negative branch the plotter asks for.
enum class Branching : uint8_t {
    None,
    Negated,       // the value is negated on the negative branch
    SecondBranch,  // likewise, and the curve has that second, mirror-image branch (twoBranch 2)
};

struct FormulaFunction {
    FunctionId id = FunctionId::None;
    std::string_view name;
    Domain domain = Domain::Any;
    int error = 0;             // raised for an argument outside the domain
    std::string_view message;  // that error's text; empty where the general text applies
    InverseHypKind inverseHypKind = kNoInverseHyp;
    Branching branching = Branching::None;
};

// A function that refuses the arguments outside `domain` with `error` and its `message`.
constexpr FormulaFunction Restricted(FunctionId id, std::string_view name, Domain domain, int error,
                                     std::string_view message,
                                     InverseHypKind inverseHypKind = kNoInverseHyp,
                                     Branching branching = Branching::None) {
    return {id, name, domain, error, message, inverseHypKind, branching};
}

// A function that takes any argument.
constexpr FormulaFunction Total(FunctionId id, std::string_view name) {
    return Restricted(id, name, Domain::Any, 0, {});
}

// Rows in the order the word scan visits them: longest names first, so that a longer name is
// consumed before a shorter one inside it, and a name found just before "(" is the longest.
inline constexpr std::array<FormulaFunction, 33> kFormulaFunctions = {
    Restricted(FunctionId::Acosech, "acosech", Domain::NonZero, kAcosechError,
               "acosechの引数の値は 0 以外でなければなりません。", kInverseAcosech,
               Branching::Negated),
    Total(FunctionId::Cosech, "cosech"),
    Restricted(FunctionId::Acosec, "acosec", Domain::NotInsideOne, kAcosecError,
               "acosecの引数の値の絶対値は 1 以上でなければなりません。"),
    Restricted(FunctionId::Cosec, "cosec", Domain::NonZeroInsidePi, kCosecError,
               "cosecの引数の値の絶対値は 0 以上 π 以下でなければなりません。"),
    Restricted(FunctionId::Atanh, "atanh", Domain::InsideOne, kAtanhError,
               "atanhの引数の値の絶対値は 1 以下でなければなりません。", kInverseAtanh),
    Restricted(FunctionId::Acosh, "acosh", Domain::AtLeastOne, kAcoshError,
               "acoshの引数の値は 1 以上でなければなりません。", kInverseAcosh,
               Branching::SecondBranch),
    Total(FunctionId::Asinh, "asinh"),
    Restricted(FunctionId::Acoth, "acoth", Domain::BeyondOne, kAcothError,
               "acothの引数の値の絶対値は 1 以上でなければなりません。", kInverseAcoth),
    Restricted(FunctionId::Asech, "asech", Domain::InsideUnitInterval, kAsechError,
               "asechの引数の値は 0 以上 1 以下でなければなりません。", kInverseAsech,
               Branching::SecondBranch),
    // A rounding that leaves the 16-bit range is a fault of the formula, with the general text.
    Restricted(FunctionId::Cint, "cint", Domain::RoundsToShort, kMalformedError, ""),
    Total(FunctionId::Atan, "atan"),
    Restricted(FunctionId::Acos, "acos", Domain::WithinOne, kAcosError,
               "acosの引数の値の絶対値は 1 以下でなければなりません。"),
    Restricted(FunctionId::Asin, "asin", Domain::WithinOne, kAsinError,
               "asinの引数の値の絶対値は 1 以下でなければなりません。"),
    Total(FunctionId::Acot, "acot"),
    Restricted(FunctionId::Asec, "asec", Domain::NotInsideOne, kAsecError,
               "asecの引数の値の絶対値は 1 以上でなければなりません。"),
    Total(FunctionId::Tanh, "tanh"),
    Total(FunctionId::Cosh, "cosh"),
    Total(FunctionId::Sinh, "sinh"),
    Total(FunctionId::Coth, "coth"),
    Total(FunctionId::Sech, "sech"),
    Restricted(FunctionId::Tan, "tan", Domain::InsideHalfPi, kTanError,
               "tanの引数の値の絶対値は π/2 以下でなければなりません。"),
    Total(FunctionId::Cos, "cos"),
    Total(FunctionId::Sin, "sin"),
    Restricted(FunctionId::Cot, "cot", Domain::NonZeroInsidePi, kCotError,
               "cotの引数の値の絶対値は 0 以上 π 以下でなければなりません。"),
    Restricted(FunctionId::Sec, "sec", Domain::InsideHalfPi, kSecError,
               "secの引数の値の絶対値は π/2 以下でなければなりません。"),
    Total(FunctionId::Abs, "abs"),
    Total(FunctionId::Exp, "exp"),
    Restricted(FunctionId::Log, "log", Domain::Positive, kLogError, "log"),
    Total(FunctionId::Rnd, "rnd"),
    Restricted(FunctionId::Sqr, "sqr", Domain::NotNegative, kSqrError,
               "平方根の式の値が無効です。"),
    Total(FunctionId::Int, "int"),
    Total(FunctionId::Fix, "fix"),
    Total(FunctionId::Sgn, "sgn"),
};

namespace detail {

// Row index by id; the table's order belongs to the word scan.
inline constexpr auto kFunctionRows = [] {
    std::array<uint8_t, kFormulaFunctions.size() + 1> rows{};
    for (size_t row = 0; row < kFormulaFunctions.size(); ++row)
        rows[static_cast<size_t>(kFormulaFunctions[row].id)] = static_cast<uint8_t>(row);
    return rows;
}();

constexpr bool EveryIdOnceLongestFirst() {
    std::array<bool, kFormulaFunctions.size() + 1> seen{};
    for (size_t row = 0; row < kFormulaFunctions.size(); ++row) {
        const auto id = static_cast<size_t>(kFormulaFunctions[row].id);
        if (id == 0 || id >= seen.size() || seen[id]) return false;
        seen[id] = true;
        if (row > 0 && kFormulaFunctions[row].name.size() > kFormulaFunctions[row - 1].name.size())
            return false;
    }
    return true;
}
static_assert(EveryIdOnceLongestFirst());

}  // namespace detail

// The row of a function (not None).
constexpr const FormulaFunction& FunctionOf(FunctionId id) {
    return kFormulaFunctions[detail::kFunctionRows[static_cast<size_t>(id)]];
}

}  // namespace nv::graph
