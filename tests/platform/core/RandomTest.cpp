// Tests of the random source: ranges and repeatability.
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace tf {
namespace {

TEST(Random, IntegerRangesExcludeTheTopAndRealRangesStayInside) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        const float f = random.range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // With 2000 draws from three values a gap is practically impossible, so 1, 2 and 3 must all
    // have turned up.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty or reversed range gives its lower end, for integers and reals alike.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(7, 2), 7);
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, ASeedFixesTheSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        // Two seeds may agree on a single draw by chance, so one difference in 100 is enough.
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace tf
