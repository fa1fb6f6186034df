// The player's moves: how long each takes, when it may start, and the
// movement permissions, on small levels drawn as text.
#include "PlayFixture.h"

namespace {

using Player = PlayFixture;

// ---- durations ----

struct DurationCase {
    // Shown in the SCOPED_TRACE, so a failing row is named.
    const char* name;
    Art art;
    int x, y;                    // the player's cell ('S' when -1)
    std::vector<int> controls;   // held throughout
    int element;                 // the PlayState element that changes when the move is done
    float done;                  // its value then
    int updates;
};

// Each row times one move from a fresh level: walking a cell takes 9 updates, a push or pull twice
// that, a fall 5 a row, a spring 6 a row, and a jump 8 a cell.
TEST_F(Player, EachMoveTakesItsNumberOfUpdates) {
    const DurationCase cases[] = {
        {"walk", {"S  ", "---"}, -1, -1, {CtrlRight}, PlayerX, 1, 9},
        {"walk left", {"  S", "---"}, -1, -1, {CtrlLeft}, PlayerX, 1, 9},
        {"climb up", {"H", "H", "#"}, 0, 1, {CtrlUp}, PlayerY, 0, 9},
        {"climb down a ladder below", {"S", "H", "#"}, -1, -1, {CtrlDown}, PlayerY, 1, 9},
        {"slide", {" <", "  ", "##"}, 1, 0, {CtrlGrab}, PlayerY, 1, 9},
        {"fall a row", {"S", " ", " ", "#"}, -1, -1, {}, PlayerY, 1, 5},
        {"push", {"SB  ", "----"}, -1, -1, {CtrlGrab, CtrlRight}, PlayerX, 1, 18},
        {"pull", {"BS  ", "----"}, -1, -1, {CtrlGrab, CtrlRight}, PlayerX, 2, 18},
        {"turn", {"#S", "--"}, -1, -1, {CtrlLeft}, MoveState, MoveIdle, 11},
        {"teleport arrival", {"T T", "---"}, 0, 0, {}, MoveState, MoveIdle, 33},
        {"spring, first row", {" ", " ", " ", " ", " ", " ", "Y", "#"}, 0, 6, {}, PlayerY, 5, 6},
        {"jump to a ledge", {"   ", "S# ", "---"}, -1, -1, {CtrlJumpRight}, MoveState, MoveIdle, 8},
        {"jump over a gap", {"    ", "S   ", "-  -"}, -1, -1, {CtrlJumpRight}, PlayerX, 2, 16},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // TEST_F runs SetUp once, so each row calls it again to start from a clean fixture.
        SetUp();
        Level(c.art);
        if (c.x >= 0) At(c.x, c.y);
        for (int control : c.controls) Hold(control);
        // StepUntil counts updates until the element first equals the done value exactly.
        int n = StepUntil([&] { return P(c.element) == c.done; });
        EXPECT_EQ(n, c.updates);
    }
}

// Sampling every sixth update of 30 shows one row risen per 6 updates, from row 6 to row 1.
TEST_F(Player, AHighSpringRisesFiveRowsAtSixUpdatesARowThenStepsAside) {
    Level({" ", " ", " ", " ", " ", " ", "Y", "#"});
    At(0, 6);
    std::vector<int> rowTaken;
    for (int i = 1; i <= 30; i++) {
        Step();
        if (i % 6 == 0) rowTaken.push_back(static_cast<int>(P(PlayerY)));
    }
    EXPECT_EQ(rowTaken, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(P(MoveState), MoveWalk);   // the rise ends with a step the way he faces
    EXPECT_GT(P(PlayerOffsetX), 0);
    // Sound 12 plays once for the whole rise, not once a row.
    EXPECT_EQ(sounds.count(12), 1);
}

TEST_F(Player, ALowSpringRisesThreeRows) {
    Level({" ", " ", " ", " ", " ", "y", "#"});
    At(0, 5);
    // Three rows at 6 updates each is 18, taking him from row 5 to row 2.
    Step(18);
    EXPECT_EQ(P(PlayerY), 2);
    EXPECT_EQ(P(MoveState), MoveWalk);
    EXPECT_EQ(sounds.count(13), 1);
}

TEST_F(Player, WithALateUpdateEverySpeedDoublesAndAJumpTakesEightUpdates) {
    Level({"    ", "S   ", "-  -"});
    // Delta 2 doubles every speed: the 16-update jump over the gap takes 8, and a 9-update walk
    // takes 4.
    g->Delta = 2.0f;
    Hold(CtrlJumpRight);
    EXPECT_EQ(StepUntil([&] { return P(PlayerX) == 2; }), 8);
    SetUp();
    Level({"S  ", "---"});
    g->Delta = 2.0f;
    Hold(CtrlRight);
    EXPECT_EQ(StepUntil([&] { return P(PlayerX) == 1; }), 4);   // 9 at the normal rate
}

// At the jump's top (8 updates) he is a cell across and a row up; with no floor under the second
// cell he flies 8 more updates level, then falls on the next.
TEST_F(Player, AJumpWithNothingBelowItsTopFliesASecondCellAndThenFalls) {
    Level({"    ", "S   ", "-  -"});
    Hold(CtrlJumpRight);
    Step(8);
    EXPECT_EQ(P(MoveState), MoveJump);
    EXPECT_EQ(P(PlayerX), 1);
    EXPECT_EQ(P(PlayerY), 0);
    Release(CtrlJumpRight);
    Step(8);
    EXPECT_EQ(P(PlayerX), 2);
    EXPECT_EQ(P(PlayerY), 0);
    Step(1);
    EXPECT_EQ(P(MoveState), MoveFall);
}

// The animation frame runs from 64 upward, one a tick; before the top both offsets move 1/8 a
// tick, and from tick 8 he is in the new cell with only the x offset growing.
TEST_F(Player, TheJumpArcRisesAndCrossesAnEighthOfATileATick) {
    Level({"     ", "S    ", "-   -"});
    Hold(CtrlJumpRight);
    for (int tick = 1; tick <= 15; tick++) {
        Step();
        SCOPED_TRACE(tick);
        EXPECT_EQ(P(PlayerFrame), 64 + tick - 1);
        if (tick < 8) {
            EXPECT_FLOAT_EQ(P(PlayerOffsetX), 0.125f * tick);
            EXPECT_FLOAT_EQ(P(PlayerOffsetY), -0.125f * tick);
            EXPECT_EQ(P(PlayerX), 0);
        } else {
            // Past the top he is a row up and a cell across, flying level.
            EXPECT_FLOAT_EQ(P(PlayerOffsetX), 0.125f * (tick - 8));
            EXPECT_EQ(P(PlayerOffsetY), 0);
            EXPECT_EQ(P(PlayerX), 1);
            EXPECT_EQ(P(PlayerY), 0);
        }
    }
}

// Holding grab when the jump peaks at the grip's cell stops him there idle instead of flying on.
TEST_F(Player, AJumpCatchesAGripAtItsTopWhileGrabIsHeld) {
    Level({"    ", " G  ", "S   ", "----"});
    Hold(CtrlJumpRight);
    Hold(CtrlGrab);
    Step(8);
    EXPECT_EQ(P(MoveState), MoveIdle);
    EXPECT_EQ(P(PlayerX), 1);
    EXPECT_EQ(P(PlayerY), 1);
    Release(CtrlJumpRight);
    Step(3);
    EXPECT_EQ(P(PlayerY), 1);   // hanging on
    // Frame 20 shows him hanging, and his row does not change over three more updates.
    EXPECT_EQ(P(PlayerFrame), 20);
}

// ---- starts ----

TEST_F(Player, AJumpCutsOnlyTheFirstHalfOfAStep) {
    // Walking a cell takes 9 updates; a jump pressed after up to 3 still starts from the first
    // cell, while after 4 or more the walk carries on.
    for (int walked : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(walked);
        SetUp();
        Level({"     ", " S   ", "-----"});
        Hold(CtrlRight);
        Step(walked);
        Release(CtrlRight);
        Hold(CtrlJumpRight);
        Step();
        if (walked <= 3) {
            EXPECT_EQ(P(MoveState), MoveJump);
            EXPECT_EQ(P(PlayerX), 1);   // from the starting cell
        } else {
            EXPECT_EQ(P(MoveState), MoveWalk);
        }
        Release(CtrlJumpRight);
    }
}

// Holding jump for 40 updates plays the jump sound once; it takes a release and a new press to
// jump again.
TEST_F(Player, OnePressIsOneJump) {
    Level({"      ", "      ", "S #   ", "------"});
    Hold(CtrlJumpRight);
    Step(40);
    EXPECT_EQ(sounds.count(3), 1);
    Release(CtrlJumpRight);
    Step();
    Hold(CtrlJumpRight);
    Step();
    EXPECT_EQ(sounds.count(3), 2);
}

// A jump is refused when the cell above or the diagonal it heads for is solid, or when he stands
// on the top row.
TEST_F(Player, JumpingNeedsTheCellAboveAndTheDiagonalFree) {
    struct Case {
        Art art;
        int control;
        bool jumps;
    } cases[] = {
        {{"#  ", " S ", "---"}, CtrlJumpLeft, false},   // above-left solid
        {{"   ", " S ", "---"}, CtrlJumpLeft, true},
        {{" # ", " S ", "---"}, CtrlJumpRight, false},  // no head room
        {{"  #", " S ", "---"}, CtrlJumpRight, false},
        {{"S  ", "---"}, CtrlJumpRight, false},          // top row
    };
    for (const Case& c : cases) {
        SetUp();
        Level(c.art);
        Hold(c.control);
        Step();
        EXPECT_EQ(P(MoveState) == MoveJump, c.jumps) << c.art[0];
    }
}

// Under the default scheme he walks right at once and faces right; under ControlFacingJump the
// first update is a turn that lasts 10 more.
TEST_F(Player, SchemeZeroWalksAtOnceAndSchemeOneTurnsFirst) {
    Level({"   ", " S ", "---"});
    g->PlayState[Facing] = -1;
    Hold(CtrlRight);
    Step();
    EXPECT_EQ(P(MoveState), MoveWalk);
    EXPECT_EQ(P(Facing), 1);

    SetUp();
    g->Settings[ControlMode] = ControlFacingJump;
    Level({"   ", " S ", "---"});
    g->PlayState[Facing] = -1;
    Hold(CtrlRight);
    Step();
    EXPECT_EQ(P(MoveState), MoveTurn);
    EXPECT_EQ(StepUntil([&] { return P(MoveState) != MoveTurn; }), 10);
    EXPECT_EQ(P(Facing), 1);
}

// With either jump input he jumps the way he faces, and both latches are set, so neither input
// starts a second jump until released.
TEST_F(Player, SchemeOneJumpsTheWayHeFacesWithEitherInput) {
    g->Settings[ControlMode] = ControlFacingJump;
    Level({"   ", " S ", "---"});
    g->PlayState[Facing] = -1;
    Hold(CtrlJumpRight);
    Step();
    EXPECT_EQ(P(MoveState), MoveJump);
    EXPECT_EQ(P(Facing), -1);
    EXPECT_EQ(P(JumpLeftLatch), 1);
    EXPECT_EQ(P(JumpRightLatch), 1);
}

// Down starts a climb only onto a ladder; a wall, or a floor without grab held, does not.
TEST_F(Player, ClimbingDownNeedsALadderBelowOrInHisCell) {
    struct Case {
        Art art;
        bool climbs;
    } cases[] = {
        {{"S", "H", "#"}, true},    // on the top of a ladder
        {{"S", "#", " "}, false},   // on a wall
        {{"S", "-", " "}, false},   // on a floor without grab
    };
    for (const Case& c : cases) {
        SetUp();
        Level(c.art);
        Hold(CtrlDown);
        Step();
        EXPECT_EQ(P(MoveState) == MoveClimb, c.climbs) << c.art[1];
    }
}

// With grab held, down starts a climb onto the bar below; once he reaches row 1, up climbs again
// with a negative y offset.
TEST_F(Player, WithGrabHeldABarBelowLetsHimDownAndABarInHisCellLetsHimUp) {
    Level({"S", "-", " ", "#"});
    Hold(CtrlGrab);
    Hold(CtrlDown);
    Step();
    EXPECT_EQ(P(MoveState), MoveClimb);
    StepUntil([&] { return P(PlayerY) == 1; });
    Release(CtrlDown);
    Hold(CtrlUp);
    Step();
    EXPECT_EQ(P(MoveState), MoveClimb);
    EXPECT_LT(P(PlayerOffsetY), 0);
}

// A move counts as a push or pull only if the push mode is set and he is walking; a block, wall or
// the grid edge where the block would go stops it.
TEST_F(Player, PushingAndPullingNeedGrabAndRoom) {
    struct Case {
        const char* name;
        Art art;
        std::vector<int> controls;
        bool moves;
    } cases[] = {
        {"push without grab", {"SB  ", "----"}, {CtrlRight}, false},
        {"push", {"SB  ", "----"}, {CtrlGrab, CtrlRight}, true},
        {"push into a block", {"SBB ", "----"}, {CtrlGrab, CtrlRight}, false},
        {"push into a wall", {"SB# ", "----"}, {CtrlGrab, CtrlRight}, false},
        {"pull", {" SB ", "----"}, {CtrlGrab, CtrlLeft}, true},
        {"pull toward a wall", {"#SB ", "----"}, {CtrlGrab, CtrlLeft}, false},
        {"push at the edge", {"BS", "--"}, {CtrlGrab, CtrlLeft}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Level(c.art);
        for (int control : c.controls) Hold(control);
        Step();
        bool pushed = P(PushPullMode) != PushPullNone && P(MoveState) == MoveWalk;
        EXPECT_EQ(pushed, c.moves);
    }
}

// The block leaves cell 1 at once and rests in cell 2, where its slide offset draws it still near
// cell 1.
TEST_F(Player, APushMovesTheBlockAtOnceAndDrawsItSlidingFromWhereItWas) {
    Level({"SB  ", "----"});
    Hold(CtrlGrab);
    Hold(CtrlRight);
    Step();
    EXPECT_EQ(Cell(1, 0, LayerResting), 0);
    // The map is indexed as (row x 50 + column) x 10 + layer.
    EXPECT_EQ(g->Map[(0 * 50 + 2) * 10 + LayerResting], TilePushable);
    // It came from the left: a negative offset of one tile less the first half-step.
    EXPECT_FLOAT_EQ(g->Map[(0 * 50 + 2) * 10 + LayerSlideX], -0.95f);
    EXPECT_EQ(P(PushPullMode), PushPullPushing);
    EXPECT_EQ(sounds.count(8), 1);
}

// Each case must carry him one cell in 9 updates; with the two ice rows, the way he faces decides
// the direction.
TEST_F(Player, TravellatorsCarryAndIceKeepsHimGoing) {
    struct Case {
        Art art;
        float facing;
        int toX;
    } cases[] = {
        {{" S  ", "))))"}, 1, 2},
        {{" S  ", "(((("}, 1, 0},
        {{" S  ", "iiii"}, 1, 2},
        {{" S  ", "IIII"}, -1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Level(c.art);
        g->PlayState[Facing] = c.facing;
        EXPECT_EQ(StepUntil([&] { return P(PlayerX) == c.toX; }), 9) << c.art[1];
    }
}

// Level({}) gives an empty level; he is moved with At between the two halves without a fresh
// SetUp.
TEST_F(Player, TheGridEdgeStopsEveryMove) {
    Level({});
    At(0, 23);
    Hold(CtrlLeft);
    Step(20);
    EXPECT_EQ(P(PlayerX), 0);
    Release(CtrlLeft);
    At(38, 23);
    Hold(CtrlRight);
    Step(20);
    EXPECT_EQ(P(PlayerX), 38);
    EXPECT_EQ(P(PlayerY), 23);   // the bottom edge reads as wall: he stands on it
}

// With the start timer at 10, nine updates go by without a move and the walk has begun by the
// eleventh.
TEST_F(Player, NothingStartsDuringTheIntroCard) {
    Level({"S  ", "---"});
    g->PlayState[LevelStartTimer] = 10;
    Hold(CtrlRight);
    Step(9);
    EXPECT_EQ(P(PlayerX), 0);
    EXPECT_EQ(P(MoveState), MoveIdle);
    Step(2);
    EXPECT_EQ(P(MoveState), MoveWalk);
}

// Grab held beside a block turns him to face away from it, shown by frame 32.
TEST_F(Player, StandingBesideABlockWithGrabHeTurnsHisBackToPull) {
    Level({" SB ", "----"});
    Hold(CtrlGrab);
    Step();
    EXPECT_EQ(P(Facing), -1);
    EXPECT_EQ(P(PlayerFrame), 32);
}

// ---- sounds ----

TEST_F(Player, AStepSoundsTwiceACellAndAClimbOnceARow) {
    Level({"S  ", "---"});
    Hold(CtrlRight);
    Step(9);
    EXPECT_EQ(sounds.count(2), 2);
    SetUp();
    Level({"H", "H", "#"});
    At(0, 1);
    Hold(CtrlUp);
    Step(9);
    EXPECT_EQ(sounds.count(5), 1);
}

}  // namespace
