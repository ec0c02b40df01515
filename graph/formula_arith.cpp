/*
 * Single-precision rules for the formula functions: a domain test, the function's formula, the
 * branch sign and the final Settled. ApplyFunction picks one ApplyKnown instantiation per
 * FunctionId from a table built at compile time from the FunctionOf rows, so each function carries
 * only the tests its row asks for. The EvalContext is shared state: rnd advances rndState,
 * reciprocals and hyperbolic quotients set nearSingular, second-branch functions set twoBranch,
 * and negativeBranch selects the sign. AsinSeries and ParseNumber are helpers that the rest of the
 * formula code uses directly.
 */
#include "graph/formula_arith.h"

#include <array>
#include <cassert>
#include <cstring>
#include <utility>

namespace nv::graph {
namespace {

// Applied only to the exponential-based functions through `w`; sinh(100), for example, is computed
// as sinh(86).
float Clamped(float v) {
    // exp of anything beyond ±86 overflows single precision.
    if (v > 86.0f) return 86.0f;
    if (v < -86.0f) return -86.0f;
    return v;
}

// rnd: a 32-bit linear congruential sequence. A negative argument restarts the sequence from
// the argument's own bits (the same negative argument always gives the same number), any other
// argument takes the next number; the state starts from the caller's seed in every evaluation.
float RandomNumber(float v, EvalContext& ctx) {
    // A negative argument's float bits become the new state, so the same negative argument always
    // restarts the same sequence.
    if (v < 0.0f) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        ctx.rndState = bits;
    }
    ctx.rndState = ctx.rndState * 1664525u + 1013904223u;
    // The top 24 bits of the state over 2^24 give a value in [0, 1): the largest, 16777215, gives
    // 0.99999994.
    return static_cast<float>(ctx.rndState >> 8) / 16777216.0f;
}

float Reciprocal(float d, EvalContext& ctx) {
    // A zero denominator is replaced by kNearZero and flagged, so the caller gets a number rather
    // than a division by zero.
    if (d == 0.0f) {
        d = kNearZero;
        ctx.nearSingular = true;
    }
    return 1.0f / d;
}

float HyperbolicDifference(float w, EvalContext& ctx) {
    float d = std::exp(w) - std::exp(-w);
    // The difference is 0 when w is 0; it is then taken as 1, so coth(0) = (1 + 1) / 1 = 2 and
    // cosech(0) = 2 / 1 = 2, both flagged nearSingular.
    if (d == 0.0f) {
        d = 1.0f;
        ctx.nearSingular = true;
    }
    return d;
}

// Rounds half to even.
float RoundedToShort(float v) { return std::nearbyint(v); }

// True when `v` lies outside the domain, in which case ApplyKnown reports the row's error instead
// of a value.
bool Refuses(Domain domain, float v) {
    switch (domain) {
        case Domain::Any:
            return false;
        case Domain::Positive:
            return v <= 0.0f;
        case Domain::NotNegative:
            return v < 0.0f;
        case Domain::InsideHalfPi:
            return std::fabs(v) >= kHalfPi;
        case Domain::NonZeroInsidePi:
            return v == 0.0f || std::fabs(v) >= kPi;
        // Half to even decides the edge: 32767.4 rounds to 32767 and passes, 32767.5 rounds to
        // 32768 and is refused. The test is written as a negated range check, so a NaN is refused
        // here.
        case Domain::RoundsToShort: {
            const float r = RoundedToShort(v);
            return !(r >= -32768.0f && r <= 32767.0f);
        }
        case Domain::WithinOne:
            return std::fabs(v) > 1.0f;
        case Domain::InsideOne:
            return std::fabs(v) >= 1.0f;
        case Domain::NotInsideOne:
            return std::fabs(v) < 1.0f;
        case Domain::BeyondOne:
            return std::fabs(v) <= 1.0f;
        case Domain::AtLeastOne:
            return v < 1.0f;
        case Domain::InsideUnitInterval:
            return v <= 0.0f || v >= 1.0f;
        case Domain::NonZero:
            return v == 0.0f;
    }
    return false;
}

// The value for an argument inside the function's domain, before the branch's sign. A template,
// so each function's entry below holds only its own formula.
template <FunctionId kFunction>
float Raw(float v, EvalContext& ctx) {
    // Computed for every function but used only by the exponential ones; the others work on `v`
    // unclamped.
    const float w = Clamped(v);
    switch (kFunction) {
        case FunctionId::None:
            return v;
        case FunctionId::Abs:
            return std::fabs(v);
        case FunctionId::Exp:
            return std::exp(w);
        case FunctionId::Log:
            return std::log(v);
        case FunctionId::Rnd:
            return RandomNumber(v, ctx);
        case FunctionId::Sqr:
            return std::sqrt(v);
        case FunctionId::Int:
            return std::floor(v);
        case FunctionId::Fix:
            return std::trunc(v);
        case FunctionId::Sgn:
            return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
        case FunctionId::Tan:
            return std::tan(v);
        case FunctionId::Cos:
            return std::cos(v);
        case FunctionId::Sin:
            return std::sin(v);
        case FunctionId::Cot:
            return Reciprocal(std::tan(v), ctx);
        case FunctionId::Sec:
            return Reciprocal(std::cos(v), ctx);
        case FunctionId::Cint:
            return RoundedToShort(v);
        case FunctionId::Atan:
            return std::atan(v);
        case FunctionId::Acos:
            // Acos and asec are taken as π/2 minus the series arcsine, so they share AsinSeries'
            // precision.
            return kHalfPi - AsinSeries(v);
        case FunctionId::Asin:
            return AsinSeries(v);
        case FunctionId::Acot:
            return kHalfPi - std::atan(v);
        case FunctionId::Asec:
            return kHalfPi - AsinSeries(1.0f / v);
        case FunctionId::Cosec:
            return Reciprocal(std::sin(v), ctx);
        case FunctionId::Acosec:
            return AsinSeries(1.0f / v);
        case FunctionId::Tanh:
            return (std::exp(w) - std::exp(-w)) / (std::exp(w) + std::exp(-w));
        case FunctionId::Cosh:
            return (std::exp(w) + std::exp(-w)) / 2.0f;
        case FunctionId::Sinh:
            return (std::exp(w) - std::exp(-w)) / 2.0f;
        case FunctionId::Coth: {
            float d = HyperbolicDifference(w, ctx);
            return (std::exp(w) + std::exp(-w)) / d;
        }
        case FunctionId::Sech:
            return 2.0f / (std::exp(w) + std::exp(-w));
        case FunctionId::Atanh:
            // The logarithm formulas rely on ApplyKnown's domain test having already refused the
            // arguments they cannot take.
            return std::log((1.0f + v) / (1.0f - v)) / 2.0f;
        case FunctionId::Acosh:
            // Gives the non-negative branch; ApplyKnown negates it when the context asks for the
            // negative branch.
            return std::log(v + std::sqrt(v * v - 1.0f));
        case FunctionId::Asinh:
            return std::log(v + std::sqrt(v * v + 1.0f));
        case FunctionId::Acoth:
            return std::log((v + 1.0f) / (v - 1.0f)) / 2.0f;
        case FunctionId::Asech: {
            float inv = 1.0f / v;
            return std::log(inv + std::sqrt(inv * inv - 1.0f));
        }
        case FunctionId::Cosech:
            return 2.0f / HyperbolicDifference(w, ctx);
        case FunctionId::Acosech: {
            float inv = 1.0f / v;
            return std::log(inv + std::sqrt(inv * inv + 1.0f));
        }
    }
    return v;
}

// One function with its table row known at compile time, so a function without a domain or a
// branch rule pays nothing for them.
template <FunctionId kFunction>
float ApplyKnown(float v, EvalContext& ctx, int& error) {
    // The row is a compile-time constant, so the `if constexpr` tests below vanish for a function
    // with no domain or no branching.
    constexpr FormulaFunction kRow = FunctionOf(kFunction);
    if constexpr (kRow.domain != Domain::Any) {
        if (Refuses(kRow.domain, v)) {
            // The row's own error code; the returned 0 is replaced by kFailedValue once the
            // evaluation finishes.
            error = kRow.error;
            return 0.0f;
        }
    }
    // Set as soon as such a function is evaluated within its domain, whichever branch is taken.
    if constexpr (kRow.branching == Branching::SecondBranch) ctx.twoBranch = 2;
    float value = Raw<kFunction>(v, ctx);
    if constexpr (kRow.branching != Branching::None) {
        if (ctx.negativeBranch) value = -value;
    }
    return Settled(value);
}

using FunctionEntry = float (*)(float, EvalContext&, int&);

template <size_t... kIndex>
constexpr std::array<FunctionEntry, sizeof...(kIndex)> EntriesById(std::index_sequence<kIndex...>) {
    // Entry k is function k + 1, because FunctionId::None (0) has no entry; there are
    // kFormulaFunctions.size() entries.
    return {&ApplyKnown<static_cast<FunctionId>(kIndex + 1)>...};
}

// Entry id - 1 applies function id.
constexpr auto kFunctionEntries = EntriesById(std::make_index_sequence<kFormulaFunctions.size()>());

}  // namespace

