// The level load: decoding a pack level into the play field, the play
// conversions, the automatic variants, enemies made into objects, and the
// levels that cannot be played.
#include <gtest/gtest.h>

#include "PlayHarness.h"

namespace {

TEST(LevelLoad, PlacesThePlayerAtTheStartAndEmptiesIt) {
    PlayHarness h;
    // Rows are indexed by y and characters by x. The start '8' is at (5, 3) and the exit '9' at
    // (0, 5).
    EXPECT_EQ(h.LoadLevel({"", "", "", ".....8", "", "9"}), ModePlay);
    EXPECT_EQ(h.State(PlayerX), 5);
    EXPECT_EQ(h.State(PlayerY), 3);
    // The start cell is cleared on layer 0 once the player stands there.
    EXPECT_EQ(h.Layer(5, 3, 0), 0);
    EXPECT_EQ(h.Layer(0, 5, 0), TileExit);
    // These reset values are set by every play load, whatever the previous level left behind.
    EXPECT_EQ(h.State(Facing), 1);
    EXPECT_EQ(h.State(LevelStartTimer), 60);
    EXPECT_EQ(h.State(PrevPlayerX), -1);
    EXPECT_EQ(h.g().FrameTick, 0);
}

TEST(LevelLoad, TheEditorKeepsTheStartTileAndPutsThePlayerAtTheDefault) {
    PlayHarness h;
    // This level has a start but no exit. Loading it for the editor still yields ModePlay.
    h.SetLevel(0, {"", "", "", ".....8"});
    EXPECT_EQ(h.Load(0, true), ModePlay);
    EXPECT_EQ(h.g().EditState, EditEditing);
    EXPECT_EQ(h.Layer(5, 3, 0), TileStart);
    // In the editor the player goes to (19, 23) however the start tile is placed.
    EXPECT_EQ(h.State(PlayerX), 19);
    EXPECT_EQ(h.State(PlayerY), 23);
}

TEST(LevelLoad, TheLastStartInScanOrderWins) {
    PlayHarness h;
    // Column by column, each from the top: (6, 1) comes after (2, 9) and (6, 0).
    std::vector<std::string> rows(10);
    rows[0] = "......8";
    rows[1] = "......8";
    // The start here is at (2, 9) and the exit at (4, 9).
    rows[9] = "..8.9";
    h.LoadLevel(rows);
    EXPECT_EQ(h.State(PlayerX), 6);
    EXPECT_EQ(h.State(PlayerY), 1);
    // The start tiles that lose are cleared as well as the one that wins.
    EXPECT_EQ(h.Layer(6, 0, 0), 0);
    EXPECT_EQ(h.Layer(2, 9, 0), 0);
}

// In the table, a start alone, an exit alone or an empty level falls back to ModeMenu, and a level
// with both enters play. The editor case shows that an exit without a start is accepted there.
TEST(LevelLoad, ALevelWithoutStartOrExitReturnsToTheMenuUnlessFromTheEditor) {
    struct Case {
        const char* row;
        bool editor;
        int mode;
    } table[] = {
        {"8", false, ModeMenu}, {"9", false, ModeMenu}, {"89", false, ModePlay},
        {"", false, ModeMenu},  {"9", true, ModePlay},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.row);
        PlayHarness h;
        h.SetLevel(0, {c.row});
        EXPECT_EQ(h.Load(0, c.editor), c.mode);
    }
}

TEST(LevelLoad, TestPlayFromTheEditorIsNeverRefused) {
    PlayHarness h;
    // Cell code '4' is neither a start nor an exit, so this level would be refused by a normal
    // load.
    h.SetLevel(0, {"4"});
    h.g().InEditor = 1;
    h.g().SubMode = SubModePlay;
    h.g().CurPackSet = PackSetOwn;
    h.g().CurPack = 0;
    // Calls the loader directly with the own pack set, pack 0 and level 0, so the editor flags set
    // above decide the outcome.
    h.g().GetLev(PackSetOwn, 0, 0);
    EXPECT_EQ(h.g().GameMode, ModePlay);
    EXPECT_EQ(h.State(PlayerX), 19);
    EXPECT_EQ(h.State(PlayerY), 23);
}

