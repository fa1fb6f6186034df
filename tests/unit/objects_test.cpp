// Moving objects: the paths of walkers, jacks and bats against walls,
// drops and each other, darts, touching the player, and the record limit.
#include <gtest/gtest.h>

#include "PlayHarness.h"

namespace {

char C(int type) { return PlayHarness::Cell(type); }

// A level from rows, the Start and Exit in the bottom corners, the player
// parked at (20, 23) away from everything, play active. A drawn field has
// its images loaded, so its sprites reach the draw queue.
struct Field {
    PlayHarness h;
    explicit Field(std::vector<std::string> rows, bool drawn = false) {
        if (drawn) h.UseDataFolder();
        rows.resize(kGridHeight);
        rows[23] = "8" + std::string(kGridWidth - 2, '.') + "9";
        h.LoadLevel(rows);
        h.g().PlayState[LevelStartTimer] = 0;
        PutPlayer(20, 23);
    }
    MyGame& g() { return h.g(); }
    const float* O(int i) { return h.Object(i); }
    float X(int i) { return O(i)[ObjTileX] + O(i)[ObjOffsetX]; }
    float Y(int i) { return O(i)[ObjTileY] + O(i)[ObjOffsetY]; }
    void PutPlayer(float x, float y) {
        g().PlayState[PlayerX] = x;
        g().PlayState[PlayerY] = y;
    }
};

TEST(Objects, AWalkerWalksACellIn10UpdatesAndTurnsAtAWall) {
    Field f({"", "2..." + std::string(1, C(TileWalker)) + "..2", "22222222"});
    f.g().Objects[0][ObjStateB] = 1;   // walking right
    f.h.StepField(10);
    EXPECT_EQ(f.O(0)[ObjTileX], 5);
    EXPECT_NEAR(f.O(0)[ObjOffsetX], 0, 1e-5);
    f.h.StepField(11);
    // At (6, 1) its step toward the wall is taken back: it turned, and goes
    // left from the next update.
    EXPECT_EQ(f.O(0)[ObjTileX], 6);
    EXPECT_EQ(f.O(0)[ObjOffsetX], 0);
    EXPECT_EQ(f.O(0)[ObjStateB], -1);
    f.h.StepField(50);
    EXPECT_GE(f.X(0), 1 - 1e-5);
    EXPECT_LE(f.X(0), 6 + 1e-5);
    EXPECT_EQ(f.Y(0), 1);
}

TEST(Objects, AWalkerTurnsAtADrop) {
    Field f({"", "...." + std::string(1, C(TileWalker)), "...222"});
    f.g().Objects[0][ObjStateB] = 1;
    for (int n = 0; n < 200; n++) {
        f.h.StepField();
        ASSERT_GE(f.X(0), 3 - 1e-5);
        ASSERT_LE(f.X(0), 5 + 1e-5);
        ASSERT_EQ(f.Y(0), 1);
    }
}

TEST(Objects, AWalkerOnAOneCellLedgeStaysFacingLeft) {
    Field f({"", "...." + std::string(1, C(TileWalker)), "....2"});
    for (int n = 0; n < 30; n++) {
        f.h.StepField();
        EXPECT_EQ(f.O(0)[ObjTileX], 4);
        EXPECT_EQ(f.O(0)[ObjOffsetX], 0);
        if (n > 0) {
            EXPECT_EQ(f.O(0)[ObjStateB], -1);
        }
    }
}

TEST(Objects, AWalkerWhoseFloorGoesFallsAndLands) {
    Field f({"", "...." + std::string(1, C(TileWalker)), "...." + std::string(1, C(TileCrumblingFloor)), "",
             "", "22222222"});
    f.h.StepField();
    f.g().Put(4, 2, LayerTile, TileNothing);
    f.h.StepField();
    EXPECT_EQ(f.O(0)[ObjStateB], 0);
    EXPECT_FLOAT_EQ(f.O(0)[ObjOffsetY], 0.3f);
    f.h.StepField(20);
    EXPECT_EQ(f.O(0)[ObjTileY], 4);
    EXPECT_NE(f.O(0)[ObjStateB], 0);   // a new direction once it stands
}

TEST(Objects, AJackRestsRisesToTheCeilingAndFallsBack) {
    Field f({"", "", "..." + std::string(1, C(TileJack)), "...2"});
    int top = 2;
    for (int n = 0; n < 121; n++) f.h.StepField();
    EXPECT_EQ(f.O(0)[ObjStateB], 0);
    f.h.StepField();
    EXPECT_EQ(f.O(0)[ObjStateB], -1);   // after 121 rest updates it jumps
    for (int n = 0; n < 60; n++) {
        f.h.StepField();
        if (f.O(0)[ObjTileY] < top) top = static_cast<int>(f.O(0)[ObjTileY]);
    }
    EXPECT_EQ(top, 0);   // above row 0 is outside the grid, which is solid
    EXPECT_EQ(f.O(0)[ObjTileY], 2);
    EXPECT_EQ(f.O(0)[ObjStateB], 0);
}

TEST(Objects, AJackUnderASolidCellNeverLeavesItsCell) {
    Field f({"", "...2", "..." + std::string(1, C(TileJack)), "...2"});
    for (int n = 0; n < 400; n++) {
        f.h.StepField();
        ASSERT_EQ(f.O(0)[ObjTileY], 2);
        ASSERT_EQ(f.O(0)[ObjOffsetY], 0);
    }
}

TEST(Objects, AJackFallsThroughAThinFloorWhereAWalkerWalks) {
    Field f({"", "", "..." + std::string(1, C(TileJack)), "...1", "", "", "...2"});
    f.h.StepField(250);
    EXPECT_EQ(f.O(0)[ObjTileY], 5);
}

TEST(Objects, ABatFliesACellEverySixUpdatesAndBouncesOffWalls) {
    Field f({"", "", "", "", "", "", "", "", "", "", "..." + std::string(1, C(TileBat))});
    f.h.StepField();
    EXPECT_FLOAT_EQ(f.O(0)[ObjOffsetX], 0.15f);
    EXPECT_FLOAT_EQ(f.O(0)[ObjOffsetY], 0.15f);
    f.h.StepField(6);
    EXPECT_EQ(f.O(0)[ObjTileX], 4);
    EXPECT_EQ(f.O(0)[ObjTileY], 11);
    for (int n = 0; n < 3000; n++) {
        f.h.StepField();
        ASSERT_GE(f.X(0), 0);
        ASSERT_LE(f.X(0), kGridWidth - 1);
        ASSERT_GE(f.Y(0), 0);
        ASSERT_LT(f.Y(0), kGridHeight - 1 + 1e-4);
    }
}

TEST(Objects, ABatInAOneHighCorridorKeepsItsWayAcross) {
    Field f({"", std::string(kGridWidth, '2'), "..." + std::string(1, C(TileBat)), std::string(kGridWidth, '2')});
    f.h.StepField(6 * 5);
    EXPECT_EQ(f.O(0)[ObjTileY], 2);
    EXPECT_EQ(f.O(0)[ObjStateA], 1);
    EXPECT_GT(f.O(0)[ObjTileX], 3);
}

TEST(Objects, EnemiesPassThroughEachOther) {
    Field f({"", "2..." + std::string(1, C(TileWalker)) + "." + std::string(1, C(TileWalker)) + "...2",
             "2222222222"});
    f.g().Objects[0][ObjStateB] = 1;
    f.g().Objects[1][ObjStateB] = -1;
    f.h.StepField(20);
    EXPECT_EQ(f.O(0)[ObjTileX], 6);
    EXPECT_EQ(f.O(1)[ObjTileX], 4);
}

TEST(Objects, TouchingTwoEnemiesKillsOnce) {
    Field f({"", "...." + std::string(1, C(TileJack)) + C(TileJack), "....22"});
    f.PutPlayer(4.7f, 1);
    f.h.ClearSounds();
    f.h.StepField();
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomeKilled);
    EXPECT_EQ(f.h.State(MoveState), 6);
    EXPECT_EQ(f.h.CountSounds(6), 1);
}

