#pragma once
// The arithmetic of the equation language: operators, the 33 functions, numbers and rnd.
// Both evaluation paths (the literal byte walk and the compiled replay) call these very
// routines, so the two perform the same float operations in the same order and agree bit for bit.
#include <cmath>
#include <cstdint>

#include "graph/formula_errors.h"
#include "graph/formula_functions.h"
#include "platform/pi.h"

namespace nv::graph {

inline constexpr float kHalfPi = kPi / 2;
// What a zero divisor (or zero tan, cos, sin inside cot, sec, cosec) is replaced by.
inline constexpr float kNearZero = 0.000001f;
inline constexpr int kValueSlots = 101;

// The running state of one evaluation: everything a value-dependent rule reads or raises.
struct EvalContext {
    bool negativeBranch = false;
    bool nearSingular = false;
    int twoBranch = 1;
    uint32_t rndState = 0;
};

// A result that overflows or is undefined leaves its slot at 0 and the evaluation goes on.
inline float Settled(float v) { return std::isfinite(v) ? v : 0.0f; }

inline float AddValues(float a, float b) { return Settled(a + b); }
inline float SubtractValues(float a, float b) { return Settled(a - b); }
inline float MultiplyValues(float a, float b) { return Settled(a * b); }

inline float DivideValues(float a, float b, EvalContext& ctx) {
    if (b == 0.0f) {
        b = kNearZero;
        ctx.nearSingular = true;
    }
    return Settled(a / b);
}

// Negative bases: a fractional exponent below 1 in size takes the root of |a| (so the cube
// root of -8 is 2); otherwise the general power, where only an overflow is an error (25).
inline float PowerValues(float a, float b, int& error) {
    // The square is by far the commonest power; a * a is its correctly rounded value.
    if (b == 2.0f) return Settled(a * a);
    if (!(a < 0.0f)) return Settled(std::pow(a, b));
    if (std::fabs(b) < 1.0f) return Settled(std::pow(a * a, b / 2.0f));
    float r = std::pow(a, b);
    if (std::isnan(r)) return 0.0f;
    if (std::isinf(r)) {
        error = kLogError;
        return 0.0f;
    }
    return r;
}

// The function's value, or 0 with its error when the argument is outside its domain.
float ApplyFunction(FunctionId function, float v, EvalContext& ctx, int& error);

float AsinSeries(float v);

// Reads up to 10 integer digits and, after ".", up to 8 decimals from bytes[pos..end].
// Returns the value; `next` is the first byte not taken.
float ParseNumber(const char* bytes, int pos, int end, int& next);

}  // namespace nv::graph
