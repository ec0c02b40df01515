#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "graph/root_search.h"

namespace nv::graph {
namespace {

Evaluation Value(float v) {
    Evaluation e;
    e.value = v;
    return e;
}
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
    const std::vector<Case> cases = {
        {"a plain crossing", [](float v) { return Value(v - 0.33f); }, -1, 1, 0.1f, {0.33f}},
        {"two crossings in order", [](float v) { return Value(v * v - 0.2f); }, -1, 1, 0.1f,
         {-0.4472f, 0.4472f}},
        {"a pole's sign change is no root", [](float v) { return Value(1 / (v - 0.35f)); }, -1, 1, 0.1f, {}},
        {"samples landing exactly on the roots", [](float v) { return Value(v * v - 0.25f); }, -1, 1,
         0.25f, {-0.5f, 0.5f}},
        {"the upper end is sampled even when the step does not divide the range",
         [](float v) { return Value(v - 0.999f); }, 0, 1, 1.0f / 150, {0.999f}},
        {"a sample without a value breaks the bracket",
         [](float v) { return std::fabs(v) < 0.05f ? Failed(10) : Value(v); }, -1, 1, 0.1f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> roots = {42};
        EXPECT_EQ(FindRootsAlong(c.f, c.a, c.b, c.h, roots), 0);
        ASSERT_EQ(roots.size(), c.expected.size());
        for (size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.expected[i], 0.02f);
    }
}

TEST(FindRootsAlong, StopsAtAStructuralErrorButNotAtADomainError) {
    std::vector<float> roots;
    EXPECT_EQ(FindRootsAlong([](float v) { return v > 0.5f ? Failed(5) : Value(v); }, -1, 1, 0.1f, roots), 5);
    EXPECT_EQ(FindRootsAlong([](float v) { return v > 0.5f ? Failed(12) : Value(v); }, -1, 1, 0.1f, roots), 0);
    EXPECT_EQ(roots.size(), 1u);
}

TEST(StepCount, CoversTheRangeWithoutDriftOrRunaway) {
    EXPECT_EQ(StepCount(-10, 10, 0.001f), 20001);
    EXPECT_EQ(StepCount(-360, 360, 0.1f), 7201);
    EXPECT_EQ(StepCount(0, 1, 0.3f), 4);
    EXPECT_EQ(StepCount(0, 1, 0), 0);
    EXPECT_EQ(StepCount(1, 0, 0.1f), 0);
    EXPECT_EQ(StepCount(-1e30f, 1e30f, 0.001f), 50'000'000);
    EXPECT_FLOAT_EQ(StepValue(-10, 0.001f, 20000), 10.0f);
}

}  // namespace
}  // namespace nv::graph