TEST(Objects, TheHitReachIsNarrowerThanACell) {
    struct Case {
        float px, py;
        bool hit;
    } table[] = {{4.35f, 1, true}, {4.45f, 1, false}, {4, 1.35f, true}, {4, 1.45f, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        Field f({"", "...." + std::string(1, C(TileJack)), "....2"});
        f.PutPlayer(c.px, c.py);
        f.h.StepField();
        EXPECT_EQ(f.h.State(LevelOutcome), c.hit ? OutcomeKilled : OutcomePlaying);
    }
}

TEST(Objects, EnemiesStandStillAndHarmlessDuringTheIntro) {
    Field f({"", "...." + std::string(1, C(TileBat))});
    f.g().PlayState[LevelStartTimer] = 5;
    f.PutPlayer(4, 1);
    f.h.StepField(10);
    EXPECT_EQ(f.X(0), 4);
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomePlaying);
    f.g().PlayState[LevelStartTimer] = 0;
    f.h.StepField();
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomeKilled);
}

TEST(Objects, ADartFliesUntilASolidCellAndEndsInSparks) {
    Field f({"", "", "", "", "", "..." + std::string(1, C(TileDartRight)) + "....2"});
    f.PutPlayer(6, 8);
    int i = f.g().SpawnObject(ObjectDartRight, 4, 5, -0.9f);
    ASSERT_EQ(i, 0);
    f.h.StepField();
    EXPECT_NEAR(f.X(0), 3.4f, 1e-5);
    int n = 1;
    while (f.O(0)[ObjKind] != 0 && n < 100) {
        f.h.StepField();
        n++;
    }
    EXPECT_NEAR(n, (8 - 3.1) / 0.3, 1);
    EXPECT_EQ(f.h.CountParticles(ParticleGravity), 4);
    EXPECT_EQ(f.h.CountSounds(15), 1);
}

