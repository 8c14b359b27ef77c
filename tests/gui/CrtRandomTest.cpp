/*
 * Checks CrtRandom against the C runtime's draw sequence: a fresh object starts from seed one,
 * next gives the raw draw, and between(lower, upper) maps a draw into a range. The bounds cases
 * show that reversed bounds are swapped and that negative bounds are raised to 0. Equal bounds
 * return that value without taking a draw.
 */
#include "gui/platform/CrtRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace gui::platform {
namespace {

TEST(CrtRandom, DrawsTheCRuntimeSequenceFromSeedOne)
{
    CrtRandom random;
    std::vector<int> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(random.between(0, INT_MAX));
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

struct BoundsCase {
    int lower, upper, min, max;
};

class RandomBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(RandomBounds, StayWithinTheNormalisedRange)
{
    const BoundsCase c = GetParam();
    CrtRandom random;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.between(c.lower, c.upper);
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, c.max);
        seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1);  // every value comes up
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomBounds,
                         ::testing::Values(BoundsCase{1, 5, 1, 5}, BoundsCase{5, 1, 1, 5}, BoundsCase{-3, 2, 0, 2},
                                           BoundsCase{7, 7, 7, 7}, BoundsCase{-5, -1, 0, 0}));

TEST(CrtRandom, FormulaIsLowerPlusDrawModuloRange)
{
    CrtRandom reference, random;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.between(1, 5), 1 + reference.next() % 5);
}

TEST(CrtRandom, EqualBoundsDrawNothing)
{
    CrtRandom random;
    EXPECT_EQ(random.between(3, 3), 3);
    // 41 is the first draw, so between(3, 3) took none.
    EXPECT_EQ(random.next(), 41);
}

} // namespace
} // namespace gui::platform
