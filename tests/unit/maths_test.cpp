// Angles, turns, distances, overlap tests and the spiral walk.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "MyGame.h"

// This is the value the collision functions leave in LastColPointX and LastColPointY when there is
// no contact point. Each case first sets both to 12 to show whether the call wrote them.
static const float kNoPoint = -3717.0f;

// Sin and Cos take degrees. At 0, 90 and 180 they return exact values, and at 60 and −30 they are
// within 1e-6.
TEST(Maths, SineAndCosineAreExactAtRightAngles) {
    EXPECT_EQ(ThisGame.Sin(90.0f), 1.0f);
    EXPECT_EQ(ThisGame.Cos(180.0f), -1.0f);
    EXPECT_EQ(ThisGame.Sin(0.0f), 0.0f);
    EXPECT_NEAR(ThisGame.Cos(60.0f), 0.5f, 1e-6);
    EXPECT_NEAR(ThisGame.Sin(-30.0f), -0.5f, 1e-6);
}

// The four-argument form gives the direction from the first point to the second. Up (negative y)
// is 0, right is about 90, down about 180 and left about −90. aTan2 returns exactly the same
// value.
TEST(Maths, DirectionsBetweenPoints) {
    struct Case {
        float dx, dy, expected;
    };
    // The divisor 0.017453 leaves right angles a little over: 90.0015.
    const Case cases[] = {
        {1, 0, 90.00147f},  // right
        {0, 1, 180.00294f}, // down
        {0, -1, 0.0f},      // up
        {-1, 0, -90.00147f},// left
        {5, -5, 45.00074f}, // up and right
    };
    for (const Case& c : cases) {
        float from = ThisGame.Atan2(10.0f, 20.0f, 10.0f + c.dx, 20.0f + c.dy);
        EXPECT_NEAR(from, c.expected, 2e-4) << c.dx << "," << c.dy;
        EXPECT_EQ(ThisGame.aTan2(10.0f, 20.0f, 10.0f + c.dx, 20.0f + c.dy), from);
    }
    // The two-argument forms take a single pair: (1, 0) gives about 90, (0, 1) gives exactly 0,
    // and (0, −1) gives about 180.
    EXPECT_NEAR(ThisGame.Atan2(1.0f, 0.0f), 90.00147f, 2e-4);
    EXPECT_EQ(ThisGame.Atan2(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(ThisGame.aTan2(0.0f, -1.0f), 180.00294f, 2e-4);
}

// Mod keeps the sign of the dividend, so −7 mod 3 is −1 and 7 mod −3 is 1. 370.5 mod 360 is 10.5.
TEST(Maths, TruncatingRemainderAndAbsolute) {
    EXPECT_EQ(ThisGame.Mod(7.0f, 3.0f), 1.0f);
    EXPECT_EQ(ThisGame.Mod(-7.0f, 3.0f), -1.0f);
    EXPECT_EQ(ThisGame.Mod(7.0f, -3.0f), 1.0f);
    EXPECT_EQ(ThisGame.Mod(370.5f, 360.0f), 10.5f);
    EXPECT_EQ(ThisGame.Abs(-2.5f), 2.5f);
    EXPECT_EQ(ThisGame.Abs(-7), 7);
    EXPECT_EQ(ThisGame.Abs(7), 7);
    // The most negative integer has no positive twin: it stops at the largest.
    EXPECT_EQ(ThisGame.Abs(INT_MIN), INT_MAX);
}

// WhichWayDoIGo gives the signed shortest turn in degrees, in the range −180 to 180 with −180
// included and 180 not. So 350 to 10 is +20, and 0 to 180 is −180. Inputs outside 0..360 reduce
// first: 720 to 90 is 90, and 10 to −350 is 0.
TEST(Maths, TurnsOnTheCircle) {
    struct Case {
        float from, to, turn;
    };
    const Case cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, -180}, {0, 179, 179},
        {90, 90, 0},   {-10, 10, 20},  {720, 90, 90},  {10, -350, 0},
        {0, 359, -1},  {359, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThisGame.WhichWayDoIGo(c.from, c.to), c.turn) << c.from << " to " << c.to;
}

// The range lo..hi holds hi − lo + 1 values, 12 for a clock face. 4 to 11 is 7 forward, more than
// half, so it gives −5. The halfway step is negative both ways: 3 to 9 and 9 to 3 both give −6. On
// −180..179, 170 to −170 is +20.
TEST(Maths, StepsOnACycleNotStartingAtZero) {
    struct Case {
        float a, b, lo, hi, step;
    };
    // A clock face 1..12: the step from 11 to 1 is two hours forward.
    const Case cases[] = {
        {11, 1, 1, 12, 2}, {1, 11, 1, 12, -2}, {5, 5, 1, 12, 0},
        {3, 9, 1, 12, -6}, {9, 3, 1, 12, -6},   {4, 11, 1, 12, -5},
        {-90, 90, -180, 179, -180},            {170, -170, -180, 179, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThisGame.WhichWayDoIGo(c.a, c.b, c.lo, c.hi), c.step)
            << c.a << " to " << c.b << " on " << c.lo << ".." << c.hi;
}

// Dist is the straight-line distance and gives the same result either way round. Pyth is the
// length of a single vector, so (3, 4) gives 5 and (−5, 12) gives 13.
TEST(Maths, Distances) {
    EXPECT_EQ(ThisGame.Dist(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(ThisGame.Dist(3, 4, 0, 0), 5.0f);
    EXPECT_EQ(ThisGame.Dist(-1, -1, -1, -1), 0.0f);
    EXPECT_EQ(ThisGame.Pyth(3, 4), 5.0f);
    EXPECT_EQ(ThisGame.Pyth(-5, 12), 13.0f);
}

// The arguments are point, centre and radius, or centre and radius for each of two circles. A
// distance exactly equal to the radius or to the sum of the radii counts as a hit, and a circle
// with radius 0 still catches its own centre. Hit or miss, both calls set the contact point to
// kNoPoint.
TEST(Maths, PointAndCircleTestsClearTheContactPoint) {
    struct Case {
        int which;  // 0 point-circle, 1 circle-circle
        float v[6];
        int hit;
    };
    const Case cases[] = {
        {0, {3, 4, 0, 0, 5, 0}, 1},     // on the circle
        {0, {3, 4.01f, 0, 0, 5, 0}, 0}, // just outside
        {0, {1, 1, 1, 1, 0, 0}, 1},     // the centre of a circle of radius 0
        {1, {0, 0, 1, 2, 0, 1}, 1},     // touching
        {1, {0, 0, 1, 2.01f, 0, 1}, 0}, // apart
        {1, {0, 0, 5, 1, 1, 1}, 1},     // one inside the other
    };
    for (const Case& c : cases) {
        ThisGame.LastColPointX = ThisGame.LastColPointY = 12.0f;
        int got = c.which == 0 ? ThisGame.Collide_Point_Circle(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4])
                               : ThisGame.Collide_Circle_Circle(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        EXPECT_EQ(got, c.hit);
        EXPECT_EQ(ThisGame.LastColPointX, kNoPoint);
        EXPECT_EQ(ThisGame.LastColPointY, kNoPoint);
    }
}

// Each case is two segments given by their end points. A hit stores the crossing point, and a
// shared end point or a T-junction counts. Parallel segments, overlapping collinear ones, and
// lines that cross outside either segment all miss and store kNoPoint.
TEST(Maths, SegmentCrossingsAndTheirPoint) {
    struct Case {
        float s[8];
        int hit;
        float px, py;
    };
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},           // an X
        {{0, 0, 1, 1, 1, 1, 2, 0}, 1, 1, 1},           // meeting at an end point
        {{0, 0, 4, 0, 2, 0, 2, 3}, 1, 2, 0},           // a T
        {{0, 0, 2, 0, 0, 1, 2, 1}, 0, kNoPoint, kNoPoint}, // parallel
        {{0, 0, 2, 0, 1, 0, 3, 0}, 0, kNoPoint, kNoPoint}, // overlapping on one line
        {{0, 0, 1, 1, 3, 0, 2, 1}, 0, kNoPoint, kNoPoint}, // lines cross beyond the segments
        {{0, 0, 1, 0, 2, -1, 2, 1}, 0, kNoPoint, kNoPoint},// beyond the first segment only
    };
    for (const Case& c : cases) {
        ThisGame.LastColPointX = ThisGame.LastColPointY = 12.0f;
        const float* s = c.s;
        EXPECT_EQ(ThisGame.Collide_Line_Line(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.hit);
        EXPECT_EQ(ThisGame.LastColPointX, c.px);
        EXPECT_EQ(ThisGame.LastColPointY, c.py);
    }
}

// Each rectangle is x, y, width, height, and touching edges or corners count as overlap. Both
// calls are checked in both argument orders. The Complex form rejects the 10 by 2 and 2 by 10
// cross that the plain form accepts. Neither form writes the contact point.
TEST(Maths, RectangleOverlapsLeaveTheContactPointAlone) {
    struct Case {
        float r[8];
        int plain, complex;
    };
    const Case cases[] = {
        {{0, 0, 2, 2, 2, 0, 2, 2}, 1, 1},       // sharing an edge
        {{0, 0, 2, 2, 2.01f, 0, 2, 2}, 0, 0},   // a hair apart
        {{0, 0, 2, 2, 2, 2, 2, 2}, 1, 1},       // sharing a corner
        {{0, 0, 4, 4, 1, 1, 4, 4}, 1, 1},       // corners overlapping
        {{0, 0, 10, 10, 0, 0, 2, 2}, 1, 1},     // one inside the other
        {{0, 0, 10, 2, 0, 0, 2, 10}, 1, 0},     // a cross: no edge inside on both axes
        {{0, 0, 2, 2, 0, 5, 2, 2}, 0, 0},       // apart on y only
    };
    for (const Case& c : cases) {
        ThisGame.LastColPointX = ThisGame.LastColPointY = 12.0f;
        const float* r = c.r;
        EXPECT_EQ(ThisGame.Collide_Rect_Rect(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]), c.plain);
        EXPECT_EQ(ThisGame.Collide_Rect_Rect(r[4], r[5], r[6], r[7], r[0], r[1], r[2], r[3]), c.plain);
        EXPECT_EQ(ThisGame.Collide_Rect_Rect_Complex(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]), c.complex);
        EXPECT_EQ(ThisGame.Collide_Rect_Rect_Complex(r[4], r[5], r[6], r[7], r[0], r[1], r[2], r[3]), c.complex);
        EXPECT_EQ(ThisGame.LastColPointX, 12.0f);
        EXPECT_EQ(ThisGame.LastColPointY, 12.0f);
    }
}

// SpiralAt numbers the cells of a 1-based grid in spiral order from the centre, which is (4, 4) on
// 7 by 7. From there the spiral goes up, right, down twice, left twice, up twice, and so on,
// reaching (1, 1) last at 49. Cells off the grid give 0.
TEST(Maths, SpiralStepsOnASevenBySevenGrid) {
    struct Case {
        int x, y, step;
    };
    const Case cases[] = {
        {4, 4, 1}, {4, 3, 2}, {5, 3, 3}, {5, 4, 4},  {5, 5, 5},  {4, 5, 6},   {3, 5, 7},
        {3, 4, 8}, {3, 3, 9}, {3, 2, 10}, {4, 2, 11}, {1, 1, 49}, {0, 4, 0}, {8, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ThisGame.SpiralAt(c.x, c.y, 7, 7), c.step) << c.x << "," << c.y;
}

// On 7 by 3 the centre is (4, 2). The spiral's first cell outside is its tenth, so (3, 1) ends at
// 9 and (1, 2) is never reached. A 0 by 0 grid gives 0, and a 1 by 1 grid gives 1.
TEST(Maths, SpiralLeavesANarrowGridEarly) {
    EXPECT_EQ(ThisGame.SpiralAt(1, 2, 7, 3), 0);
    EXPECT_EQ(ThisGame.SpiralAt(4, 2, 7, 3), 1);
    EXPECT_EQ(ThisGame.SpiralAt(3, 1, 7, 3), 9);
    EXPECT_EQ(ThisGame.SpiralAt(1, 1, 0, 0), 0);
    EXPECT_EQ(ThisGame.SpiralAt(1, 1, 1, 1), 1);
}

// Walks the spiral cell by cell, the plain way.
static std::vector<int> WalkSpiral(int w, int h) {
    std::vector<int> step(static_cast<size_t>(w * h), 0);
    // (w + 1) / 2 is the middle column for odd w and the left of the two middle columns for even
    // w, so 7 gives 4 and 4 gives 2.
    int x = (w + 1) / 2, y = (h + 1) / 2, n = 1;
    auto inside = [&] { return x >= 1 && y >= 1 && x <= w && y <= h; };
    // A grid with a zero side has no centre cell, so every entry stays 0.
    if (!inside()) return step;
    step[static_cast<size_t>((y - 1) * w + x - 1)] = n;
    for (int ring = 1;; ring++) {
        // Ring r moves up 1, right 2r − 1, down 2r, left 2r and up 2r, which is 8r cells. Ring 1
        // therefore fills a 3 by 3 square ending at 9, and ring r ends at (2r + 1)².
        const int moves[5][3] = {{0, -1, 1}, {1, 0, 2 * ring - 1}, {0, 1, 2 * ring}, {-1, 0, 2 * ring}, {0, -1, 2 * ring}};
        for (const auto& m : moves)
            for (int j = 0; j < m[2]; j++) {
                x += m[0];
                y += m[1];
                // The walk ends at the first step off the grid, so cells it would reach only after
                // leaving stay 0. This matches SpiralAt's early exit on narrow grids.
                if (!inside()) return step;
                step[static_cast<size_t>((y - 1) * w + x - 1)] = ++n;
            }
    }
}

// Every grid size from 1 by 1 to 9 by 9 is checked cell by cell against the walk.
TEST(Maths, SpiralAgreesWithACellByCellWalk) {
    for (int w = 1; w <= 9; w++)
        for (int h = 1; h <= 9; h++) {
            std::vector<int> expected = WalkSpiral(w, h);
            for (int y = 1; y <= h; y++)
                for (int x = 1; x <= w; x++)
                    ASSERT_EQ(ThisGame.SpiralAt(x, y, w, h), expected[static_cast<size_t>((y - 1) * w + x - 1)])
                        << x << "," << y << " on " << w << "x" << h;
        }
}

TEST(Maths, SpiralOnAHugeGridAnswersAtOnce) {
    // The step number of the far corner is beyond 32 bits: it stops at the largest.
    EXPECT_EQ(ThisGame.SpiralAt(1, 1, INT_MAX, INT_MAX), INT_MAX);
    // On an INT_MAX-square grid the centre is 1073741824 on both axes and gets step 1. The cell
    // above it gets step 2, which SpiralAt gives without walking the grid.
    EXPECT_EQ(ThisGame.SpiralAt(1073741824, 1073741824, INT_MAX, INT_MAX), 1);
    EXPECT_EQ(ThisGame.SpiralAt(1073741824, 1073741823, INT_MAX, INT_MAX), 2);
}
