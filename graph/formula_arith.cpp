#include "graph/formula_arith.h"

#include <cstring>

namespace nv::graph {
namespace {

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
    if (v < 0.0f) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        ctx.rndState = bits;
    }
    ctx.rndState = ctx.rndState * 1664525u + 1013904223u;
    return static_cast<float>(ctx.rndState >> 8) / 16777216.0f;
}

// Rounds half to even; a value that does not fit 16 bits is an error of the formula.
float RoundToShort(float v, int& error) {
    float r = std::nearbyint(v);
    if (!(r >= -32768.0f && r <= 32767.0f)) {
        error = 5;
        return 0.0f;
    }
    return r;
}

float Reciprocal(float d, EvalContext& ctx) {
    if (d == 0.0f) {
        d = kNearZero;
        ctx.nearSingular = true;
    }
    return 1.0f / d;
}

float HyperbolicDifference(float w, EvalContext& ctx) {
    float d = std::exp(w) - std::exp(-w);
    if (d == 0.0f) {
        d = 1.0f;
        ctx.nearSingular = true;
    }
    return d;
}

float Refused(int& error, int code) {
    error = code;
    return 0.0f;
}

float Mirrored(float v, const EvalContext& ctx) { return ctx.negativeBranch ? -v : v; }

float Raw(int id, float v, EvalContext& ctx, int& error) {
    float w = Clamped(v);
    switch (id) {
    case 1: return std::fabs(v);
    case 2: return std::exp(w);
    case 3:
        if (v <= 0.0f) return Refused(error, 25);
        return std::log(v);
    case 4: return RandomNumber(v, ctx);
    case 5:
        if (v < 0.0f) return Refused(error, 10);
        return std::sqrt(v);
    case 6: return std::floor(v);
    case 7: return std::trunc(v);
    case 8: return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
    case 9:
        if (std::fabs(v) >= kHalfPi) return Refused(error, 21);
        return std::tan(v);
    case 10: return std::cos(v);
    case 11: return std::sin(v);
    case 12:
        if (v == 0.0f || std::fabs(v) >= kPi) return Refused(error, 22);
        return Reciprocal(std::tan(v), ctx);
    case 13:
        if (std::fabs(v) >= kHalfPi) return Refused(error, 23);
        return Reciprocal(std::cos(v), ctx);
    case 14: return RoundToShort(v, error);
    case 15: return std::atan(v);
    case 16:
        if (std::fabs(v) > 1.0f) return Refused(error, 13);
        return kHalfPi - AsinSeries(v);
    case 17:
        if (std::fabs(v) > 1.0f) return Refused(error, 12);
        return AsinSeries(v);
    case 18: return kHalfPi - std::atan(v);
    case 19:
        if (std::fabs(v) < 1.0f) return Refused(error, 15);
        return kHalfPi - AsinSeries(1.0f / v);
    case 20:
        if (v == 0.0f || std::fabs(v) >= kPi) return Refused(error, 24);
        return Reciprocal(std::sin(v), ctx);
    case 21:
        if (std::fabs(v) < 1.0f) return Refused(error, 14);
        return AsinSeries(1.0f / v);
    case 22: return (std::exp(w) - std::exp(-w)) / (std::exp(w) + std::exp(-w));
    case 23: return (std::exp(w) + std::exp(-w)) / 2.0f;
    case 24: return (std::exp(w) - std::exp(-w)) / 2.0f;
    case 25: {
        float d = HyperbolicDifference(w, ctx);
        return (std::exp(w) + std::exp(-w)) / d;
    }
    case 26: return 2.0f / (std::exp(w) + std::exp(-w));
    case 27:
        if (std::fabs(v) >= 1.0f) return Refused(error, 16);
        return std::log((1.0f + v) / (1.0f - v)) / 2.0f;
    case 28:
        if (v < 1.0f) return Refused(error, 17);
        ctx.twoBranch = 2;
        return Mirrored(std::log(v + std::sqrt(v * v - 1.0f)), ctx);
    case 29: return std::log(v + std::sqrt(v * v + 1.0f));
    case 30:
        if (std::fabs(v) <= 1.0f) return Refused(error, 18);
        return std::log((v + 1.0f) / (v - 1.0f)) / 2.0f;
    case 31: {
        if (v <= 0.0f || v >= 1.0f) return Refused(error, 19);
        ctx.twoBranch = 2;
        float inv = 1.0f / v;
        return Mirrored(std::log(inv + std::sqrt(inv * inv - 1.0f)), ctx);
    }
    case 32: return 2.0f / HyperbolicDifference(w, ctx);
    case 33: {
        if (v == 0.0f) return Refused(error, 20);
        float inv = 1.0f / v;
        return Mirrored(std::log(inv + std::sqrt(inv * inv + 1.0f)), ctx);
    }
    default: return v;
    }
}

}  // namespace

float ApplyFunction(int functionId, float v, EvalContext& ctx, int& error) {
    return Settled(Raw(functionId, v, ctx, error));
}

float AsinSeries(float v) {
    if (v == 1.0f) return kHalfPi;
    if (v == -1.0f) return -kHalfPi;
    // Term k is odds(k-1) * v^(2k-1) / (evens(k-1) * (2k-1)): the two products run in double,
    // the power of v and the sum stay single, and the series always stops after 25 terms.
    double odds = 1.0;
    double evens = 1.0;
    float power = v;
    float sum = 0.0f;
    const float square = v * v;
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
    auto isDigit = [&](int i) { return i <= end && bytes[i] >= '0' && bytes[i] <= '9'; };
    float value = 0.0f;
    int i = pos;
    for (int taken = 0; taken < 10 && isDigit(i); ++taken, ++i)
        value = value * 10.0f + static_cast<float>(bytes[i] - '0');
    if (i <= end && bytes[i] == '.') {
        ++i;
        for (int k = 1; k <= 8 && isDigit(i); ++k, ++i)
            value += static_cast<float>(bytes[i] - '0') * kTenths[k];
    }
    next = i;
    return value;
}

}  // namespace nv::graph
