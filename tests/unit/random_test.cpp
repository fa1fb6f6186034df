// The seeded generator and its clock-driven twin.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Reseeds, then takes 20 rounds of the four draw kinds, 80 values in all, so equal vectors mean
// every kind follows the same sequence.
std::vector<float> DrawMixed(int32_t seed) {
    ThisGame.SeedRnd(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; i++) {
        out.push_back(ThisGame.Rnd(0.0f, 1.0f));
        out.push_back(ThisGame.Rnd(50.0f));
        out.push_back(static_cast<float>(ThisGame.Rand(-3, 9)));
        out.push_back(static_cast<float>(ThisGame.Rand(100)));
    }
    return out;
}

}  // namespace

// Raw outputs of the first draws, worked out by hand from the mixing steps
// for game number 575: a change of the table or of a step shows here, and a
// negative seed checks that every reduction lands in 0..m-1.
struct GoldenCase {
    // Rnd(0,1) must equal raw / 1310725, so each raw value is a whole number from 0 to 1310724.
    int32_t seed;
    int32_t raw[6];
};

TEST(SeededRandom, FirstDrawsFollowTheMixingSteps) {
    const GoldenCase cases[] = {
        {0, {1303267, 27552, 118893, 249182, 348708, 196377}},
        {(2 * 12345 + 0) * 37 + 3, {519446, 234039, 31557, 1105007, 41381, 240337}},
        {-12345, {369828, 384901, 1167312, 66653, 756973, 237971}},
    };
    // The game number enters the sequence, so every case fixes it before seeding.
    ThisGame.GameNum = 575;
    for (const GoldenCase& c : cases) {
        ThisGame.SeedRnd(c.seed);
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(ThisGame.Rnd(0.0f, 1.0f), static_cast<float>(c.raw[i]) / 1310725.0f)
                << "seed " << c.seed << " draw " << i;
    }
}

TEST(SeededRandom, SameSeedAndGameNumberGiveTheSameSequence) {
    ThisGame.GameNum = 575;
    for (int32_t seed : {0, 1, 255, 256, 913533, -1, -12345, INT_MAX, INT_MIN}) {
        std::vector<float> first = DrawMixed(seed);
        // A different sequence drawn in between must not change the repeat, so SeedRnd resets all
        // seeded state.
        DrawMixed(seed ^ 0x5a5a);  // something else in between
        EXPECT_EQ(DrawMixed(seed), first) << "seed " << seed;
    }
}

TEST(SeededRandom, GameNumberEntersTheSequence) {
    ThisGame.GameNum = 575;
    std::vector<float> a = DrawMixed(4242);
    ThisGame.GameNum = 576;
    EXPECT_NE(DrawMixed(4242), a);
}

TEST(SeededRandom, DrawsStayInRangeForAnySeed) {
    ThisGame.GameNum = 575;
    for (int32_t seed : {-12345, -1, INT_MIN, INT_MAX}) {
        ThisGame.SeedRnd(seed);
        for (int i = 0; i < 2000; i++) {
            float f = ThisGame.Rnd(0.0f, 1.0f);
            ASSERT_GE(f, 0.0f);
            ASSERT_LT(f, 1.0f);
        }
    }
}

// The clock draws, tRnd and tRand, leave the seeded sequence where it was: the third seeded draw
// matches with or without them.
TEST(SeededRandom, ClockDrawBetweenSeededDrawsChangesNothing) {
    FakeClock clock;
    ThisGame.GameNum = 575;
    ThisGame.SeedRnd(777);
    ThisGame.Rnd(1.0f);
    float plain = ThisGame.Rnd(1.0f);
    ThisGame.SeedRnd(777);
    ThisGame.Rnd(1.0f);
    clock.Advance(13);
    ThisGame.tRnd(5.0f);
    ThisGame.tRand(1, 6);
    EXPECT_EQ(ThisGame.Rnd(1.0f), plain);
}

// SeedRnd() with no seed uses the milliseconds since GameStartTime, here 98765.
TEST(SeededRandom, SeedFromTheClockIsSeedFromMills) {
    FakeClock clock;
    ThisGame.GameNum = 575;
    GameStartTime = clock.Now();
    clock.Advance(98765);
    ThisGame.SeedRnd();
    std::vector<float> fromClock;
    for (int i = 0; i < 10; i++) fromClock.push_back(ThisGame.Rnd(1.0f));
    ThisGame.SeedRnd(98765);
    for (int i = 0; i < 10; i++) EXPECT_EQ(ThisGame.Rnd(1.0f), fromClock[i]);
}

