// Tiles that act by themselves in the play field: their timing, their
// displayed frames, their sounds and what they do to their neighbours.
#include <gtest/gtest.h>

#include <vector>

#include "PlayHarness.h"

namespace {

char C(int type) { return PlayHarness::Cell(type); }

// A level with the Start at (0, 23) and the Exit at (38, 23), the given
// rows above, play already active and the camera at rest.
struct Field {
    PlayHarness h;
    explicit Field(std::vector<std::string> rows = {}) {
        rows.resize(kGridHeight);
        rows[23] = "8" + std::string(kGridWidth - 2, '.') + "9";
        h.LoadLevel(rows);
        h.g().PlayState[LevelStartTimer] = 0;
    }
    MyGame& g() { return h.g(); }
    void PutPlayer(int x, int y) {
        g().PlayState[PlayerX] = static_cast<float>(x);
        g().PlayState[PlayerY] = static_cast<float>(y);
    }
    // Updates until the cell's layer reads value, at most limit; -1 when never.
    int UpdatesUntil(int x, int y, int layer, float value, int limit = 2000) {
        for (int n = 1; n <= limit; n++) {
            h.StepField();
            if (h.Layer(x, y, layer) == value) return n;
        }
        return -1;
    }
    // The frame the cell shows this update, as the scan works it out.
    int Shown(int x, int y) {
        g().Pass = FieldPass();
        g().Pass.advance = 1;
        g().Pass.step = 0.1f;
        int count = g().SwitchCount;   // a look must not add to the update's count
        int shown = g().TileBehaviour(x, y, static_cast<int>(h.Layer(x, y, 0)));
        g().SwitchCount = count;
        return shown;
    }
};

TEST(Behaviours, PlungersRunDownFromAPress) {
    struct Case {
        int type;
        float press;
        float delta;
        int updates;
    } table[] = {
        {TilePlungerSlow, 240, 1.0f, 252},
        {TilePlungerQuick, 120, 1.0f, 126},
        {TilePlungerQuick, 120, 1.5f, 63},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.type);
        Field f({std::string("...") + C(c.type)});
        f.h.SetDelta(c.delta);
        f.g().Put(3, 0, LayerState, c.press);
        f.h.ClearSounds();
        EXPECT_EQ(f.UpdatesUntil(3, 0, LayerState, 0), c.updates);
        if (c.delta < 1.45f) {
            EXPECT_GE(f.h.CountSounds(9), 3);   // each quarter; twice where two updates land near a mark
            EXPECT_LE(f.h.CountSounds(9), 6);
        }
        // The doors flipped when it started and flip back once it has stopped.
        EXPECT_EQ(f.h.CountSounds(10), 1);
        f.h.StepField();
        EXPECT_EQ(f.h.CountSounds(10), 2);
        EXPECT_EQ(f.g().TogglePhase, 0);
    }
}

// A tile whose state (layer 6) counts down shows a frame by the time left:
// each case puts the tile with that time and reads the frame one update shows.
struct StateFrameCase {
    int type;
    float time;   // before the update's decrement
    int shown;
};

void ExpectStateFrames(const std::vector<StateFrameCase>& table) {
    for (const StateFrameCase& c : table) {
        SCOPED_TRACE(c.time);
        Field f({std::string(".") + C(c.type)});
        f.g().Put(1, 0, LayerState, c.time);
        EXPECT_EQ(f.Shown(1, 0), c.shown);
    }
}

TEST(Behaviours, APlungerShowsTheQuarterOfItsRun) {
    // Times before the update's decrement of 0.95.
    ExpectStateFrames({
        {TilePlungerSlow, 240, 87}, {TilePlungerSlow, 180.9f, 86}, {TilePlungerSlow, 121, 86},
        {TilePlungerSlow, 120.9f, 85}, {TilePlungerSlow, 60.5f, 84}, {TilePlungerSlow, 1.5f, TilePlungerSlow},
        {TilePlungerQuick, 120, 91}, {TilePlungerQuick, 90.9f, 90}, {TilePlungerQuick, 30.9f, 88},
        {TilePlungerQuick, 0, TilePlungerQuick},
    });
}