float ApplyFunction(FunctionId function, float v, EvalContext& ctx, int& error) {
    // None would index the entry before the table.
    assert(function != FunctionId::None);
    return kFunctionEntries[static_cast<size_t>(function) - 1](v, ctx, error);
}

float AsinSeries(float v) {
    // Exact ±1 are returned directly, as the series converges slowly there.
    if (v == 1.0f) return kHalfPi;
    if (v == -1.0f) return -kHalfPi;
    // Term k is odds(k-1) * v^(2k-1) / (evens(k-1) * (2k-1)): the two products run in double,
    // the power of v and the sum stay single, and the series always stops after 25 terms.
    double odds = 1.0;
    double evens = 1.0;
    float power = v;
    float sum = 0.0f;
    const float square = v * v;
    // Worked terms: k = 1 gives v; k = 2 gives odds 1, evens 2, v^3 / (2 * 3) = v^3/6; k = 3 gives
    // odds 3, evens 8, 3v^5 / (8 * 5) = 3v^5/40.
    for (int k = 1; k <= 25; ++k) {
        if (k > 1) {
            odds *= 2 * k - 3;
            evens *= 2 * k - 2;
            power *= square;
        }
        sum += static_cast<float>(odds * power / (evens * (2 * k - 1)));
    }
    return sum;
}

float ParseNumber(const char* bytes, int pos, int end, int& next) {
    static constexpr float kTenths[9] = {1.0f,  1e-1f, 1e-2f, 1e-3f, 1e-4f,
                                         1e-5f, 1e-6f, 1e-7f, 1e-8f};
    // `end` is the last readable byte, inclusive.
    auto isDigit = [&](int i) { return i <= end && bytes[i] >= '0' && bytes[i] <= '9'; };
    float value = 0.0f;
    int i = pos;
    // At most ten integer digits are read: "12345678901" gives 1234567890, and `next` points at
    // the final "1".
    for (int taken = 0; taken < 10 && isDigit(i); ++taken, ++i)
        value = value * 10.0f + static_cast<float>(bytes[i] - '0');
    // A point is consumed even with no digits after it; up to eight fraction digits follow, so
    // "2.5" gives 2 + 5 * 0.1.
    if (i <= end && bytes[i] == '.') {
        ++i;
        for (int k = 1; k <= 8 && isDigit(i); ++k, ++i)
            value += static_cast<float>(bytes[i] - '0') * kTenths[k];
    }
    // `next` is the first byte not taken into the number.
    next = i;
    return value;
}

}  // namespace nv::graph
