/*
 * Tests how roots are found along one variable. FindRootsAlong samples a function from a to b in
 * steps of h, brackets each sign change between neighbouring samples and narrows it to a root. It
 * skips sign changes across a pole, breaks a bracket at a sample that has no value, and returns
 * the error code of any failure that stops the search. StepCount, StepValue and StepWithin decide
 * how many samples a range gets and where each one lies, with counts capped at 50,000,000.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "graph/root_search.h"

namespace nv::graph {
namespace {

// Builds a sample that holds a value; every other field keeps Evaluation's defaults, which
// FindRootsAlong accepts as no error.
Evaluation Value(float v) {
    Evaluation e;
    e.value = v;
    return e;
}
// Builds a sample with no value and only an error code; below, code 5 stops the search while codes
// 10 and 12 do not.
Evaluation Failed(int code) {
    Evaluation e;
    e.formulaError = code;
    return e;
}

TEST(FindRootsAlong, BracketsBisectsAndRejectsPoles) {
    struct Case {
        const char* name;
        std::function<Evaluation(float)> f;
        float a, b, h;
        std::vector<float> expected;
    };
    // Worked cases: v*v - 0.2 crosses at ±sqrt(0.2) = ±0.4472; 1/(v - 0.35) flips sign between 0.3
    // and 0.4 with no root; at h = 0.25 the samples land on ±0.5 exactly and each must be reported
    // once.
    const std::vector<Case> cases = {
        {"a plain crossing", [](float v) { return Value(v - 0.33f); }, -1, 1, 0.1f, {0.33f}},
        {"two crossings in order",
         [](float v) { return Value(v * v - 0.2f); },
         -1,
         1,
         0.1f,
         {-0.4472f, 0.4472f}},
        {"a pole's sign change is no root",
         [](float v) { return Value(1 / (v - 0.35f)); },
         -1,
         1,
         0.1f,
         {}},
        {"samples landing exactly on the roots",
         [](float v) { return Value(v * v - 0.25f); },
         -1,
         1,
         0.25f,
         {-0.5f, 0.5f}},
        {"the upper end is sampled even when the step does not divide the range",
         [](float v) { return Value(v - 0.999f); },
         0,
         1,
         1.0f / 150,
         {0.999f}},
        {"a sample without a value breaks the bracket",
         [](float v) { return std::fabs(v) < 0.05f ? Failed(10) : Value(v); },
         -1,
         1,
         0.1f,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 42 already in the vector must be gone afterwards, so FindRootsAlong must replace its
        // output and not append to it.
        std::vector<float> roots = {42};
        EXPECT_EQ(FindRootsAlong(c.f, c.a, c.b, c.h, roots), 0);
        ASSERT_EQ(roots.size(), c.expected.size());
        for (size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.expected[i], 0.02f);
    }
}

TEST(FindRootsAlong, StopsAtAStructuralErrorButNotAtADomainError) {
    std::vector<float> roots;
    // Code 5 past 0.5 ends the search and is returned; code 12 at the same points only breaks
    // brackets, so the crossing at 0 is still found.
    EXPECT_EQ(
        FindRootsAlong([](float v) { return v > 0.5f ? Failed(5) : Value(v); }, -1, 1, 0.1f, roots),
        5);
    EXPECT_EQ(FindRootsAlong([](float v) { return v > 0.5f ? Failed(12) : Value(v); }, -1, 1, 0.1f,
                             roots),
              0);
    EXPECT_EQ(roots.size(), 1u);
}

TEST(StepCount, CoversTheRangeWithoutDriftOrRunaway) {
    // Samples include both ends: 20 / 0.001 + 1 = 20001, and 1 / 0.3 rounds down to 3 steps,
    // giving 4 samples.
    EXPECT_EQ(StepCount(-10, 10, 0.001f), 20001);
    EXPECT_EQ(StepCount(-360, 360, 0.1f), 7201);
    EXPECT_EQ(StepCount(0, 1, 0.3f), 4);
    EXPECT_EQ(StepCount(0, 1, 0), 0);
    EXPECT_EQ(StepCount(1, 0, 0.1f), 0);
    EXPECT_EQ(StepCount(-1e30f, 1e30f, 0.001f), 50'000'000);
    // Sample 20000 lands on 10 exactly, so StepValue must not add up the step 20000 times.
    EXPECT_FLOAT_EQ(StepValue(-10, 0.001f, 20000), 10.0f);
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StepCount(infinity, infinity, 1), 0);  // no count at all, rather than a wild one
}

TEST(StepWithin, KeepsTheStepOfAnOrdinaryRangeAndWidensOneTooWideToSampleWhole) {
    EXPECT_EQ(StepWithin(-10, 10, 0.001f), 0.001f);
    EXPECT_EQ(StepWithin(-25000, 25000, 0.001f), 0.001f);
    // With a limit of 1001, the range 0..100 at 0.1 needs exactly 100 / 0.1 + 1 = 1001 samples, so
    // the step stays as given.
    EXPECT_EQ(StepWithin(0, 100, 0.1f, 1001), 0.1f);
    // For each range, the widened step must give between 49,999,000 and 50,000,000 samples.
    for (auto [lo, hi] : {std::pair{-200000.0f, 200000.0f}, {-1e38f, 1e38f}, {3.0f, 3.0e7f}}) {
        SCOPED_TRACE(hi);
        const float step = StepWithin(lo, hi, 0.001f);
        const int64_t count = StepCount(lo, hi, step);
        EXPECT_LE(count, 50'000'000);
        EXPECT_GE(count, 49'999'000);
        // The last sample reaches the far end of the range: nothing is cut off.
        EXPECT_GE(double(StepValue(lo, step, count - 1)), double(hi) - double(step));
    }
}

}  // namespace
}  // namespace nv::graph