TEST(Behaviours, ABlockRestingOnAPlungerHoldsItDown) {
    Field f({std::string(".") + C(TilePlungerQuick), ".2"});
    f.g().Put(1, 0, LayerResting, TilePushable);
    f.g().Put(1, 0, LayerSlideY, -0.4f);   // still sliding in: not yet
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(1, 0, LayerState), 0);
    f.h.StepField(2);
    EXPECT_FLOAT_EQ(f.h.Layer(1, 0, LayerState), 120 - 0.95f);
    f.h.StepField(50);
    EXPECT_FLOAT_EQ(f.h.Layer(1, 0, LayerState), 120 - 0.95f);
}

TEST(Behaviours, SpringsReArmAfterTheirRecoil) {
    struct Case {
        int type;
        float launch;
        int updates;
    } table[] = {{TileSpringHigh, 70, 70}, {TileSpringLow, 40, 40}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.type);
        Field f({std::string(".") + C(c.type)});
        f.g().Put(1, 0, LayerState, c.launch);
        EXPECT_EQ(f.UpdatesUntil(1, 0, LayerState, 0), c.updates);
    }
}

TEST(Behaviours, ASpringShowsItsRecoil) {
    // Times before the update's decrement of 1.
    ExpectStateFrames({
        {TileSpringHigh, 70, 96}, {TileSpringHigh, 46, 97}, {TileSpringHigh, 31, 98},
        {TileSpringHigh, 16, 99}, {TileSpringHigh, 1, 99},  {TileSpringHigh, 0, TileSpringHigh},
        {TileSpringLow, 40, 100}, {TileSpringLow, 16, 101},
    });
}

TEST(Behaviours, SwitchesAddTheirPressesAndTheParityFlipsTheDoors) {
    Field f({std::string(".") + C(TileSwitchOpen) + C(TileSwitchOpen) + C(TileDoorClosed)});
    f.g().Put(1, 0, LayerState, 1);
    f.h.StepField();
    EXPECT_EQ(f.g().TogglePhase, 1);
    EXPECT_EQ(f.h.CountSounds(10), 1);
    EXPECT_EQ(f.g().isSolid(3, 0, 0), 0);
    EXPECT_EQ(f.Shown(3, 0), TileDoorOpen);
    EXPECT_EQ(f.Shown(1, 0), TileSwitchClosed);
    f.g().Put(2, 0, LayerState, 1);
    f.h.StepField();
    EXPECT_EQ(f.g().TogglePhase, 0);
    EXPECT_EQ(f.h.CountSounds(10), 2);
    EXPECT_EQ(f.g().isSolid(3, 0, 0), 1);
}

TEST(Behaviours, LitMinesBurnThroughThreeStagesAndExplode) {
    struct Case {
        int first;
        float delta;
        int updates;
    } table[] = {
        {TileMineLit1, 1.0f, 3 * 46}, {TileMineLit3, 1.0f, 46},
        {TilePushableMineLit1, 1.0f, 3 * 46}, {TileMineLit1, 1.5f, 3 * 23},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.first);
        Field f;
        f.h.SetDelta(c.delta);
        f.g().Put(2, 1, LayerTile, static_cast<float>(c.first));
        f.g().Put(2, 1, LayerCountdown, 45);
        f.h.ClearSounds();
        EXPECT_EQ(f.UpdatesUntil(2, 1, 0, 0), c.updates);
        EXPECT_EQ(f.h.CountSounds(21), (c.first == TileMineLit3) ? 0 : 2);
        EXPECT_EQ(f.h.CountSounds(22), 1);
        EXPECT_EQ(f.h.CountParticles(ParticleGravity), 5);
    }
}

