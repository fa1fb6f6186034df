// Tile types, grid access, the neighbourhood and the tile predicates.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

struct Tiles : ::testing::Test {
    TempDir dir;
    // Each test builds a fresh game in its own temporary directory.
    std::unique_ptr<MyGame> g = NewGame(dir);
};

TEST_F(Tiles, OutsideTheGridReadsAsWall) {
    const int cells[][2] = {{-1, 5}, {39, 0}, {0, 24}, {0, -1}, {1000, 1000}};
    for (const auto& c : cells) EXPECT_EQ(g->isAt(c[0], c[1], 0), TileWall) << c[0] << "," << c[1];
    // The playfield is 39 cells by 24: (38, 23) is the last cell inside, and x of 39 or y of 24
    // already reads as Wall.
    EXPECT_EQ(g->isAt(38, 23, 0), TileNothing);
}

TEST_F(Tiles, PutOutsideTheGridChangesNothing) {
    const int cells[][2] = {{-1, 0}, {39, 0}, {0, 24}, {0, -1}, {49, 49}};
    for (const auto& c : cells) g->Put(c[0], c[1], 0, 7);
    for (float v : g->Map) ASSERT_EQ(v, 0.0f);
    g->Put(3, 4, 5, 240);
    // Map keeps 50 cells a row and 10 layers a cell, so (3, 4) layer 5 is (4*50 + 3)*10 + 5 =
    // 2035. A Put at (49, 49) fits that storage, yet changes nothing because it lies outside the
    // 39 by 24 field.
    EXPECT_EQ(g->Map[(4 * 50 + 3) * 10 + 5], 240.0f);
}

TEST_F(Tiles, RestingObjectReadsAsTheCellType) {
    g->Put(5, 5, 7, TilePushableMine);
    g->Put(5, 5, 8, 0.7f);
    // A nonzero layer 7 (a resting object) is reported for layers 0 and 7 alike, hiding the ladder
    // below it. Values are cut to whole numbers: 0.7 reads 0 and 239.6 reads 239.
    EXPECT_EQ(g->isAt(5, 5, 0), TilePushableMine);
    EXPECT_EQ(g->isAt(5, 5, 7), TilePushableMine);
    EXPECT_EQ(g->isAt(5, 5, 8), 0.0f);
    g->Put(6, 5, 0, TileLadder);
    g->Put(6, 5, 7, TilePushable);
    EXPECT_EQ(g->isAt(6, 5, 0), TilePushable);
    g->Put(7, 5, 5, 239.6f);
    EXPECT_EQ(g->isAt(7, 5, 5), 239.0f);
}

TEST_F(Tiles, BridgePhases) {
    g->Put(0, 0, 0, TileBridge);
    g->Put(0, 1, 0, TileBridge);
    for (int tick = 0; tick < 300; tick++) {
        g->FrameTick = tick;
        int p0 = tick % 110;
        // A bridge cycles every 110 ticks and stands while its phase is 0 to 35.
        EXPECT_EQ(g->isAt(0, 0, 0), p0 <= 35 ? TileBridge : TileBridgeGone) << tick;
        int p1 = (tick + 893) % 110;
        EXPECT_EQ(g->isAt(0, 1, 0), p1 <= 35 ? TileBridge : TileBridgeGone) << tick;
    }
    g->FrameTick = 22;
    // For (0, 1), (22 + 893) % 110 = 35 still stands. At 23 the phase is 36 and the bridge is
    // gone. At 97 it is 990 % 110 = 0 and the bridge stands again.
    EXPECT_EQ(g->isAt(0, 1, 0), TileBridge);
    g->FrameTick = 23;
    EXPECT_EQ(g->isAt(0, 1, 0), TileBridgeGone);
    g->FrameTick = 97;
    EXPECT_EQ(g->isAt(0, 1, 0), TileBridge);
    g->FrameTick = 36;
    EXPECT_EQ(g->isAt(0, 0, 7), 0.0f);   // only layer 0 reports the phase
}

