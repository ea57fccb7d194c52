/*
 * Checks the seeded random generator and the rounding helper roundToInt. Every draw moves the
 * generator on, so results depend on the seed and on the number and order of earlier draws, and
 * seeding again returns to the start. Integer ranges leave out their upper bound, while real
 * ranges may reach both ends.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace gs {
namespace {

// Takes the generator by reference, so the caller's sequence moves on by count draws, each from 0
// to 999.
std::vector<int> draws(Random& random, int count) {
    std::vector<int> result;
    for (int i = 0; i < count; ++i) result.push_back(random.range(0, 1000));
    return result;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    const std::vector<int> first = draws(a, 50);
    EXPECT_EQ(first, draws(b, 50));
    a.seed(42);
    EXPECT_EQ(draws(a, 50), first);
    Random c(43);
    EXPECT_NE(draws(c, 50), first);
}

// Pinned values: a change here breaks replays recorded with a seed on any machine.
TEST(Random, SequenceIsFixedForASeed) {
    Random random(1);
    EXPECT_EQ(draws(random, 5), (std::vector<int>{845, 139, 124, 368, 263}));
    // This value follows the five draws above; adding or removing a draw before it would change
    // it.
    EXPECT_FLOAT_EQ(random.value(), 0.12812445f);
    EXPECT_FLOAT_EQ(random.range(-3.0f, 3.0f), -1.1860046f);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    for (int i = 0; i < 1000; ++i) {
        // This range is 4294967295 wide, more than an int can hold.
        const int wide = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsLowerBound) {
    Random random(7);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(-1, -3), -1);
}

TEST(Random, RealDrawsStayWithinTheirEnds) {
    Random random(9);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = random.range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Reversed real ends still give a value between them, whereas a reversed integer range
        // gives its first argument.
        const float reversed = random.range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(random.range(3.5f, 3.5f), 3.5f);
}

TEST(RoundToInt, HalvesGoToTheEvenNeighbour) {
    // Values beyond the range of int stop at its nearest end, and NaN gives 0.
    const std::pair<float, int> cases[] = {
        {12.5f, 12}, {13.5f, 14}, {-0.5f, 0},  {-1.5f, -2},         {0.5f, 0},          {2.4f, 2},
        {2.6f, 3},   {-2.6f, -3}, {0.0f, 0},   {1e20f, INT_MAX},    {-1e20f, INT_MIN},  {NAN, 0},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(roundToInt(input), expected) << input;
}

}  // namespace
}  // namespace gs
