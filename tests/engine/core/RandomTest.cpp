/*
 * Checks the static random generator: the bounds of its integer and float ranges, how evenly
 * integers fall, and that a seed fixes the sequence. The fixture seeds it before a test, which
 * makes the statistical limits below give the same outcome on every run, and resets it afterwards
 * so the seed does not leak.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <climits>
#include <map>
#include <vector>

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(12345); }
    void TearDown() override { Random::Reset(); }
};

TEST_F(RandomTest, IntRangeExcludesItsUpperBound) {
    struct Case {
        int min, max, lowest, highest;
    };
    // Reversed bounds give (max, min], as in the engine the game was written for.
    const Case cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {10, 5, 6, 10}, {0, 1, 0, 0}, {1, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::map<int, int> counts;
        // The map is sorted by value, so its first and last keys are the lowest and highest
        // numbers drawn.
        for (int i = 0; i < 20000; ++i) ++counts[Random::Range(c.min, c.max)];
        EXPECT_EQ(counts.begin()->first, c.lowest);
        EXPECT_EQ(counts.rbegin()->first, c.highest);
        EXPECT_EQ(static_cast<int>(counts.size()), c.highest - c.lowest + 1);
        // For 0..3 that is about 6,667 draws per value, with 667 allowed either way.
        const double expected = 20000.0 / counts.size();
        for (const auto& [value, count] : counts) EXPECT_NEAR(count, expected, expected * 0.1) << value;
    }
}

TEST_F(RandomTest, IntRangeHandlesEqualAndExtremeBounds) {
    for (int v : {INT_MIN, -7, 0, 7, INT_MAX}) EXPECT_EQ(Random::Range(v, v), v);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The distance between these bounds is 2^32 - 1, too wide for an int, so it cannot be
        // computed in that type.
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
        const int reversed = Random::Range(INT_MAX, INT_MIN);
        EXPECT_GT(reversed, INT_MIN);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST_F(RandomTest, FloatRangeIsInclusiveAndOrderFree) {
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);

        const float r = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        const float reversed = Random::Range(4.0f, -2.5f);
        ASSERT_GE(reversed, -2.5f);
        ASSERT_LE(reversed, 4.0f);
        // FLT_MAX minus -FLT_MAX is infinite in float, so scaling by that width would not give a
        // finite result.
        const float wide = Random::Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(wide));
    }
    // With 100,000 even draws, missing the lowest or highest thousandth is practically impossible.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        // Alternates integer and float draws, so the comparison covers both kinds in one sequence.
        for (int i = 0; i < 50; ++i) values.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 1000)));
        return values;
    };
    Random::InitState(99);
    const auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(draw(), first);
    Random::InitState(100);
    EXPECT_NE(draw(), first);
    Random::InitState(0);  // a zero seed is as good as any
    const auto zero = draw();
    EXPECT_NE(zero, first);
    // Reset must also drop the seed: the next draws may not repeat those of seed 0.
    Random::Reset();
    EXPECT_NE(draw(), zero);
}

}  // namespace
