/*
 * Pins down the random generator at two levels. The raw generators are compared with known
 * outputs, and SeededRandom is tested for repeatable sequences and for its range rules. Integer
 * ranges leave out the upper bound while float ranges may return both. Every seed is fixed, so the
 * statistical checks give the same answer on each run.
 */
#include "engine/device/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

using Engine::SeededRandom;

// Published reference outputs, so the generator is checked against its definition and not
// only against itself.
TEST(Xoshiro256Test, MatchesReferenceOutputs) {
    // SplitMix64 advances the state it is given, so the second call continues from the first.
    std::uint64_t state = 0;
    EXPECT_EQ(Engine::SplitMix64(state), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(Engine::SplitMix64(state), 0x6e789e6aa1b965f4ULL);

    Engine::Xoshiro256 generator(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    // The second state word, 2, gives 2 * 5 = 10, rotated left by 7 to 1280, times 9 = 11520. That
    // word then becomes 0, hence the next output.
    EXPECT_EQ(generator.Next(), 11520u);
    EXPECT_EQ(generator.Next(), 0u);
    EXPECT_EQ(generator.Next(), 1509978240u);
    EXPECT_EQ(generator.Next(), 1215971899390074240u);
}

// Pinned outputs: a change here changes every seeded run (replays, bug reports), so it must be
// deliberate.
TEST(SeededRandomTest, SameSeedSameNumbersEverywhere) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom other(43);
    std::vector<int> first;
    std::vector<int> again;
    std::vector<int> different;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.Range(0, 1000));
        again.push_back(b.Range(0, 1000));
        different.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, different);

    SeededRandom pinned(42);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(pinned.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 2, 9, 93, 76}));
    // The floats continue the sequence after the five integers, so the order and number of draws
    // are pinned too. The comparison is exact.
    EXPECT_EQ(pinned.Value(), 0.769739509f);
    EXPECT_EQ(pinned.Range(-2.5f, 7.5f), 4.69258595f);
}

TEST(SeededRandomTest, IntegerRangeExcludesTheTopAndReachesEveryValue) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The values run from -3 to 3; 2,000 draws leave ample room for all seven to appear.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SeededRandomTest, IntegerRangeEdges) {
    SeededRandom random(1);
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.Range(9, 10), 9);
        // The width of this range is 2^32 - 1, which does not fit in an int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(SeededRandomTest, FloatRangeIncludesBothBoundsInEitherOrder) {
    SeededRandom random(3);
    // Each starts at the opposite end of the range, so the first draw already replaces them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);

        const float r = random.Range(-0.5f, 0.5f);
        ASSERT_GE(r, -0.5f);
        ASSERT_LE(r, 0.5f);
        const float reversed = random.Range(3.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 3.0f);
        // The width, twice FLT_MAX, overflows a float, so computing it in float would give
        // infinity.
        const float huge = random.Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
