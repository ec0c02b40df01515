#pragma once
// Roots of an expression along one variable, the other variables held fixed: the search the
// implicit plots are traced with.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph/formula.h"

namespace nv::graph {

// Value errors only cost a sample; anything else ends the plot.
inline bool IsFatalFormulaError(int code) { return code != 0 && code < kFirstValueError; }

// The most samples one run takes. A range that would need more is sampled whole with a wider
// step (StepWithin) rather than cut short.
inline constexpr double kMaxSamples = 50'000'000;

// The sample positions lo, lo + step, ... up to hi, computed from their index so that long runs
// do not drift; capped so that an absurd range cannot make a plot run for hours. A step held in
// single precision rarely divides its range exactly, so a thousandth of a step of slack keeps
// the upper end (0.001f is a hair above 0.001, and 20 / 0.001f falls just short of 20000).
inline int64_t StepCount(float lo, float hi, float step) {
    if (!(step > 0) || !(hi >= lo)) return 0;
    const double count = std::floor((double(hi) - double(lo)) / double(step) + 1e-3) + 1;
    // An infinite bound leaves no count at all (inf - inf); such a run takes no sample.
    if (std::isnan(count)) return 0;
    return int64_t(std::min(count, kMaxSamples));
}

// The step a run over [lo, hi] takes: `step` itself, or, when the range would need more than
// `maxSamples` of them, the step that spans the whole range in that many samples. Rounded up,
// so that StepCount never has to cut the range's far end off.
inline float StepWithin(float lo, float hi, float step, double maxSamples = kMaxSamples) {
    if (!(step > 0) || !(hi >= lo)) return step;
    const double span = double(hi) - double(lo);
    if (span / double(step) + 1 <= maxSamples) return step;
    const float widened = float(span / (maxSamples - 1));
    return std::nextafter(widened, std::numeric_limits<float>::infinity());
}
inline float StepValue(float lo, float step, int64_t index) {
    return float(double(lo) + double(step) * double(index));
}

inline constexpr int kBisections = 16;
inline constexpr float kCloseEnough = 0.006f;  // bisection stops once |f(mid)| is below this
inline constexpr float kRootLimit = 0.06f;     // larger |f| at the end: a pole, not a root

// The root search over samples already taken: `sample(i)` is the Evaluation at v = a + i * h
// for i < count (from a table or computed on the spot), `f(v)` evaluates anywhere and serves
// the bisection. Every sign change between consecutive values is bisected and, when the value
// there is small enough, its position is appended to `roots` (cleared first); a sample whose
// value is exactly 0 is a root as it stands. With `sides`, each root also gets the way the
// value crosses it going up in v: +1 from negative to positive, -1 the other way, 0 for a
// sample on the root whose neighbours do not tell (the curve only touches there). Returns 0,
// or the fatal error code that ended the search.
template <class Sample, class F>
int FindRootsInSamples(int64_t count, float a, float h, Sample&& sample, F&& f,
                       std::vector<float>& roots, std::vector<int8_t>* sides = nullptr) {
    roots.clear();
    if (sides) sides->clear();
    const auto found = [&](float v, int8_t side) {
        roots.push_back(v);
        if (sides) sides->push_back(side);
    };
    constexpr size_t kNone = size_t(-1);
    size_t zeroRoot = kNone;  // a sample's own root, whose side the next value tells
    float valueBeforeZero = 0;
    bool havePrevious = false;
    float previousV = 0;
    float previousF = 0;
    for (int64_t i = 0; i < count; ++i) {
        const float v = StepValue(a, h, i);
        const Evaluation e = sample(i);
        if (IsFatalFormulaError(e.formulaError)) return e.formulaError;
        if (e.formulaError != 0) {
            havePrevious = false;
            zeroRoot = kNone;
            continue;
        }
        if (zeroRoot != kNone && e.value != 0) {
            if (sides && valueBeforeZero * e.value < 0) (*sides)[zeroRoot] = e.value > 0 ? 1 : -1;
            zeroRoot = kNone;
        }
        // A sample that lands exactly on the curve is a root itself. Its zero makes no sign
        // change with either neighbour, so without this a curve through "round" grid points
        // (x = -2.4 on a step of 1/15) would lose the root and the trace would join across.
        if (e.value == 0) {
            if (zeroRoot == kNone) {
                zeroRoot = roots.size();
                valueBeforeZero = havePrevious ? previousF : 0;
            }
            found(v, 0);
        }
        if (havePrevious && previousF * e.value < 0) {
            float lo = previousV;
            float fLo = previousF;
            float hi = v;
            float mid = lo;
            float fMid = fLo;
            bool valid = true;
            for (int k = 0; k < kBisections; ++k) {
                mid = (lo + hi) * 0.5f;
                const Evaluation m = f(mid);
                if (IsFatalFormulaError(m.formulaError)) return m.formulaError;
                if (m.formulaError != 0) {
                    valid = false;
                    break;
                }
                fMid = m.value;
                if (std::fabs(fMid) < kCloseEnough) break;
                if (fLo * fMid < 0) {
                    hi = mid;
                } else {
                    lo = mid;
                    fLo = fMid;
                }
            }
            if (valid && std::fabs(fMid) < kRootLimit) found(mid, e.value > 0 ? 1 : -1);
        }
        havePrevious = true;
        previousV = v;
        previousF = e.value;
    }
    return 0;
}

// Runs v over [a, b] in steps of h, `f(v)` giving the Evaluation at v, and collects the roots
// as FindRootsInSamples does.
template <class F>
int FindRootsAlong(F&& f, float a, float b, float h, std::vector<float>& roots) {
    return FindRootsInSamples(
        StepCount(a, b, h), a, h, [&](int64_t i) { return f(StepValue(a, h, i)); }, f, roots);
}

}  // namespace nv::graph
