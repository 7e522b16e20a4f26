/*
 * Guards the exact output of the seeded generator and the bounds of its ranges. The first test
 * compares raw draws, floats and bounded integers with stored numbers, so a change to the
 * algorithm or to the mapping onto a range fails it. The second checks that a sequence can be
 * repeated from a saved state or a seed, and the third samples the ranges many times.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "engine/core/Random.h"

using Engine::Random;

// Frozen: a race seed must draw the same opponent on every machine and in every build.
TEST(Random, SeedsGiveFrozenSequences)
{
    const struct {
        std::int32_t seed;
        std::array<std::uint32_t, 4> first;
    } cases[] = {
        {0, {1900725526u, 1900725046u, 559298752u, 107093222u}},
        {12345, {692788716u, 3673367756u, 558115199u, 1391799970u}},
        {-1, {110471304u, 1451848272u, 305508131u, 3111582328u}},
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        for (std::uint32_t expected : c.first)
            EXPECT_EQ(random.NextUInt(), expected) << "seed " << c.seed;
    }

    Random random(12345);
    EXPECT_FLOAT_EQ(random.Value(), 0.58685071f);
    EXPECT_FLOAT_EQ(random.Value(), 0.89956056f);
    // Reseeding rewinds to the first draw. The integers below then follow from the raw values of
    // this seed: 692788716 ends in 6, 3673367756 in 6 and 558115199 in 9.
    random.InitState(12345);
    std::array<int, 8> draws{};
    for (int& d : draws)
        d = random.Range(0, 10);
    EXPECT_EQ(draws, (std::array<int, 8>{6, 6, 9, 0, 9, 1, 9, 0}));
}

TEST(Random, ReseedingAndSavedStateRepeatTheSequence)
{
    Random random(77);
    random.NextUInt();
    // Saved after one draw, so restoring has to resume in the middle of the sequence, not at the
    // seed.
    const Random::State saved = random.GetState();
    const std::uint32_t a = random.NextUInt();
    const float b = random.Value();
    random.SetState(saved);
    EXPECT_EQ(random.NextUInt(), a);
    EXPECT_EQ(random.Value(), b);

    Random first(42);
    Random second(7);
    second.InitState(42);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(first.Range(0, 1000), second.Range(0, 1000));
}

TEST(Random, RangesStayInTheirBounds)
{
    Random random(2024);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(0, 3); // MinMaxInt{0, 2} draws Range(Min, Max + 1)
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        sawMin |= value == 0;
        sawMax |= value == 2;

        const int reversed = random.Range(5, 2); // (2, 5]
        ASSERT_GT(reversed, 2);
        ASSERT_LE(reversed, 5);

        // This span is 4294967295, which overflows a signed 32-bit int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);

        const float f = random.Range(-0.005f, 0.005f);
        ASSERT_GE(f, -0.005f);
        ASSERT_LE(f, 0.005f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);

    // An empty range gives its bound and takes no draw.
    const Random::State before = random.GetState();
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.GetState(), before);
    // Comes after the state comparison, so this line checks the value alone.
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}
