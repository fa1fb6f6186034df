// What play draws on top of the field and how it frames a level: the
// heads-up display, the exit burst, the intro card with its sounds and music,
// the tutorial hints, and giving up.
#include "PlayFixture.h"

namespace {

using Hud = PlayFixture;

// The x of each image of the tile sheet drawn at the display's row.
std::vector<float> HudSlots(const std::vector<DrawnImage>& images, float y, int frame) {
    std::vector<float> xs;
    // Only images at the given row with the given frame are kept.
    for (const DrawnImage& d : images)
        if (d.y == y && d.frame == frame) xs.push_back(d.x);
    return xs;
}

TEST_F(Hud, LivesFillTheRightmostOfThreeSlots) {
    struct Case {
        int lives;
        std::vector<float> filled;
    } cases[] = {{3, {784, 752, 720}}, {2, {784, 752}}, {0, {}}};
    for (const Case& c : cases) {
        // SetUp runs again for each case, which resets the level and sounds.
        SetUp();
        Level({"S", "-"});
        g->Lives = c.lives;
        ASys.DrawTo = 0;
        g->DrawHud();
        // Three frame-127 slots are drawn whatever the number of lives.
        EXPECT_EQ(HudSlots(Images(11), 16, 127).size(), 3u);
        std::vector<float> filled;
        for (const DrawnImage& d : Images(0)) filled.push_back(d.x);
        EXPECT_EQ(filled, c.filled) << c.lives;
    }
}

TEST_F(Hud, HeldKeysStandInSlotOrderAndCloseUpWhenOneIsUsed) {
    Level({"S", "-"});
    g->Lives = 0;
    g->PlayState[Inventory + 0] = TileKeyRed;
    g->PlayState[Inventory + 1] = TileKeyGreen;
    g->PlayState[Inventory + 2] = TileKeyBlue;
    ASys.DrawTo = 0;
    g->DrawHud();
    // Keys stand at 16, 48 and 80 in inventory order.
    EXPECT_EQ(HudSlots(Images(11), 16, TileKeyRed), std::vector<float>{16});
    EXPECT_EQ(HudSlots(Images(11), 16, TileKeyGreen), std::vector<float>{48});
    EXPECT_EQ(HudSlots(Images(11), 16, TileKeyBlue), std::vector<float>{80});
    g->UseInv(TileKeyGreen);
    ASys.DrawTo = 0;
    g->DrawHud();
    // After green is used, blue closes up into its slot at 48.
    EXPECT_EQ(HudSlots(Images(11), 16, TileKeyBlue), std::vector<float>{48});
}

TEST_F(Hud, TheDisplayMovesToTheEdgeAwayFromThePlayer) {
    Level({});
    g->ScreenH = 600;
    // The camera is left at 0 by the fixture's field; the player's height on
    // screen is his pixel y.
    struct Case {
        float sy;
        float before, after;
    } cases[] = {{100, 0, 1}, {500, 1, 0}, {300, 1, 1}, {300, 0, 0}, {268, 0, 0}, {267, 0, 1}};
    for (const Case& c : cases) {
        g->PlayState[HudAtBottom] = c.before;
        g->PlayState[PlayerPixelY] = c.sy;
        g->ScrollY = 0;
        g->PlaceHud();
        EXPECT_EQ(P(HudAtBottom), c.after) << c.sy;
    }
}

TEST_F(Hud, AtTheBottomTheDisplayRowIsHalfATileAboveTheEdge) {
    Level({"S", "-"});
    g->PlayState[HudAtBottom] = 1;
    g->DrawHud();
    // 584 is 600 less 16, half of a 32-pixel tile.
    EXPECT_EQ(HudSlots(Images(11), 584, 127).size(), 3u);
}

TEST_F(Hud, TheExitBurstsOpenWhenTheLastSphereGoes) {
    Level({"S  E", "----"});
    g->AllCollected = 0;
    g->AllCollectedPrev = 0;
    Step();   // no sphere: the play field finds all collected in this update
    int ring = 0;
    for (int i = 0; i < 256; i++) ring += g->Particles[i][PartKind] == ParticlePlain;
    // The burst is 36 plain particles, with sound 17 once and sound 20 at pitch 2 and volume 0.5.
    EXPECT_EQ(ring, 36);
    EXPECT_EQ(sounds.count(17), 1);
    ASSERT_NE(sounds.last(20), nullptr);
    EXPECT_EQ(sounds.last(20)->pitch, 2);
    EXPECT_FLOAT_EQ(sounds.last(20)->volume, 0.5f);
    Step();
    EXPECT_EQ(sounds.count(17), 1);   // once
}

// ---- the intro card ----

TEST_F(Hud, TheIntroCardRunsSixtyUpdatesWithItsSoundsAndTheLevelsMusic) {
    Level({"S", "-"});
    g->PlayState[LevelStartTimer] = 60;
    g->SelectedPack = 5;
    g->CurLevel = 1;
    std::vector<int> soundAt;
    for (int i = 1; i <= 62; i++) {
        sounds.clear();
        Step();
        // Each sound is logged as update × 100 + sound number, so 4524 is sound 24 at update 45.
        if (sounds.count(23)) soundAt.push_back(i * 100 + 23);
        if (sounds.count(24)) soundAt.push_back(i * 100 + 24);
        if (!sounds.music().empty()) {
            EXPECT_EQ(i, 59);
            // Pack 5, level 1 gives (5 + 1) % 3 = 0, which is B.ogg, started at update 59 only.
            EXPECT_EQ(sounds.music(), std::vector<std::string>{"B.ogg"});
        }
    }
    EXPECT_EQ(soundAt, (std::vector<int>{123, 4524}));
    // The timer counts down to 0 over the 60 updates, and extra updates keep it there.
    EXPECT_EQ(P(LevelStartTimer), 0);
}

TEST_F(Hud, TheMusicTurnsWithThePackAndTheLevel) {
    const char* tunes[3] = {"B.ogg", "A.ogg", "C.ogg"};
    for (int pack : {0, 1, 7, 2100}) {
        for (int level = 0; level < 4; level++) {
            SetUp();
            Level({"S", "-"});
            // A timer of 2 reaches the point where the music starts within the one Step.
            g->PlayState[LevelStartTimer] = 2;
            g->SelectedPack = pack;
            g->CurLevel = level;
            Step();
            // The tune is chosen by (pack + level) % 3. Pack 2100 shows that large pack numbers
            // follow the same rule.
            EXPECT_EQ(sounds.music(), std::vector<std::string>{tunes[(pack + level) % 3]});
        }
    }
}

// ---- tutorial hints ----

TEST_F(Hud, TutorialStepsFollowThePlayerThroughTheFirstLevel) {
    Level({});
    g->CurPackSet = PackSetBuiltIn;
    g->CurPack = 0;
    g->CurLevel = 0;
    struct Case {
        int x, y;
        int step;
    } path[] = {{3, 23, 0}, {15, 23, 1}, {15, 18, 2}, {23, 11, 3}, {30, 14, 4}, {5, 4, 5}, {14, 2, 6}, {1, 1, 6}};
    for (const Case& c : path) {
        At(c.x, c.y);
        // Pixel positions are tile positions × 32.
        g->PlayState[PlayerPixelX] = c.x * 32.0f;
        g->PlayState[PlayerPixelY] = c.y * 32.0f;
        g->TutorialHints();
        EXPECT_EQ(P(TutorialStep), c.step) << c.x << "," << c.y;
    }
}

TEST_F(Hud, HintsShowOnlyOnTheTutorialLevelsOfTheBuiltInPacks) {
    struct Case {
        int set, pack, level;
        bool hint, sides;
    } cases[] = {
        {PackSetBuiltIn, 0, 0, true, true},   {PackSetBuiltIn, 0, 1, false, true},
        {PackSetBuiltIn, 1, 0, true, true},   {PackSetBuiltIn, 1, 1, true, false},
        {PackSetBuiltIn, 1, 3, true, false},  {PackSetBuiltIn, 1, 2, false, false},
        {PackSetBuiltIn, 2, 0, false, false}, {PackSetOwn, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Level({});
        g->CurPackSet = c.set;
        g->CurPack = c.pack;
        g->CurLevel = c.level;
        ASys.DrawTo = 0;
        g->TutorialHints();
        int hints = 0, sides = 0;
        for (const DrawnImage& d : Images(2)) {
            // Frames 24 and 25 are counted as the two side images, and any other frame as a hint.
            if (d.frame == 24 || d.frame == 25) sides++;
            else hints++;
        }
        EXPECT_EQ(hints, c.hint ? 1 : 0) << c.set << " " << c.pack << " " << c.level;
        EXPECT_EQ(sides, c.sides ? 2 : 0) << c.set << " " << c.pack << " " << c.level;
    }
}

TEST_F(Hud, TheSecondLevelOfPackOneMovesOnWhenThePlayerDropsBelowRow21) {
    Level({});
    g->CurPackSet = PackSetBuiltIn;
    g->CurPack = 1;
    g->CurLevel = 1;
    // At rows 20 and 21 the step stays 1, and it moves to 2 only at row 22.
    At(27, 20);
    g->TutorialHints();
    EXPECT_EQ(P(TutorialStep), 1);
    At(27, 21);
    g->TutorialHints();
    EXPECT_EQ(P(TutorialStep), 1);
    At(26, 22);
    g->TutorialHints();
    EXPECT_EQ(P(TutorialStep), 2);
}

// ---- giving up ----

TEST_F(Hud, HoldingGiveUpBeepsFourTimesAndEndsTheLevelAsADeath) {
    Level({"S", "-"});
    Step();   // as the intro card does, an update without the gesture sets the first mark
    Hold(CtrlGiveUp);
    std::vector<int> beeps;
    for (int i = 1; i <= 200 && P(LevelOutcome) == OutcomePlaying; i++) {
        int before = sounds.count(21);
        Step();
        if (sounds.count(21) > before) beeps.push_back(i);
    }
    // A beep comes every 36 updates while held, and the fourth ends the level as a death with
    // sounds 22 and 6 once each.
    EXPECT_EQ(beeps, (std::vector<int>{37, 73, 109, 145}));
    EXPECT_EQ(P(LevelOutcome), OutcomeKilled);
    EXPECT_EQ(P(MoveState), MoveFinished);
    EXPECT_EQ(sounds.count(22), 1);
    EXPECT_EQ(sounds.count(6), 1);
}

TEST_F(Hud, LettingGoResetsTheGiveUpClock) {
    Level({"S", "-"});
    Step();
    Hold(CtrlGiveUp);
    // 120 updates cover the beeps at 37, 73 and 109.
    Step(120);   // three beeps
    EXPECT_EQ(sounds.count(21), 3);
    Release(CtrlGiveUp);
    Step();
    EXPECT_EQ(P(GiveUpClock), 0);
    Hold(CtrlGiveUp);
    // After the reset the full count starts again: 144 updates do not end the level, and the 145th
    // does.
    Step(144);
    EXPECT_EQ(P(LevelOutcome), OutcomePlaying);
    Step();
    EXPECT_EQ(P(LevelOutcome), OutcomeKilled);
}

TEST_F(Hud, BothJumpInputsGiveUpOnlyWhileNoJumpCanStart) {
    Level({"#", "S", "-"});
    // The block above the start leaves no head room, so holding both jump inputs gives up instead
    // of jumping.
    At(0, 1);
    Hold(CtrlJumpLeft);
    Hold(CtrlJumpRight);
    Step();
    EXPECT_GT(P(GiveUpClock), 0);   // no head room: no jump, the clock runs
    Step(10);
    // Held on: the latches stay clear because no jump started.
    EXPECT_GT(P(GiveUpClock), 10);
}

TEST_F(Hud, GivingUpDoesNothingDuringTheCardOrAfterTheEnd) {
    Level({"S", "-"});
    g->PlayState[LevelStartTimer] = 30;
    Hold(CtrlGiveUp);
    Step(20);
    // While the intro card runs, the give-up clock stays at 0.
    EXPECT_EQ(P(GiveUpClock), 0);
    g->PlayState[LevelStartTimer] = 0;
    g->PlayState[LevelOutcome] = OutcomeExit;
    Step(200);
    EXPECT_EQ(P(LevelOutcome), OutcomeExit);
    // After the level has ended, holding give-up neither beeps nor changes the outcome.
    EXPECT_EQ(sounds.count(21), 0);
}

}  // namespace