TEST_F(Tiles, PredicateTables) {
    // Every type 0..140 against the listed sets, at both toggle phases.
    auto in = [](int t, std::initializer_list<int> set) {
        for (int v : set)
            if (v == t) return 1;
        return 0;
    };
    for (int phase = 0; phase <= 1; phase++) {
        // The toggle phase picks which door type is floor and solid: 14 at phase 0, 15 at phase 1.
        g->TogglePhase = phase;
        int door = phase == 0 ? 14 : 15;
        for (int t = -5; t < 140; t++) {
            int floor = in(t, {1, 2, 3, 10, 11, 12, 22, 23, 26, 27, 28, 29, 36, 37, 38, 39, 40, 41,
                               48, 49, 50, 92, 93, 94, 102, 103, 104, 125}) || t == door;
            EXPECT_EQ(g->isFloor(t), floor) << t;
            int solid = in(t, {2, 10, 22, 23, 26, 27, 29, 36, 37, 38, 39, 40, 41, 48, 49, 50,
                               102, 103, 104}) || t == door;
            EXPECT_EQ(g->isSolid(t, 0), solid) << t;
            EXPECT_EQ(g->isFloorb(t), in(t, {1, 12, 28})) << t;
            EXPECT_EQ(g->isLadder(t), in(t, {3, 125})) << t;
            EXPECT_EQ(g->isBar(t), in(t, {1, 92, 93, 94, 125})) << t;
            EXPECT_EQ(g->isGrippable(t), in(t, {1, 6, 92, 93, 94, 123, 124, 125})) << t;
            EXPECT_EQ(g->isDeadly(t), in(t, {5, 120, 121, 122})) << t;
        }
    }
    EXPECT_EQ(g->isSolid(30, 0), 0);
    EXPECT_EQ(g->isSolid(30, 1), 0);
    // The second argument is a direction: type 30 is solid only for -1, type 31 only for +1, and
    // neither is floor.
    EXPECT_EQ(g->isSolid(30, -1), 1);
    EXPECT_EQ(g->isSolid(31, 1), 1);
    EXPECT_EQ(g->isSolid(31, -1), 0);
    EXPECT_EQ(g->isFloor(30), 0);
    EXPECT_EQ(g->isFloor(31), 0);
}

TEST_F(Tiles, CellPredicatesReadTheGrid) {
    g->Put(2, 2, 0, TileDoorClosed);
    g->TogglePhase = 0;
    EXPECT_EQ(g->isFloor(2, 2), 1);
    EXPECT_EQ(g->isSolid(2, 2, 0), 1);
    g->TogglePhase = 1;
    EXPECT_EQ(g->isFloor(2, 2), 0);
    EXPECT_EQ(g->isSolid(2, 2, 0), 0);
    EXPECT_EQ(g->isSolid(-1, 0, 0), 1);   // outside is Wall
    // A cell outside reads as Wall, which counts as floor as well as solid.
    EXPECT_EQ(g->isFloor(0, 24), 1);
    g->Put(4, 4, 0, TileLadder);
    EXPECT_EQ(g->isLadder(4, 4), 1);
    g->Put(4, 5, 0, TileCrumblingFloor);
    EXPECT_EQ(g->isFloorb(4, 5), 1);
    EXPECT_EQ(g->isGrippable(4, 5), 0);
}

TEST_F(Tiles, GetMatrixFollowsTheKeypad) {
    // Give each neighbour of (10, 10) a type equal to its keypad number.
    const int at[10][2] = {{0, 0}, {9, 11}, {10, 11}, {11, 11}, {9, 10}, {10, 10},
                           {11, 10}, {9, 9}, {10, 9}, {11, 9}};
    for (int k = 1; k <= 9; k++) g->Put(at[k][0], at[k][1], 0, static_cast<float>(k));
    g->Near[0] = 77;
    // Neighbours follow the keypad: 7, 8 and 9 lie on the row above, 1, 2 and 3 on the row below,
    // and 5 is the cell itself. Near[0] is left as it was.
    g->GetMatrix(10, 10);
    for (int k = 1; k <= 9; k++) EXPECT_EQ(g->Near[k], k) << k;
    EXPECT_EQ(g->Near[0], 77);
    g->GetMatrix(0, 0);
    // At (0, 0) the left column, 7, 4 and 1, lies outside and reads as Wall.
    EXPECT_EQ(g->Near[7], TileWall);
    EXPECT_EQ(g->Near[4], TileWall);
    EXPECT_EQ(g->Near[1], TileWall);
}

