// The level load: decoding a pack level into the play field, the play
// conversions, the automatic variants, enemies made into objects, and the
// levels that cannot be played.
#include <gtest/gtest.h>

#include "PlayHarness.h"

namespace {

TEST(LevelLoad, PlacesThePlayerAtTheStartAndEmptiesIt) {
    PlayHarness h;
    EXPECT_EQ(h.LoadLevel({"", "", "", ".....8", "", "9"}), ModePlay);
    EXPECT_EQ(h.State(PlayerX), 5);
    EXPECT_EQ(h.State(PlayerY), 3);
    EXPECT_EQ(h.Layer(5, 3, 0), 0);
    EXPECT_EQ(h.Layer(0, 5, 0), TileExit);
    EXPECT_EQ(h.State(Facing), 1);
    EXPECT_EQ(h.State(LevelStartTimer), 60);
    EXPECT_EQ(h.State(PrevPlayerX), -1);
    EXPECT_EQ(h.g().FrameTick, 0);
}

TEST(LevelLoad, TheEditorKeepsTheStartTileAndPutsThePlayerAtTheDefault) {
    PlayHarness h;
    h.SetLevel(0, {"", "", "", ".....8"});
    EXPECT_EQ(h.Load(0, true), ModePlay);
    EXPECT_EQ(h.g().EditState, EditEditing);
    EXPECT_EQ(h.Layer(5, 3, 0), TileStart);
    EXPECT_EQ(h.State(PlayerX), 19);
    EXPECT_EQ(h.State(PlayerY), 23);
}

TEST(LevelLoad, TheLastStartInScanOrderWins) {
    PlayHarness h;
    // Column by column, each from the top: (6, 1) comes after (2, 9) and (6, 0).
    std::vector<std::string> rows(10);
    rows[0] = "......8";
    rows[1] = "......8";
    rows[9] = "..8.9";
    h.LoadLevel(rows);
    EXPECT_EQ(h.State(PlayerX), 6);
    EXPECT_EQ(h.State(PlayerY), 1);
    EXPECT_EQ(h.Layer(6, 0, 0), 0);
    EXPECT_EQ(h.Layer(2, 9, 0), 0);
}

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
    h.SetLevel(0, {"4"});
    h.g().InEditor = 1;
    h.g().SubMode = SubModePlay;
    h.g().CurPackSet = PackSetOwn;
    h.g().CurPack = 0;
    h.g().GetLev(PackSetOwn, 0, 0);
    EXPECT_EQ(h.g().GameMode, ModePlay);
    EXPECT_EQ(h.State(PlayerX), 19);
    EXPECT_EQ(h.State(PlayerY), 23);
}

TEST(LevelLoad, PushablesMoveToTheRestingLayer) {
    PlayHarness h;
    h.LoadLevel({"89", std::string("..") + PlayHarness::Cell(TilePushable) + PlayHarness::Cell(TilePushableMine)});
    EXPECT_EQ(h.Layer(2, 1, 0), 0);
    EXPECT_EQ(h.Layer(2, 1, 7), TilePushable);
    EXPECT_EQ(h.Layer(3, 1, 7), TilePushableMine);
    EXPECT_EQ(h.Tile(3, 1), TilePushableMine);
}

TEST(LevelLoad, LowCharactersAreRepairedInThePackText) {
    PlayHarness h;
    std::string row = "89/";
    row += static_cast<char>(200);
    row += ' ';
    h.LoadLevel({row});
    for (int x = 2; x <= 4; x++) {
        SCOPED_TRACE(x);
        EXPECT_EQ(h.g().PackText[x], '0');
        EXPECT_EQ(h.Layer(x, 0, 0), 0);
    }
}

TEST(LevelLoad, ALevelOutOfRangeLeavesAnEmptyFieldAndTheMode) {
    PlayHarness h;
    h.LoadLevel({"89"});
    h.g().GameMode = 77;
    h.g().GetLev(PackSetOwn, 0, 4);
    EXPECT_EQ(h.g().GameMode, 77);
    EXPECT_EQ(h.Layer(0, 0, 0), 0);
    EXPECT_EQ(h.Layer(1, 0, 0), 0);
    EXPECT_EQ(h.State(LevelStartTimer), 60);
}

}  // namespace
