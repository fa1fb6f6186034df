// The ending's starfield: seeding with its cap, motion per call, the four
// wrap rules, and how the stars are drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "AwardFixture.h"

namespace {

using Starfield = AwardFixture;

TEST_F(Starfield, ResetStarsHoldsTheCountWithinTheRecords) {
    // The count is capped at the 260 star records, and a negative request gives 0: 300 gives 260,
    // and -5 gives 0.
    const int table[][2] = {{100, 100}, {300, 260}, {260, 260}, {0, 0}, {-5, 0}};
    for (auto& c : table) {
        g->ResetStars(c[0]);
        EXPECT_EQ(g->StarCount, c[1]) << c[0];
    }
}

TEST_F(Starfield, ResetStarsSpreadsTheStarsAroundTheCanvas) {
    // Each star is a record of four floats. Slot 0 is a whole number from 0 to 11 that is drawn as
    // the frame. Slots 1 and 2 are a place up to 128 beyond each edge of the 800 by 600 canvas.
    // Slot 3 is a speed from 0.25 to 1.
    g->ResetStars(260);
    for (int i = 0; i < 260; i++) {
        const float* s = g->Stars[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s[0], static_cast<int>(s[0]));
        EXPECT_GE(s[0], 0);
        EXPECT_LE(s[0], 11);
        EXPECT_GE(s[1], -128);
        EXPECT_LE(s[1], 800 + 128);
        EXPECT_GE(s[2], -128);
        EXPECT_LE(s[2], 600 + 128);
        EXPECT_GE(s[3], 0.25f);
        EXPECT_LE(s[3], 1);
    }
}

struct WrapCase {
    const char* name;
    float x, y, dx, dy;
    float wantX, wantY;   // NAN: a random place along that edge
};

TEST_F(Starfield, AStarLeavingOneEdgeEntersBeyondTheOpposite) {
    // A star wraps only once it is past the 128 margin. At -127, a move of -4 gives -131, so the
    // star reappears at 928 on the right with a random height. At -126, a move of -1 gives -127,
    // so the star stays.
    const WrapCase table[] = {
        {"left", -127, 300, -4, 0, 928, NAN},
        {"right", 927, 300, 4, 0, -128, NAN},
        {"top", 400, -127, 0, -4, NAN, 728},
        {"bottom", 400, 727, 0, 4, NAN, -128},
        {"stays", -126, -126, -1, -1, -127, -127},   // at the margin it is still inside
        {"corner", -127, -127, -4, -4, 928, NAN},     // the left rule first; its new height is inside
    };
    for (const WrapCase& c : table) {
        SCOPED_TRACE(c.name);
        g->StarCount = 1;
        g->Stars[0][0] = 3;
        g->Stars[0][1] = c.x;
        g->Stars[0][2] = c.y;
        // Speed 1 makes the star move by exactly dx and dy.
        g->Stars[0][3] = 1;
        g->StarfieldScroll(c.dx, c.dy);
        const float x = g->Stars[0][1], y = g->Stars[0][2];
        if (std::isnan(c.wantX)) {
            EXPECT_GE(x, -128);
            EXPECT_LE(x, 928);
        } else {
            EXPECT_FLOAT_EQ(x, c.wantX);
        }
        if (std::isnan(c.wantY)) {
            EXPECT_GE(y, -128);
            EXPECT_LE(y, 728);
        } else {
            EXPECT_FLOAT_EQ(y, c.wantY);
        }
    }
}

TEST_F(Starfield, StarsMoveByTheirSpeedPerCallWhateverTheDelta) {
    g->StarCount = 2;
    g->Stars[0][1] = 100;
    g->Stars[0][2] = 100;
    g->Stars[0][3] = 0.5f;
    g->Stars[1][1] = 200;
    g->Stars[1][2] = 200;
    g->Stars[1][3] = 1;
    // Delta is set to show that it is ignored: each star moves by dy times its speed per call, so
    // speed 0.5 goes from 100 to 98 and speed 1 goes from 200 to 196.
    g->Delta = 7.68f;
    g->StarfieldScroll(0, -4);
    EXPECT_FLOAT_EQ(g->Stars[0][2], 98);
    EXPECT_FLOAT_EQ(g->Stars[1][2], 196);
    EXPECT_FLOAT_EQ(g->Stars[0][1], 100);
}

TEST_F(Starfield, EachStarIsDrawnSmallAndAsBrightAsItIsFast) {
    g->ResetStars(40);
    ASys.DrawTo = 0;
    g->StarfieldScroll(0, -4);
    // Stars are queued as images from slot 55, one per star, at quarter size and with alpha
    // following speed.
    const std::vector<QueuedImage> stars = Images(55);
    ASSERT_EQ(stars.size(), 40u);
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(stars[i].frame, static_cast<int>(g->Stars[i][0]));
        EXPECT_NEAR(stars[i].x, g->Stars[i][1], 1e-3);
        EXPECT_NEAR(stars[i].y, g->Stars[i][2], 1e-3);
        EXPECT_NEAR(stars[i].sizeX, 0.25, 1e-5);
        EXPECT_NEAR(stars[i].alpha, g->Stars[i][3], 0.01);
    }
    // The draw state is reset after the last star.
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_Colour1], 255);
}

TEST_F(Starfield, AStarCountBeyondTheRecordsDrawsOnlyTheRecords) {
    g->ResetStars(260);
    // A StarCount beyond the records is cut to 260 when the stars are drawn.
    g->StarCount = 100000;
    ASys.DrawTo = 0;
    g->StarfieldScroll(0, -4);
    EXPECT_EQ(Images(55).size(), 260u);
}

TEST_F(Starfield, OnlyTheEndingDrawsTheStars) {
    // Before EndingStage reaches 3 no star is queued; at stage 3 all 100 stars are drawn.
    Enter(24);
    Step();
    EXPECT_TRUE(Images(55).empty());   // the plain display of stages 0 to 2
    g->EndingStage = 3;
    Step();
    EXPECT_EQ(Images(55).size(), 100u);
}

}  // namespace