TEST(LevelLoad, PushablesMoveToTheRestingLayer) {
    PlayHarness h;
    // Both pushable kinds leave layer 0 for layer 7. Tile(3, 1) still reports the mine, though
    // layer 0 there is empty.
    h.LoadLevel({"89", std::string("..") + PlayHarness::Cell(TilePushable) + PlayHarness::Cell(TilePushableMine)});
    EXPECT_EQ(h.Layer(2, 1, 0), 0);
    EXPECT_EQ(h.Layer(2, 1, 7), TilePushable);
    EXPECT_EQ(h.Layer(3, 1, 7), TilePushableMine);
    EXPECT_EQ(h.Tile(3, 1), TilePushableMine);
}

TEST(LevelLoad, LowCharactersAreRepairedInThePackText) {
    PlayHarness h;
    std::string row = "89/";
    // A byte value beyond printable ASCII. Together with '/' and ' ' it covers characters the pack
    // text does not accept.
    row += static_cast<char>(200);
    row += ' ';
    h.LoadLevel({row});
    for (int x = 2; x <= 4; x++) {
        SCOPED_TRACE(x);
        // Row 0 of level 0 starts at PackText[0], so column x is PackText[x]. The repair rewrites
        // the text itself, not just the field.
        EXPECT_EQ(h.g().PackText[x], '0');
        EXPECT_EQ(h.Layer(x, 0, 0), 0);
    }
}

TEST(LevelLoad, ALevelOutOfRangeLeavesAnEmptyFieldAndTheMode) {
    PlayHarness h;
    h.LoadLevel({"89"});
    h.g().GameMode = 77;
    // Level 4 lies past the last level, 3. The field is cleared and the start timer set, but
    // GameMode stays as it was.
    h.g().GetLev(PackSetOwn, 0, 4);
    EXPECT_EQ(h.g().GameMode, 77);
    EXPECT_EQ(h.Layer(0, 0, 0), 0);
    EXPECT_EQ(h.Layer(1, 0, 0), 0);
    EXPECT_EQ(h.State(LevelStartTimer), 60);
}

}  // namespace

