#include "graph/format_fixed.h"

#include <gtest/gtest.h>

namespace nv::graph {
namespace {

TEST(FormatFixed, WritesTruncatedDigitsAfterThePattern) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {12.34, "###.#", "12.3"},
        {-12.39, "###.#", "-12.3"},  // truncated toward zero, not
                                     // rounded
        {9.99, "###.#", "9.9"},
        {0.05, "###.##", "0.05"},  // leading zero of a short fraction
        {0.3, "###.#", "0.3"},     // 0.3 is 0.29999... in binary: still "3"
        {3.0303030, "###.#", "3.0"},
        {0, "###.#", "0.0"},
        {-360, "####.##", "-360.00"},
        {10, "###.##", "10.00"},
        {1234.5, "###.#", "234.5"},  // only the last three integer
                                     // digits
        {7.9, "###", "7"},           // no point: integer part only
        {-0.5, "###.#", "-0.5"},
        {-3.7, "#", "-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

}  // namespace
}  // namespace nv::graph
