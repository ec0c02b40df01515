// Per-sample evaluation must not touch the heap: the plotter calls it thousands of times a graph.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "graph/formula.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts every allocation of this test program; otherwise the ordinary allocator.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace nv::graph {
namespace {

TEST(FormulaAllocation, EvaluatingASampleAllocatesNothing) {
    for (const char* text : {"sin(x)", "(x-1)^2+(y-2)^2-(8^2)", "acosh(x)+rnd(1)*2^-(t)/s",
                             "2x+1", "1/x"}) {
        Expression expression = Expression::Tokenize(text);
        ASSERT_EQ(expression.TokenizeError(), 0) << text;
        Variables vars{1.5f, 2, 3, 4, 0};
        const long before = allocations.load();
        for (int i = 0; i < 100; ++i) {
            vars.x += 0.25f;
            expression.Evaluate(vars, i % 2 == 0);
        }
        EXPECT_EQ(allocations.load(), before) << text;
    }
}

}  // namespace
}  // namespace nv::graph