TEST_F(Tiles, ObjNameNamesPlaceableTypes) {
    const struct { int type; const char* name; } cases[] = {
        {0, "Nothing"}, {1, "Floor"}, {7, "Pop Up Block"}, {14, "Door (Closed)"},
        {30, "SeeSaw <"}, {31, "SeeSaw >"}, {32, "Teleporter"}, {36, "Flame Left"},
        {41, "Dart Right"}, {44, "Walker"}, {48, "Gate Red"}, {53, "Key Blue"}};
    for (const auto& c : cases) {
        g->EditorObject = c.type;
        EXPECT_EQ(g->ObjName(), c.name);
        EXPECT_EQ(g->EditorObject, c.type);
    }
    for (int t : {33, 34, 35, 45, 46, 47, 54, 61, -1, 200}) {
        g->EditorObject = t;
        // A type with no name is reset to 0 in EditorObject and shown as "Nothing".
        EXPECT_EQ(g->ObjName(), "Nothing") << t;
        EXPECT_EQ(g->EditorObject, 0) << t;
    }
}

TEST_F(Tiles, FlushGameClearsThePlayState) {
    g->Paused = 1;
    g->EndBannerActive = 1;
    g->Map[100] = 3;
    g->PlayState[PlayerX] = 4;
    g->Objects[5][1] = 2;
    g->Particles[3][2] = 1;
    g->Stars[2][2] = 9;
    g->ScrollX = 5;
    g->ScrollTargetY = 7;
    g->Near[3] = 4;
    // FlushGame clears the pause and banner flags, the map, the play state, objects, particles and
    // the scroll.
    g->FlushGame();
    EXPECT_EQ(g->Paused, 0);
    EXPECT_EQ(g->EndBannerActive, 0);
    EXPECT_EQ(g->Map[100], 0);
    EXPECT_EQ(g->PlayState[PlayerX], 0);
    EXPECT_EQ(g->Objects[5][1], 0);
    EXPECT_EQ(g->Particles[3][2], 0);
    EXPECT_EQ(g->ScrollX, 0);
    EXPECT_EQ(g->ScrollTargetY, 0);
    EXPECT_EQ(g->Near[3], 4);   // the cache is not part of the play state
}

TEST_F(Tiles, PlrVolByDistance) {
    g->PlayState[PlayerX] = 10;
    g->PlayState[PlayerY] = 10;
    EXPECT_FLOAT_EQ(g->PlrVol(10, 10), 1.0f);
    EXPECT_FLOAT_EQ(g->PlrVol(11, 10), 0.995f);
    // The expected values fit 1 minus 0.005 times the squared distance, floored at 0. One cell
    // away gives 0.995, and (20, 20) is 200 away squared, which gives exactly 0.
    EXPECT_EQ(g->PlrVol(20, 20), 0.0f);
    EXPECT_EQ(g->PlrVol(25, 10), 0.0f);
    EXPECT_EQ(g->PlrVol(-5, 10), 0.0f);
}

TEST_F(Tiles, ScrollEasesAndSnaps) {
    g->ScrollTargetX = 100;
    g->Scroll(4);
    // Each call closes a quarter of the gap: 0 + 100/4 = 25, then 25 + 75/4 = 43.75. From 99.5 the
    // step is small enough that ScrollX snaps onto the target.
    EXPECT_FLOAT_EQ(g->ScrollX, 25);
    g->Scroll(4);
    EXPECT_FLOAT_EQ(g->ScrollX, 43.75f);
    g->ScrollX = 99.5f;
    g->Scroll(4);
    EXPECT_EQ(g->ScrollX, 100);
    g->ScrollTargetY = -50;
    g->Scroll(0);   // no division by zero: the camera jumps
    EXPECT_EQ(g->ScrollY, -50);
}

TEST_F(Tiles, IsAtLevReadsTheStoredLevel) {
    memset(g->PackText, '0', kPackChars);
    g->CurLevel = 2;
    // A stored level is 1,024 characters with rows of 40, so cell (7, 5) of level 2 is at 2*1024 +
    // 5*40 + 7 = 2255.
    g->PackText[2 * 1024 + 5 * 40 + 7] = 'A';   // type 10
    g->PackText[2 * 1024 + 5 * 40 + 8] = ' ';   // empty
    g->PackText[2 * 1024 + 5 * 40 + 9] = '_';   // below 0: empty
    EXPECT_EQ(g->isAtLev(7, 5), 10);
    EXPECT_EQ(g->isAtLev(8, 5), 0);
    EXPECT_EQ(g->isAtLev(9, 5), 0);
    EXPECT_EQ(g->isAtLev(-1, 5), TileWall);
    EXPECT_EQ(g->isAtLev(7, 24), TileWall);
    g->CurLevel = 4;   // a finished pack has no level to read
    EXPECT_EQ(g->isAtLev(7, 5), 0);
}

}  // namespace