TEST(Behaviours, AnExplosionClearsItsFourNeighboursButSpheresAndTheExit) {
    Field f({"", "..2..", ".422.", "..9..", "", ".....8"});
    f.g().Put(2, 2, LayerTile, TileMineLit3);
    f.g().Put(2, 2, LayerCountdown, 0);
    f.g().Put(3, 2, LayerResting, TilePushable);
    f.g().PlayState[LevelStartTimer] = 1;   // the block must not fall from its emptied cell yet
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(2, 2, 0), 0);
    EXPECT_EQ(f.h.Layer(2, 1, 0), 0);   // the wall above
    EXPECT_EQ(f.h.Layer(3, 2, 0), 0);
    EXPECT_EQ(f.h.Layer(3, 2, LayerResting), TilePushable);   // a resting block stays
    EXPECT_EQ(f.h.Layer(1, 2, 0), TileSphere);
    EXPECT_EQ(f.h.Layer(2, 3, 0), TileExit);
}

TEST(Behaviours, AnExitUnderARestingBlockSurvivesAnExplosion) {
    Field f({"", "..9"});
    f.g().Put(2, 1, LayerResting, TilePushable);
    f.g().Put(1, 1, LayerTile, TileMineLit3);
    f.g().Put(1, 1, LayerCountdown, 0);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(1, 1, 0), 0);
    EXPECT_EQ(f.h.Layer(2, 1, 0), TileExit);
}

TEST(Behaviours, AnExplosionCrushesAPlayerBesideItButNeverUndoesAWin) {
    struct Case {
        int px, py;
        int outcome;
        int result;
    } table[] = {
        {5, 5, OutcomePlaying, OutcomeCrushed}, {6, 5, OutcomePlaying, OutcomeCrushed},
        {5, 4, OutcomePlaying, OutcomeCrushed}, {6, 6, OutcomePlaying, OutcomePlaying},
        {5, 5, OutcomeExit, OutcomeExit},       {5, 5, OutcomeKilled, OutcomeKilled},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " " << c.outcome);
        Field f;
        f.PutPlayer(c.px, c.py);
        f.g().PlayState[LevelOutcome] = static_cast<float>(c.outcome);
        f.g().Put(5, 5, LayerTile, TileMineLit3);
        f.g().Put(5, 5, LayerCountdown, 0);
        f.h.StepField();
        EXPECT_EQ(f.h.State(LevelOutcome), c.result);
        bool crushed = c.outcome == OutcomePlaying && c.result == OutcomeCrushed;
        EXPECT_EQ(f.h.CountSounds(6), crushed ? 1 : 0);
        if (crushed) {
            EXPECT_EQ(f.h.State(MoveState), 6);
        }
    }
}

TEST(Behaviours, MinesBesideAnExplosionFollowInAChain) {
    // (3, 1) is later in the scan than (2, 1): it goes off in the same
    // update's countdown; (1, 1) is earlier: it starts in the next update.
    Field f({"", std::string(".") + C(TileMine) + "." + C(TileMine)});
    f.g().Put(2, 1, LayerTile, TileMineLit3);
    f.g().Put(2, 1, LayerCountdown, 0);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(1, 1, 0), TileMineLit3);
    EXPECT_EQ(f.h.Layer(3, 1, 0), TileMineLit3);
    EXPECT_EQ(f.h.Layer(3, 1, LayerCountdown), 3);
    EXPECT_EQ(f.h.Layer(1, 1, LayerCountdown), 4);
    EXPECT_EQ(f.UpdatesUntil(3, 1, 0, 0), 4);
    EXPECT_EQ(f.h.Layer(1, 1, 0), TileMineLit3);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(1, 1, 0), 0);
}

TEST(Behaviours, AFieldFullOfMinesBurnsAwayInAChain) {
    std::vector<std::string> rows(kGridHeight, std::string(kGridWidth, C(TileMine)));
    PlayHarness h;
    h.SetLevel(0, rows);
    h.Load(0);
    h.g().Put(20, 12, LayerTile, TileMineLit3);
    h.StepField(4000);
    // A lit mine emptied by a neighbour's blast does not go off itself, so
    // the chain leaves islands; it ends, and nothing is still burning.
    int left = 0, lit = 0;
    for (int x = 0; x < kGridWidth; x++)
        for (int y = 0; y < kGridHeight; y++) {
            left += h.Layer(x, y, 0) == TileMine;
            lit += h.Layer(x, y, 0) == TileMineLit3;
        }
    EXPECT_LT(left, kGridWidth * kGridHeight / 2);
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(h.State(LevelOutcome), OutcomeCrushed);
}