// Rand(a,b) includes both ends. Above 2^24 a float cannot hold every whole number, which is where
// such a rounding would overshoot b.
TEST(SeededRandom, RandStaysWithinItsBoundsAndReachesBoth) {
    struct Range {
        int a, b;
    };
    // The last two lie where single precision rounds b + 0.9999 past b + 1.
    const Range ranges[] = {{3, 5}, {0, 1}, {-4, -2}, {16777214, 16777215}, {INT_MAX - 2, INT_MAX}};
    ThisGame.GameNum = 575;
    ThisGame.SeedRnd(31337);
    for (const Range& r : ranges) {
        bool low = false, high = false;
        for (int i = 0; i < 3000; i++) {
            int v = ThisGame.Rand(r.a, r.b);
            ASSERT_GE(v, r.a) << r.a << ".." << r.b;
            ASSERT_LE(v, r.b) << r.a << ".." << r.b;
            low |= v == r.a;
            high |= v == r.b;
        }
        EXPECT_TRUE(high) << r.a << ".." << r.b;
        if (r.b - r.a < 3) continue;
        EXPECT_TRUE(low) << r.a << ".." << r.b;
    }
    // Rand(n) draws from 0 to n, so Rand(0) can only give 0.
    for (int i = 0; i < 200; i++) EXPECT_EQ(ThisGame.Rand(0), 0);
    bool low = false, high = false;
    for (int i = 0; i < 500; i++) {
        int v = ThisGame.Rand(4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        low |= v == 0;
        high |= v == 4;
    }
    EXPECT_TRUE(low && high);
}

TEST(SeededRandom, SmallRangesReachBothEnds) {
    ThisGame.GameNum = 575;
    ThisGame.SeedRnd(5);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; i++) seen[ThisGame.Rand(3, 5) - 3] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// Rnd(a,a) returns a. Rnd(10,0) is 10 less the same draw, so it lies in (0,10] instead of [0,10).
TEST(SeededRandom, BoundsOrderAndEmptyRange) {
    ThisGame.GameNum = 575;
    ThisGame.SeedRnd(99);
    EXPECT_EQ(ThisGame.Rnd(2.5f, 2.5f), 2.5f);
    // The first bound is where a draw of 0 lands: Rnd(10, 0) mirrors Rnd(0, 10).
    std::vector<float> up;
    ThisGame.SeedRnd(99);
    for (int i = 0; i < 50; i++) up.push_back(ThisGame.Rnd(0.0f, 10.0f));
    ThisGame.SeedRnd(99);
    for (int i = 0; i < 50; i++) {
        float down = ThisGame.Rnd(10.0f, 0.0f);
        EXPECT_GT(down, 0.0f);
        EXPECT_LE(down, 10.0f);
        EXPECT_NEAR(down, 10.0f - up[i], 1e-5);
    }
}

// With the clock stopped, the draw count alone still moves the sequence: over 150 of 199
// neighbours differ.
TEST(ClockRandom, DrawsMoveOnWithAStoppedClockAndStayInRange) {
    FakeClock clock;
    GameStartTime = clock.Now();
    ThisGame.GameNum = 575;
    ThisGame.SeedRnd(1);
    std::vector<float> seen;
    for (int i = 0; i < 200; i++) {
        float v = ThisGame.tRnd(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        seen.push_back(v);
    }
    // The draw count enters every draw, so a clock that stands still still
    // gives a varied sequence.
    int changes = 0;
    for (size_t i = 1; i < seen.size(); i++) changes += seen[i] != seen[i - 1];
    EXPECT_GT(changes, 150);
    EXPECT_EQ(ThisGame.tRnd(3.0f, 3.0f), 3.0f);
}

// The clock starts 123456 ms in and moves 0, 1 or 2 ms per round, so many draws share a reading.
TEST(ClockRandom, WholeDrawsStayWithinBounds) {
    FakeClock clock;
    GameStartTime = clock.Now() - 123456;  // a clock running for a while
    ThisGame.GameNum = 575;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 600; i++) {
        clock.Advance(i % 3);
        int v = ThisGame.tRand(3, 5);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        seen[v - 3] = true;
        int w = ThisGame.tRand(2);
        ASSERT_GE(w, 0);
        ASSERT_LE(w, 2);
        ASSERT_EQ(ThisGame.tRand(16777216, 16777217) <= 16777217, true);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(ClockRandom, NegativeClockReadingsStayInRange) {
    FakeClock clock;
    // Mills runs from -4993 upward in steps of 7 here, and draws must still fall in [0,1).
    GameStartTime = clock.Now() + 5000;  // Mills reads negative
    ThisGame.GameNum = 575;
    for (int i = 0; i < 300; i++) {
        clock.Advance(7);
        float v = ThisGame.tRnd(1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}