// The player pushes a block toward the launcher just as the dart is about
// to leave the cell the block moves into: the dart must end in the block, not
// step out behind it into the player.
TEST(Objects, ABlockPushedIntoADartsCellStopsIt) {
    Field f({"", "", "", "", "", "", ".......1"});   // the block rests on (7, 6)
    f.PutPlayer(10, 5);
    f.g().SpawnObject(ObjectDartRight, 7, 5, 0.9f);
    f.g().Put(7, 5, LayerResting, TilePushable);
    f.h.StepField(12);
    EXPECT_EQ(f.O(0)[ObjKind], 0);
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomePlaying);
}

// A launcher with a wall beside it: its dart still flies its first 0.3 of a
// cell, is drawn there, and then ends in the wall with its sparks thrown from
// where it was drawn.
TEST(Objects, ADartLaunchedAtAWallIsDrawnOnceAndEndsWhereItWasDrawn) {
    struct Case {
        std::string row;
        int sprite;    // first frame of the dart's sprite
        float endX;    // tiles: launcher edge 0.9 from the wall's centre, less one step
    };
    const Case cases[] = {
        {"..." + std::string(1, C(TileDartRight)) + "2", ObjectDartRight, 4 - 0.6f},
        {"...2" + std::string(1, C(TileDartLeft)), ObjectDartLeft, 3 + 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Field f({"", "", "", "", "", c.row}, true);
        PlayHarness& h = f.h;
        f.PutPlayer(4, 8);   // near enough to hear the shot, below its path
        for (int n = 0; n < 200 && h.CountSounds(14) == 0; n++) h.StepField();
        ASSERT_EQ(h.CountSounds(14), 1);   // the shot, in the update just stepped
        int sprites = 0;
        for (int i = 0; i < ASys.DrawTo; i++) {
            const double* r = ASys.Draw + i * kDrawRecordDoubles;
            sprites += r[0] == KindImage && r[28] == 0 && r[29] >= c.sprite && r[29] < c.sprite + 4;
        }
        EXPECT_EQ(sprites, 1);
        EXPECT_EQ(h.CountObjects(-1), 0);
        EXPECT_EQ(h.CountSounds(15), 1);
        ASSERT_EQ(h.CountParticles(ParticleGravity), 4);
        for (int i = 0; i < kParticlePool; i++) {
            const float* p = h.Particle(i);
            if (p[PartKind] != ParticleGravity) continue;
            // A spark has moved once since it was thrown; gravity has since
            // added a little to its vertical speed.
            EXPECT_NEAR(p[PartPosX] - p[PartVelX], c.endX * kTileUnits, 1e-3);
            EXPECT_NEAR(p[PartPosY] - p[PartVelY], 5 * kTileUnits, 0.5);
        }
    }
}

TEST(Objects, ADartKillsWithinHalfACellAcross) {
    Field f({});
    f.PutPlayer(10, 5);
    f.g().SpawnObject(ObjectDartLeft, 11, 5, 0.2f);
    f.h.StepField(2);   // at 10.9, then 10.6: beyond the reach
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomePlaying);
    f.h.StepField();    // at 10.3
    EXPECT_EQ(f.h.State(LevelOutcome), OutcomeKilled);
}

TEST(Objects, DartsStillEndAgainstWallsAfterTheLevelEnded) {
    Field f({"", "", "", "", "", "......2"});
    f.g().PlayState[LevelOutcome] = OutcomeExit;
    f.g().SpawnObject(ObjectDartRight, 6, 5, -0.9f);
    f.h.StepField();
    EXPECT_EQ(f.O(0)[ObjKind], 0);
}

TEST(Objects, SpawningStopsAtTheHundredthRecord) {
    Field f({});
    for (int i = 0; i < kObjectsInPlay; i++) EXPECT_EQ(f.g().SpawnObject(ObjectJack, 30, 5, 0), i);
    EXPECT_EQ(f.g().SpawnObject(ObjectJack, 30, 5, 0), -1);
    EXPECT_EQ(f.g().FreeObj(), -1);
    f.g().Objects[42][ObjKind] = 0;
    EXPECT_EQ(f.g().FreeObj(), 42);
    f.g().ObjectSlotCount = 5000;   // a damaged count scans no further than the level's records
    f.h.StepField();
}

}  // namespace