TEST(Behaviours, CrumblingFloorsGoAfterEightUpdatesThrowingDust) {
    struct Case {
        int stage;
        float delta;
        int updates;
    } table[] = {{TileCrumbling3, 1.0f, 8}, {TileCrumbling3, 1.5f, 4}, {TileCrumbling1, 1.0f, 24}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.stage);
        Field f({std::string(".") + C(TileCrumblingFloor)});
        f.h.SetDelta(c.delta);
        f.g().Put(1, 0, LayerTile, static_cast<float>(c.stage));
        f.g().Put(1, 0, LayerCountdown, 8);
        EXPECT_EQ(f.UpdatesUntil(1, 0, 0, 0), c.updates);
        EXPECT_EQ(f.h.CountParticles(ParticleGravity), c.updates);
    }
}

TEST(Behaviours, ABurstVanishesInEightSparks) {
    Field f;
    f.g().Put(4, 4, LayerTile, TileBurst);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(4, 4, 0), 0);
    EXPECT_EQ(f.h.LiveParticles(), 8);
}

TEST(Behaviours, BridgesArePresentByTheirPhaseAlongTheRow) {
    struct Case {
        int x, y;
        int tick;
        bool present;
    } table[] = {
        {0, 0, 0, true},    {0, 0, 35, true},   {0, 0, 36, false}, {0, 0, 109, false},
        {0, 0, 110, true},  {0, 0, 145, true},  {0, 1, 22, true},  {0, 1, 23, false},
        {0, 1, 97, true},   {0, 1, 96, false},  {1, 0, 26, true},  {1, 0, 27, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " @" << c.tick);
        Field f({std::string(2, C(TileBridge)), std::string(2, C(TileBridge))});
        f.g().FrameTick = c.tick;
        EXPECT_EQ(f.h.Tile(c.x, c.y), c.present ? TileBridge : TileBridgeGone);
        EXPECT_EQ(f.Shown(c.x, c.y), c.present ? TileBridge : TileBridgeGone);
    }
}

// A Flame Up at (5, 10): its phase is (FrameTick + 95) mod 240.
TEST(Behaviours, AFlameBurnsTwoCellsInItsDirectionDuringItsBurnWindow) {
    struct Case {
        int px, py;
        int deathTick;   // -1: never in a whole cycle
    } table[] = {{5, 9, 158}, {5, 8, 158}, {5, 7, -1}, {4, 9, -1}, {5, 11, -1}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        std::vector<std::string> rows(11);
        rows[10] = std::string(".....") + C(TileFlameUp);
        Field f(rows);
        f.PutPlayer(c.px, c.py);
        int death = -1;
        for (int n = 0; n < 240 && death < 0; n++) {
            f.h.StepField();
            if (f.h.State(LevelOutcome) == OutcomeCrushed) death = f.g().FrameTick;
        }
        EXPECT_EQ(death, c.deathTick);
    }
}

TEST(Behaviours, AFlameBurnsThroughItsWindowAndJetsOnScreen) {
    std::vector<std::string> rows(11);
    rows[10] = std::string(".....") + C(TileFlameUp);
    Field f(rows);
    f.PutPlayer(5, 9);
    f.g().FrameTick = 145 - 1;   // the next update is phase 0
    f.h.StepField();
    EXPECT_EQ(f.h.CountSounds(18), 1);
    EXPECT_EQ(f.h.CountParticles(ParticleFastFade), 3);
    f.h.StepField(7);
    EXPECT_EQ(f.h.CountParticles(ParticleFastFade), 24);
    f.h.StepField(5);
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomePlaying);   // phase 12
    f.h.StepField();
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomeCrushed);   // phase 13
}

