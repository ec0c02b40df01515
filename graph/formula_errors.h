#pragma once
// The error codes of the equation language. A code below kFirstValueError is about the formula's
// text and ends a plot; the codes from there on are about the value of a function's argument,
// which the plotters show or skip point by point. FormulaErrorMessage (formula.h) gives the texts.

namespace nv::graph {

inline constexpr int kBadCharacterError = -1;      // a character the tokenizer does not accept
inline constexpr int kBoundsError = -2;            // a lower bound not below its upper bound
inline constexpr int kMissingOpenParenError = 1;   // a ")" too many
inline constexpr int kMissingCloseParenError = 2;  // a "(" too many
inline constexpr int kEmptyParenError = 3;         // "()"
inline constexpr int kOperatorError = 4;           // an operator without its operand
inline constexpr int kMalformedError = 5;
inline constexpr int kNoEqualsError = 6;
inline constexpr int kNoCommaError = 7;  // t used without the comma of a parametric pair
inline constexpr int kEmptyFormulaError = 8;

inline constexpr int kFirstValueError = 10;
// Arguments outside a function's domain (the function table says which function raises which).
inline constexpr int kSqrError = 10;
inline constexpr int kAsinError = 12;
inline constexpr int kAcosError = 13;
inline constexpr int kAcosecError = 14;
inline constexpr int kAsecError = 15;
inline constexpr int kAtanhError = 16;
inline constexpr int kAcoshError = 17;
inline constexpr int kAcothError = 18;
inline constexpr int kAsechError = 19;
inline constexpr int kAcosechError = 20;
inline constexpr int kTanError = 21;
inline constexpr int kCotError = 22;
inline constexpr int kSecError = 23;
inline constexpr int kCosecError = 24;
inline constexpr int kLogError = 25;  // also an overflowing power of a negative base

// A formula that no longer fits into the graph symbol's formula store.
inline constexpr int kFormulaStoreFull = 26;

}  // namespace nv::graph