namespace {

// Shorthand for the pack character of a tile type, used to build rows.
char C(int type) { return PlayHarness::Cell(type); }

// A three-cell row around a tile, with what is above and below it.
struct VariantCase {
    const char* name;
    char left, centre, right, above, below;
    int result;
};

TEST(LevelLoad, VariantsFollowTheNeighbours) {
    // '.' stands for an empty neighbour.
    const char W = C(TileWall), F = C(TileFloor), E = '.';
    const VariantCase table[] = {
        {"ladder beside floor", F, C(TileLadder), E, E, E, TileLadderBar},
        {"ladder beside crumbling floor", E, C(TileLadder), C(TileCrumblingFloor), E, E, TileLadderBar},
        {"ladder beside iced bar", C(TileIcedBar), C(TileLadder), E, E, E, TileLadderBar},
        {"ladder beside wall", W, C(TileLadder), E, E, E, TileLadder},
        {"grip with wall left", W, C(TileGrip), E, E, E, TileGripWallLeft},
        {"grip with wall right", E, C(TileGrip), W, E, E, TileGripWallRight},
        {"grip between walls", W, C(TileGrip), W, E, E, TileGrip},
        {"grip with wall left and grip right", W, C(TileGrip), C(TileGrip), E, E, TileGrip},
        {"spike with wall left", W, C(TileSpike), E, E, E, TileSpikeWallLeft},
        {"spike with wall right", E, C(TileSpike), W, E, E, TileSpikeWallRight},
        {"spike with wall above", E, C(TileSpike), E, W, E, TileSpikeCeiling},
        {"spike with wall left and floor below", W, C(TileSpike), E, E, F, TileSpike},
        {"spike with wall above and below", E, C(TileSpike), E, W, W, TileSpike},
        {"spike alone", E, C(TileSpike), E, E, E, TileSpike},
        {"spike with a closed door left", C(TileDoorClosed), C(TileSpike), E, E, E, TileSpikeWallLeft},
        {"spike with a pushable left", C(TilePushable), C(TileSpike), E, E, E, TileSpikeWallLeft},
    };
    for (const VariantCase& c : table) {
        SCOPED_TRACE(c.name);
        PlayHarness h;
        const std::string row = std::string("..") + c.left + c.centre + c.right;
        // Row 0 "89" supplies the start and exit so the load reaches play. Rows 3 and 5 put the
        // above and below neighbours in column 3.
        h.LoadLevel({"89", "", "", std::string("...") + c.above, row, std::string("...") + c.below});
        // Shows the rules: a ladder becomes a bar beside floor, crumbling floor or an iced bar,
        // but not beside wall. A grip or spike touching one solid side takes that side's variant.
        // Two supports, or a grip on the far side, keep the plain tile. A closed door and a
        // pushable count as solid for spikes.
        EXPECT_EQ(h.Layer(3, 4, 0), c.result);
    }
}

TEST(LevelLoad, TheEditorShowsVariantsButKeepsEnemiesAsTiles) {
    PlayHarness h;
    // Cell '2' is wall, so the grip at (1, 0) has wall on its left.
    h.SetLevel(0, {std::string("2") + C(TileGrip), std::string(".") + C(TileWalker)});
    h.Load(0, true);
    EXPECT_EQ(h.Layer(1, 0, 0), TileGripWallLeft);
    EXPECT_EQ(h.Layer(1, 1, 0), TileWalker);
    // Passing -1 counts objects of every kind. The editor load makes none.
    EXPECT_EQ(h.CountObjects(-1), 0);
}

TEST(LevelLoad, EnemiesBecomeObjectsInScanOrder) {
    PlayHarness h;
    // Walker at (3, 0), jack at (3, 1), bat at (1, 2).
    h.LoadLevel({std::string("89.") + C(TileWalker), std::string("...") + C(TileJack), std::string(".") + C(TileBat)});
    EXPECT_EQ(h.Layer(3, 0, 0), 0);
    EXPECT_EQ(h.Layer(3, 1, 0), 0);
    EXPECT_EQ(h.Layer(1, 2, 0), 0);
    // Column 1 comes before column 3; within column 3 row 0 before row 1.
    EXPECT_EQ(h.Object(0)[ObjKind], ObjectBat);
    EXPECT_EQ(h.Object(0)[ObjTileX], 1);
    EXPECT_EQ(h.Object(0)[ObjTileY], 2);
    EXPECT_EQ(h.Object(0)[ObjStateA], 1);
    EXPECT_EQ(h.Object(0)[ObjStateB], 1);
    // The bat's starting frame lies in 0..2.
    EXPECT_GE(h.Object(0)[ObjAnimFrame], 0);
    EXPECT_LT(h.Object(0)[ObjAnimFrame], 3);
    EXPECT_EQ(h.Object(1)[ObjKind], ObjectWalker);
    EXPECT_EQ(h.Object(2)[ObjKind], ObjectJack);
    EXPECT_EQ(h.Object(2)[ObjStateB], 0);
    // The slot count stays at 100 however few enemies the level has.
    EXPECT_EQ(h.g().ObjectSlotCount, 100);
}

// Two loads of the same level give each bat the same starting frame.
TEST(LevelLoad, BatsStartAlikeOnEveryLoadOfALevel) {
    PlayHarness h;
    h.SetLevel(0, {std::string("89") + C(TileBat) + C(TileBat)});
    h.Load(0);
    float a = h.Object(0)[ObjAnimFrame], b = h.Object(1)[ObjAnimFrame];
    h.Load(0);
    EXPECT_EQ(h.Object(0)[ObjAnimFrame], a);
    EXPECT_EQ(h.Object(1)[ObjAnimFrame], b);
}

TEST(LevelLoad, EnemiesBeyondTheHundredRecordsStayTiles) {
    PlayHarness h;
    // Every cell is a walker except the start and exit placed at (0, 0) and (1, 0).
    std::vector<std::string> rows(kGridHeight, std::string(kGridWidth, C(TileWalker)));
    rows[0][0] = '8';
    rows[0][1] = '9';
    EXPECT_EQ(h.LoadLevel(rows), ModePlay);
    EXPECT_EQ(h.CountObjects(ObjectWalker), 100);
    EXPECT_EQ(h.Object(99)[ObjKind], ObjectWalker);
    // The hundredth object is the last one. The entry past it stays empty, which also shows the
    // array holds at least 101 entries.
    EXPECT_EQ(h.g().Objects[100][ObjKind], 0);
    int tiles = 0;
    for (int x = 0; x < kGridWidth; x++)
        for (int y = 0; y < kGridHeight; y++) tiles += h.Layer(x, y, 0) == TileWalker;
    // Of the cells, 2 went to the start and exit and 100 became objects. The remaining walkers
    // stay on layer 0.
    EXPECT_EQ(tiles, kGridWidth * kGridHeight - 2 - 100);
    h.StepField(200);   // and play goes on
}

TEST(LevelLoad, ALoadResetsWhatThePreviousLevelLeft) {
    PlayHarness h;
    h.LoadLevel({"89"});
    h.g().TogglePhase = 1;
    h.g().AllCollected = 1;
    h.g().AllCollectedPrev = 1;
    // Fills Near with a value no load writes, so the test can tell a refill from a leftover.
    for (float& n : h.g().Near) n = 99;
    // With the phase of the last level a closed door would not be solid.
    h.LoadLevel({"89", std::string("2") + C(TileSpike) + C(TileDoorClosed), "", "....8", "....2"});
    EXPECT_EQ(h.g().TogglePhase, 0);
    EXPECT_EQ(h.g().AllCollected, 0);
    EXPECT_EQ(h.g().AllCollectedPrev, 0);
    EXPECT_EQ(h.Layer(1, 1, 0), TileSpike);
    // Near is read at the new start.
    EXPECT_EQ(h.g().Near[5], 0);
    EXPECT_EQ(h.g().Near[4], 0);
    EXPECT_EQ(h.g().Near[2], TileWall);
    EXPECT_EQ(h.State(PlayerX), 4);
    for (float& n : h.g().Near) n = 99;
    h.g().GetLev(PackSetOwn, 0, 7);   // no such level: the empty field's
    EXPECT_EQ(h.g().Near[5], 0);
    EXPECT_EQ(h.g().Near[1], TileWall);   // outside the grid
}

TEST(LevelLoad, AnotherPackIsLoadedButThePackInMemoryIsNotReadAgain) {
    PlayHarness h;
    h.LoadLevel({"89"});
    // PutLev writes into the pack held in memory, not into a saved file.
    h.g().PutLev(5, 5, TileWall);   // an unsaved edit
    h.Load(0);
    // The edit survives reloading level 0, so Load uses the pack already in memory.
    EXPECT_EQ(h.Layer(5, 5, 0), TileWall);
    // Switching to another pack set and pack does read that pack and enters play at the level
    // asked for.
    h.LoadBuiltIn(3, 2);
    EXPECT_EQ(h.g().CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(h.g().CurPack, 3);
    EXPECT_EQ(h.g().CurLevel, 2);
    EXPECT_EQ(h.g().GameMode, ModePlay);
}

}  // namespace
