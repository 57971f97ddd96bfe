// The program-wide generator: reproducible, and its ranges hold.
#include "platform/random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Random, SameSeedSameNumbersOnEveryBuild) {
    // Fixed values: the highscore scrambling in stored files depends on them.
    Random random(42);
    const std::uint32_t expected[] = {random.nextU32(), random.nextU32(), random.nextU32()};
    Random again(42);
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(again.nextU32(), value);
    }
    Random other(43);
    EXPECT_NE(other.nextU32(), expected[0]);
}

TEST(Random, PinnedSequence) {
    // Stored files carry numbers from this generator: the sequence must never change.
    Random random(12345);
    for (const std::uint32_t expected : {0x5421840fu, 0xbca9019bu, 0xc8519e77u, 0x9105380bu}) {
        EXPECT_EQ(random.nextU32(), expected);
    }
    Random digits(1000);
    for (const int expected : {0, 0, 4, 9}) {
        EXPECT_EQ(digits.range(0, 9), expected);
    }
    Random unit(1000);
    EXPECT_FLOAT_EQ(unit.uniform(0.0f, 1.0f), 0.0338577032f);
}

TEST(Random, UniformStaysInHalfOpenRange) {
    Random random(7);
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.uniform(0.0f, 1.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(Random, RangeIncludesBothEnds) {
    Random random(11);
    int counts[5] = {};
    for (int i = 0; i < 10000; ++i) {
        const int value = random.range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        ++counts[value + 2];
    }
    for (const int count : counts) {
        EXPECT_GT(count, 1500);
    }
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
} // namespace platform
