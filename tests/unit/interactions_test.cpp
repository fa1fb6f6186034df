// The tiles at the player acting on him, the key inventory, and what a cell
// does when he leaves it.
#include "PlayFixture.h"

namespace {

using Interactions = PlayFixture;

// ---- teleporters ----

TEST_F(Interactions, TeleportersSendThePlayerOnInReadingOrderAndWrap) {
    // The three teleporters are listed in reading order, by row and then by column.
    const int cells[3][2] = {{5, 2}, {30, 2}, {10, 20}};
    for (int from = 0; from < 3; from++) {
        SCOPED_TRACE(from);
        // SetUp runs again so that every case starts from a fresh play field.
        SetUp();
        Level({});
        for (const auto& c : cells) g->Put(c[0], c[1], LayerTile, TileTeleporter);
        At(cells[from][0], cells[from][1]);
        Step();
        // The target is the next teleporter in the list, and the last one, (10,20), wraps round to
        // (5,2).
        const int* to = cells[(from + 1) % 3];
        EXPECT_EQ(P(PlayerX), to[0]);
        EXPECT_EQ(P(PlayerY), to[1]);
        EXPECT_EQ(P(MoveState), MoveTeleport);
        EXPECT_EQ(Cell(to[0], to[1]), TileTeleporterUsed);
    }
}

TEST_F(Interactions, ATeleporterInTheLastCellIsFoundAndASingleOneKeepsThePlayer) {
    Level({});
    g->Put(3, 3, LayerTile, TileTeleporter);
    g->Put(38, 23, LayerTile, TileTeleporter);
    At(3, 3);
    Step();
    // The only other teleporter is at (38,23), so arriving there shows that the search reaches
    // that cell.
    EXPECT_EQ(P(PlayerX), 38);
    EXPECT_EQ(P(PlayerY), 23);

    SetUp();
    Level({});
    g->Put(3, 3, LayerTile, TileTeleporter);
    At(3, 3);
    g->PlayState[PlayerY] = 3;
    Step();
    EXPECT_EQ(P(PlayerX), 3);
    EXPECT_EQ(Cell(3, 3), TileTeleporterUsed);
    EXPECT_EQ(P(MoveState), MoveFall);   // nothing below him: no teleport state
}

// The rules after a teleport act around the cell he left, not where he arrived.
TEST_F(Interactions, RulesAfterATeleportWriteAroundTheCellHeLeft) {
    // Teleporters stand at (0,0) and (5,0), with a crumbling floor under the first and plain floor
    // under the second.
    Level({"T    T", "~    -"});
    At(0, 0);
    Step();
    EXPECT_EQ(P(PlayerX), 5);
    EXPECT_EQ(Cell(0, 1), TileCrumbling3);   // the floor below the teleporter he left
    EXPECT_EQ(Cell(5, 1), TileFloor);        // the arrival's floor is untouched
}

// ---- see-saws and pop-up blocks ----

TEST_F(Interactions, ASeeSawTipsTowardTheSideHeLeftByAndIsCrossedOnlyInAlternateDirections) {
    // Crossing rightward, the see-saw goes active while he is on it and settles as tipped right
    // once he reaches x 2.
    Level({"S[  ", "----"});
    Hold(CtrlRight);
    StepUntil([&] { return P(PlayerX) == 1; });
    Step();
    EXPECT_EQ(Cell(1, 0), TileSeeSawActive);
    StepUntil([&] { return P(PlayerX) == 2; });
    EXPECT_EQ(Cell(1, 0), TileSeeSawRight);
    Release(CtrlRight);
    Step(12);
    // Walking back to the left is allowed ...
    Hold(CtrlLeft);
    EXPECT_GT(StepUntil([&] { return P(PlayerX) == 0; }, 60), 0);
    EXPECT_EQ(Cell(1, 0), TileSeeSawLeft);
    // ... a second crossing to the left is refused.
    Release(CtrlLeft);
    // Placed at x 2 again, he tries a second leftward crossing with the see-saw already tipped
    // left.
    At(2, 0);
    Hold(CtrlLeft);
    Step(30);
    EXPECT_EQ(P(PlayerX), 2);
}

// Passing over the pop-up block turns it into a wall and plays sound 10 once.
TEST_F(Interactions, APopUpBlockBecomesAWallBehindHim) {
    Level({"SU  ", "----"});
    Hold(CtrlRight);
    StepUntil([&] { return P(PlayerX) == 2; });
    EXPECT_EQ(Cell(1, 0), TileWall);
    EXPECT_EQ(sounds.count(10), 1);
}

// ---- crumbling floors, mines ----

TEST_F(Interactions, ACrumblingFloorStartsCrumblingWhenStoodOnOrGripped) {
    // Standing on it, the floor under him reaches one of the three crumbling stages after a single
    // update.
    Level({"S", "~"});
    Step();
    EXPECT_GE(Cell(0, 1), TileCrumbling1);
    EXPECT_LE(Cell(0, 1), TileCrumbling3);

    // In the second case the crumbling tile is gripped with the grab control rather than stood on.
    SetUp();
    Level({"~", " "});
    Hold(CtrlGrab);
    Step();
    EXPECT_GE(Cell(0, 0), TileCrumbling1);
}

TEST_F(Interactions, MinesBesideAboveAndBelowAreLitButNotDiagonalOnes) {
    struct Case {
        int mx, my;
        bool lit;
    } cases[] = {{4, 5, true}, {6, 5, true}, {5, 4, true}, {5, 6, true}, {4, 4, false}, {6, 6, false}};
    for (const Case& c : cases) {
        SetUp();
        Level({});
        // A wall under (5,5) gives him footing, and the case at (5,6) puts the mine there instead.
        g->Put(5, 6, LayerTile, TileWall);
        g->Put(c.mx, c.my, LayerTile, TileMine);
        At(5, 5);
        Step();
        int t = Cell(c.mx, c.my);
        EXPECT_EQ(t >= TileMineLit1 && t <= TileMineLit3, c.lit) << c.mx << "," << c.my;
        EXPECT_EQ(sounds.count(21) > 0, c.lit);
    }
}

TEST_F(Interactions, StandingOnAPushableMineLightsIt) {
    Level({"S", "m", "#"});
    Step();
    // Each cell holds 10 layer entries and each row holds 50 cells, so cell (0,1) starts at
    // (1*50+0)*10 = 500. The pushable mine's resting layer is cleared there and its tile becomes
    // lit.
    EXPECT_EQ(g->Map[(1 * 50 + 0) * 10 + LayerResting], 0);
    int t = Cell(0, 1);
    EXPECT_TRUE(t >= TilePushableMineLit1 && t <= TilePushableMineLit3) << t;
}

// ---- keys, gates and the inventory ----

TEST_F(Interactions, AKeyIsPickedUpIntoTheFirstEmptySlot) {
    // Slots 0 and 1 are taken, so the red key lands in slot 2 and its tile is cleared.
    Level({"Sr", "--"});
    g->PlayState[Inventory + 0] = TileKeyGreen;
    g->PlayState[Inventory + 1] = TileKeyBlue;
    Hold(CtrlRight);
    StepUntil([&] { return P(PlayerX) == 1; });
    Step();
    EXPECT_EQ(P(Inventory + 2), TileKeyRed);
    EXPECT_EQ(Cell(1, 0), TileNothing);
    EXPECT_EQ(sounds.count(16), 1);
}

TEST_F(Interactions, TheInventoryHoldsEightKeysInOrderAndClosesGaps) {
    // AddInv returns 1 when it stored the key. UseInv removes the first matching key, shifts the
    // later keys down one slot and returns 1, so green, blue, red less green leaves blue, red, 0.
    EXPECT_EQ(g->AddInv(TileKeyGreen), 1);
    EXPECT_EQ(g->AddInv(TileKeyBlue), 1);
    EXPECT_EQ(g->AddInv(TileKeyRed), 1);
    EXPECT_EQ(P(Inventory + 2), TileKeyRed);
    EXPECT_EQ(g->UseInv(TileKeyGreen), 1);
    EXPECT_EQ(P(Inventory + 0), TileKeyBlue);
    EXPECT_EQ(P(Inventory + 1), TileKeyRed);
    EXPECT_EQ(P(Inventory + 2), 0);
    EXPECT_EQ(g->AddInv(TileKeyGreen), 1);
    EXPECT_EQ(P(Inventory + 2), TileKeyGreen);
    EXPECT_EQ(g->UseInv(TileKeyGreen), 1);
    EXPECT_EQ(g->UseInv(TileKeyGreen), 0);   // none left: nothing changes
    EXPECT_EQ(P(Inventory + 0), TileKeyBlue);
    for (int i = 2; i < 8; i++) EXPECT_EQ(g->AddInv(TileKeyRed), 1);
    EXPECT_EQ(g->AddInv(TileKeyBlue), 0);    // a ninth key has no slot
    EXPECT_EQ(P(Inventory + 7), TileKeyRed);
    // Removing the blue key from slot 0 shifts the seven red keys down and frees slot 7.
    EXPECT_EQ(g->UseInv(TileKeyBlue), 1);
    EXPECT_EQ(P(Inventory + 7), 0);
}

// With all eight slots holding keys, the blue key is not taken.
TEST_F(Interactions, ANinthKeyStaysOnTheGround) {
    Level({"b"});
    for (int i = 0; i < 8; i++) g->PlayState[Inventory + i] = TileKeyRed;
    At(0, 0);
    Step();
    EXPECT_EQ(Cell(0, 0), TileKeyBlue);
}

TEST_F(Interactions, AGateOpensOnlyWithAKeyOfItsColour) {
    Level({"S", "1", "#"});
    // Only a blue key is held, so pressing toward the red gate leaves both the gate and the key as
    // they are.
    g->PlayState[Inventory] = TileKeyBlue;
    Hold(CtrlDown);
    Step();
    EXPECT_EQ(Cell(0, 1), TileGateRed);
    EXPECT_EQ(P(Inventory), TileKeyBlue);
    // With a red key in slot 1, the gate opens and uses that key, while the blue key stays in slot
    // 0.
    g->PlayState[Inventory + 1] = TileKeyRed;
    Step();
    EXPECT_NE(Cell(0, 1), TileGateRed);   // a burst, cleared by the play field
    EXPECT_EQ(P(Inventory), TileKeyBlue);
    EXPECT_EQ(P(Inventory + 1), 0);
    EXPECT_EQ(sounds.count(17), 1);
}

// Each case puts a green gate beside, above or below him and holds the control that points at it.
// The key is used up in every case.
TEST_F(Interactions, EachSideOfAGateOpensWhenPressedTowardIt) {
    struct Case {
        int gx, gy, control;
    } cases[] = {{5, 6, CtrlDown}, {5, 4, CtrlUp}, {4, 5, CtrlLeft}, {6, 5, CtrlRight}};
    for (const Case& c : cases) {
        SetUp();
        Level({});
        g->Put(5, 6, LayerTile, TileWall);
        g->Put(c.gx, c.gy, LayerTile, TileGateGreen);
        g->PlayState[Inventory] = TileKeyGreen;
        At(5, 5);
        Hold(c.control);
        Step();
        EXPECT_EQ(P(Inventory), 0) << c.control;
        EXPECT_NE(Cell(c.gx, c.gy), TileGateGreen);
    }
}

// ---- switches, plungers, springs ----

TEST_F(Interactions, StandingOnASwitchPressesItOnce) {
    // The switch's state layer goes to 1 on the first update and stays there over ten more
    // updates, and TogglePhase reads 1 after them.
    Level({"s", "-"});
    At(0, 0);
    Step();
    EXPECT_EQ(Cell(0, 0, LayerState), 1);
    Step(10);
    EXPECT_EQ(Cell(0, 0, LayerState), 1);
    EXPECT_EQ(g->TogglePhase, 1);
}

TEST_F(Interactions, APlungerIsHeldDownWhileStoodOn) {
    // Runs the plain plunger p and the quick one q. After five updates stood on, their states read
    // 240 and 120.
    for (int quick = 0; quick < 2; quick++) {
        SetUp();
        Level({quick ? "q" : "p", "-"});
        At(0, 0);
        Step(5);
        EXPECT_EQ(Cell(0, 0, LayerState), quick ? 120 : 240);
    }
}

TEST_F(Interactions, ASpringFiresAgainOnlyOnceItsTimerHasRunOut) {
    Level({" ", " ", " ", " ", " ", " ", "Y", "#"});
    At(0, 6);
    Step();
    EXPECT_EQ(P(MoveState), MoveSpring);
    // Firing starts the spring move at tick 5 and sets the spring's state layer above 60, which
    // holds off the next firing.
    EXPECT_EQ(P(MoveTick), 5);
    EXPECT_GT(g->isAt(0, 6, LayerState), 60);
    // Back on the spring at once: it does not fire while its timer runs.
    g->PlayState[MoveState] = MoveIdle;
    g->PlayState[PlayerOffsetY] = 0;
    g->PlayState[MoveTick] = 0;
    At(0, 6);
    Step();
    EXPECT_NE(P(MoveState), MoveSpring);
    EXPECT_EQ(sounds.count(12), 1);
}

// A ceiling stops the rise in the cell he rose from: the step aside tests the
// cell beside that one, not the diagonal above, and never walks him into a wall.
TEST_F(Interactions, ASpringStoppedByACeilingStepsAsideOnlyIntoAFreeCell) {
    // Ceiling above the spring, the diagonal above-right free, a wall beside him.
    Level({"  ", "  ", "# ", "Y#", "##"});
    At(0, 3);
    Step();
    // Stopped under the ceiling with a wall to his right, he stays idle at (0,3). A further 100
    // updates leave him there with the level still in play.
    EXPECT_EQ(P(MoveState), MoveIdle);
    EXPECT_EQ(P(PlayerOffsetX), 0);
    Step(100);
    EXPECT_EQ(P(LevelOutcome), OutcomePlaying);
    EXPECT_EQ(P(PlayerX), 0);
    EXPECT_EQ(P(PlayerY), 3);

    // With the side free he steps aside under the ceiling.
    SetUp();
    Level({"  ", "  ", "# ", "Y ", "##"});
    At(0, 3);
    Step();
    // With the same ceiling and (1,3) free, the rise turns into a walk to x 1 on the same row.
    EXPECT_EQ(P(MoveState), MoveWalk);
    EXPECT_GT(P(PlayerOffsetX), 0);
    EXPECT_GT(StepUntil([&] { return P(PlayerX) == 1; }, 20), 0);
    EXPECT_EQ(P(PlayerY), 3);
}

// ---- spheres and the ends of a level ----

TEST_F(Interactions, ASphereIsCollectedWithItsSparks) {
    // Collecting the sphere clears its cell, plays sound 4 and leaves 24 live particles of the
    // no-spin kind among the 256.
    Level({"So", "--"});
    Hold(CtrlRight);
    StepUntil([&] { return P(PlayerX) == 1; });
    Step();
    EXPECT_EQ(Cell(1, 0), TileNothing);
    EXPECT_EQ(sounds.count(4), 1);
    int live = 0;
    for (int i = 0; i < 256; i++) live += g->Particles[i][PartKind] == ParticleNoSpin;
    EXPECT_EQ(live, 24);
}

// Each end case runs two updates from (0,0), and every outcome other than playing also sets the
// move state to finished.
TEST_F(Interactions, TheEndsOfALevel) {
    struct Case {
        const char* name;
        Art art;
        int outcome;
        int sound;
    } cases[] = {
        {"spike", {"^", "-"}, OutcomeKilled, 6},
        {"exit", {"E", "-"}, OutcomeExit, 20},
        {"exit with a sphere left", {"E o", "---"}, OutcomePlaying, -1},
        {"closed door in his cell", {"D", "-"}, OutcomeCrushed, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Level(c.art);
        At(0, 0);
        Step(2);
        EXPECT_EQ(P(LevelOutcome), c.outcome);
        if (c.sound >= 0) {
            EXPECT_EQ(sounds.count(c.sound), 1);
        }
        if (c.outcome != OutcomePlaying) {
            EXPECT_EQ(P(MoveState), MoveFinished);
        }
    }
}

// A level ends once; only the exit may still turn a death of the same
// update into a finish, and a won level stays won.
TEST_F(Interactions, ALevelEndsOnceExceptThatTheExitOverturnsADeath) {
    // Each case sets the outcome already reached and then asks EndLevel for another. EndLevel
    // returns whether it changed the outcome, and only then does it finish the move and play the
    // sound.
    const struct {
        int before, asked, after;
        bool ended;
    } cases[] = {
        {OutcomePlaying, OutcomeKilled, OutcomeKilled, true},
        {OutcomePlaying, OutcomeExit, OutcomeExit, true},
        {OutcomeKilled, OutcomeCrushed, OutcomeKilled, false},
        {OutcomeCrushed, OutcomeExit, OutcomeExit, true},
        {OutcomeKilled, OutcomeExit, OutcomeExit, true},
        {OutcomeExit, OutcomeKilled, OutcomeExit, false},
        {OutcomeExit, OutcomeExit, OutcomeExit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.asked);
        SetUp();
        Level({});
        g->PlayState[LevelOutcome] = static_cast<float>(c.before);
        g->PlayState[MoveState] = MoveWalk;
        EXPECT_EQ(g->EndLevel(c.asked, SoundDeath), c.ended);
        EXPECT_EQ(P(LevelOutcome), c.after);
        EXPECT_EQ(P(MoveState), c.ended ? MoveFinished : MoveWalk);
        EXPECT_EQ(sounds.count(SoundDeath), c.ended ? 1 : 0);
    }
}

// With the walk 0.3 of a cell under way, the door in his start cell does not crush him.
TEST_F(Interactions, APlayerInTheMiddleOfAMoveIsNotCrushed) {
    Level({"D ", "--"});
    At(0, 0);
    g->PlayState[MoveState] = MoveWalk;
    g->PlayState[PlayerOffsetX] = 0.3f;
    Step();
    EXPECT_EQ(P(LevelOutcome), OutcomePlaying);
}

// After the spike death it takes 61 updates to reach the after-level mode. By then frame 42 is
// shown, the result is kept in StageResult and the music is stopped.
TEST_F(Interactions, TheLevelEndIsShownForASecondBeforeTheLevelFlowTakesOver) {
    Level({"^", "-"});
    At(0, 0);
    int n = StepUntil([&] { return g->GameMode == ModeAfterLevel; });
    EXPECT_EQ(n, 61);
    EXPECT_EQ(P(PlayerFrame), 42);
    EXPECT_EQ(g->StageResult, OutcomeKilled);
    EXPECT_EQ(sounds.music(), std::vector<std::string>{"stop"});
}

// The outcome and move state are set as after a death, yet the switch still turns to 1.
TEST_F(Interactions, ADeadPlayerStillPressesASwitch) {
    Level({"s", "-"});
    At(0, 0);
    g->PlayState[LevelOutcome] = OutcomeKilled;
    g->PlayState[MoveState] = MoveFinished;
    Step();
    EXPECT_EQ(Cell(0, 0, LayerState), 1);
}

}  // namespace