TEST(Behaviours, FlamesAndLaunchersWaitForTheIntroAndStopAfterTheEnd) {
    for (int variant = 0; variant < 2; variant++) {
        SCOPED_TRACE(variant);
        Field f({std::string(".") + C(TileDartRight) + "....." + C(TileFlameUp)});
        if (variant == 0) f.g().PlayState[LevelStartTimer] = 1;
        else f.g().PlayState[LevelOutcome] = OutcomeExit;
        f.h.StepField(480);
        EXPECT_EQ(f.h.CountObjects(-1), 0);
        EXPECT_EQ(f.h.CountSounds(18), 0);
        EXPECT_EQ(f.h.LiveParticles(), 0);
    }
}

// A late update's double step can skip a phase value; the launcher and
// the flame's sound must not be skipped with it.
TEST(Behaviours, ADoubleStepStillFiresLaunchersAndSoundsFlames) {
    std::vector<std::string> rows(11);
    rows[5] = std::string("..") + C(TileDartRight);   // fires at FrameTick 106 + 120k
    rows[10] = std::string("......") + C(TileFlameUp);  // sounds at FrameTick 140 + 240k
    Field f(rows);
    f.PutPlayer(8, 10);
    f.h.StepField();        // FrameTick 1: from here on the double steps visit odd ticks only
    f.h.SetDelta(1.5f);
    f.h.ClearSounds();
    int darts = 0;
    for (int n = 0; n < 120; n++) {   // 240 ticks
        int before = f.h.CountObjects(ObjectDartRight);
        f.h.StepField();
        darts += f.h.CountObjects(ObjectDartRight) > before;
    }
    EXPECT_EQ(darts, 2);
    EXPECT_EQ(f.h.CountSounds(18), 1);
}

TEST(Behaviours, DartLaunchersFireEvery120Ticks) {
    Field f({"", "", "", "", "", std::string("..") + C(TileDartRight) + "......2.." + C(TileDartLeft)});
    f.PutPlayer(5, 6);
    std::vector<int> shots;
    for (int n = 0; n < 250; n++) {
        size_t before = f.h.sounds.size();
        f.h.StepField();
        for (size_t i = before; i < f.h.sounds.size(); i++)
            if (f.h.sounds[i].slot == 14) shots.push_back(f.g().FrameTick);
    }
    // Dart Right at (2, 5): phase (t + 14) mod 120; Dart Left at (12, 5): (t + 34) mod 120.
    EXPECT_EQ(shots, (std::vector<int>{86, 106, 206, 226}));
    EXPECT_EQ(f.h.CountSounds(14), 4);
}

TEST(Behaviours, ALauncherSkipsItsShotWhenEveryRecordIsTaken) {
    Field f({"", "", "", "", "", std::string("..") + C(TileDartRight)});
    for (int i = 0; i < kObjectsInPlay; i++) {
        f.g().Objects[i][ObjKind] = ObjectJack;
        f.g().Objects[i][ObjTileX] = 30;
        f.g().Objects[i][ObjTileY] = 22;
    }
    f.g().ObjectSlotCount = kObjectsInPlay;
    f.PutPlayer(3, 6);
    f.h.StepField(120);
    EXPECT_EQ(f.h.CountObjects(ObjectDartRight), 0);
    EXPECT_EQ(f.h.CountSounds(14), 0);
}

TEST(Behaviours, AUsedTeleporterSparklesUntilThePlayerLeavesIt) {
    Field f;
    f.g().Put(7, 7, LayerTile, TileTeleporterUsed);
    f.PutPlayer(7, 7);
    f.h.StepField(100);
    EXPECT_EQ(f.h.Layer(7, 7, 0), TileTeleporterUsed);
    EXPECT_GT(f.h.CountParticles(ParticleDrag), 0);
    f.PutPlayer(8, 7);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(7, 7, 0), TileTeleporter);
}

TEST(Behaviours, ABlockFallsSlidesDownAndLandsWithASound) {
    Field f({std::string("..") + C(TilePushable), "", "", "..1"});
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(2, 0, LayerResting), 0);
    EXPECT_EQ(f.h.Layer(2, 1, LayerResting), TilePushable);
    EXPECT_FLOAT_EQ(f.h.Layer(2, 1, LayerSlideY), -0.8f);   // eased once in its move's update
    f.h.StepField(4);
    EXPECT_EQ(f.h.Layer(2, 1, LayerSlideY), 0);
    f.h.StepField(11);
    EXPECT_EQ(f.h.Layer(2, 2, LayerResting), TilePushable);
    EXPECT_EQ(f.h.Layer(2, 2, LayerSlideY), 0);
    EXPECT_EQ(f.h.CountSounds(19), 1);
}

TEST(Behaviours, ABlockFallsThroughALadderAndWaitsForTheIntro) {
    Field f({std::string("..") + C(TilePushable), "..3"});
    f.g().PlayState[LevelStartTimer] = 5;
    f.h.StepField(3);
    EXPECT_EQ(f.h.Layer(2, 0, LayerResting), TilePushable);
    f.g().PlayState[LevelStartTimer] = 0;
    f.h.StepField(40);
    EXPECT_EQ(f.h.Layer(2, 23, LayerResting), 0);   // the Start row: (2, 23) is empty
    EXPECT_EQ(f.h.Layer(2, 1, LayerResting), 0);
}

TEST(Behaviours, TravellatorsCarryBlocksUntilAWall) {
    Field f({"", std::string("..") + C(TilePushable) + "..2",
             std::string("..") + std::string(4, C(TileTravellatorRight))});
    f.h.StepField(200);
    EXPECT_EQ(f.h.Layer(4, 1, LayerResting), TilePushable);
    EXPECT_EQ(f.h.Layer(4, 1, LayerSlideX), 0);
    for (int x = 0; x < 4; x++) EXPECT_EQ(f.h.Layer(x, 1, LayerResting), 0);
}

TEST(Behaviours, ABlockSlidesSidewaysIn19Updates) {
    Field f({"", std::string("..") + C(TilePushable), std::string("..") + C(TileTravellatorLeft) + "1"});
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(1, 1, LayerResting), TilePushable);
    EXPECT_EQ(f.h.Layer(1, 1, LayerSlideX), 1);   // moved left: eased from the next update
    int n = 0;
    while (f.h.Layer(1, 1, LayerSlideX) != 0 && n < 100) {
        f.h.StepField();
        n++;
    }
    EXPECT_EQ(n, 20);
}

TEST(Behaviours, ABlockLandingOnARestingPushableMineLightsIt) {
    Field f({std::string("..") + C(TilePushable), "", std::string("..") + C(TilePushableMine), "..2"});
    int n = f.UpdatesUntil(2, 2, 0, TilePushableMineLit1, 100);
    EXPECT_GT(n, 0);
    // The lit mine is neither floor nor solid: the block drops into its cell
    // at once, and the fuse has run one update.
    EXPECT_EQ(f.h.Layer(2, 2, LayerResting), TilePushable);
    EXPECT_EQ(f.h.Layer(2, 2, LayerCountdown), 44);
    EXPECT_EQ(f.h.CountSounds(21), 1);
    EXPECT_EQ(f.UpdatesUntil(2, 2, 0, 0, 200), 3 * 46 - 1);
}

TEST(Behaviours, ABlockInASeeSawTipsIt) {
    Field f({std::string("..") + C(TileSeeSawLeft), "..2"});
    f.g().Put(2, 0, LayerResting, TilePushable);
    f.h.StepField();
    EXPECT_EQ(f.h.Layer(2, 0, 0), TileSeeSawActive);
}

TEST(Behaviours, TheEditorViewRunsNoFlamesLaunchersOrBlocks) {
    PlayHarness h;
    h.SetLevel(0, {std::string(".") + C(TileDartRight) + "." + C(TileFlameUp) + C(TilePushable)});
    h.Load(0, true);
    h.g().PlayState[LevelStartTimer] = 0;
    h.StepField(300);
    EXPECT_EQ(h.CountObjects(-1), 0);
    EXPECT_EQ(h.LiveParticles(), 0);
    EXPECT_EQ(h.Layer(4, 0, 0), TilePushable);   // the editor keeps it a tile
}

}  // namespace
