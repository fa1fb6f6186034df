// The pack grid: the unlocking rule, the cell faces, the cursor's clamps and
// wraps, the preview, starting a game or the editor, and the upload prompt.
#include <climits>
#include <cstring>

#include "MenuFixture.h"

namespace {

using PackGrid = MenuFixture;

// ---- unlocking and faces ----

struct OpenRuleCase {
    const char* name;
    int col, row;
    int neighbour, done;   // one pack's levels done, -1 for none
    int open;
};

// Packs sit in rows of five, so a pack's number is row * 5 + col: the cell at (2, 1) is pack 7,
// its upper neighbour is pack 2 and its lower one is pack 12. The cases show that only the four
// cells next to it in the grid count, and only with at least two levels done. Pack 4 at the end of
// row 0 is not opened by pack 5, though the two numbers follow each other. Pack 25, in a row below
// the last drawn one, still opens pack 20 above it.
TEST_F(PackGrid, ABuiltInPackOpensWhenAGridNeighbourHasTwoLevelsDone) {
    const OpenRuleCase table[] = {
        {"the first pack is always open", 0, 0, -1, 0, 1},
        {"nothing done", 1, 0, -1, 0, 0},
        {"left neighbour, two done", 1, 0, 0, 2, 1},
        {"left neighbour, one done", 1, 0, 0, 1, 0},
        {"right neighbour", 1, 0, 2, 2, 1},
        {"neighbour above", 2, 1, 2, 3, 1},
        {"neighbour below", 2, 1, 12, 4, 1},
        {"a diagonal does not count", 2, 1, 1, 4, 0},
        {"the pack itself does not count", 2, 1, 7, 4, 0},
        {"column 4 is not opened by the next row's first", 4, 0, 5, 4, 0},
        {"column 0 is not opened by the last row's end", 0, 1, 4, 4, 0},
        {"the last pack, from above", 4, 4, 19, 2, 1},
        {"row 4 from the row below the grid", 0, 4, 25, 2, 1},
    };
    for (const OpenRuleCase& c : table) {
        SCOPED_TRACE(c.name);
        // Scores are cleared for every case, so at most the one neighbour named in the case has
        // any levels done.
        memset(g->ScoreWords, 0, sizeof g->ScoreWords);
        if (c.neighbour >= 0) g->SetScore(c.neighbour, c.done);
        EXPECT_EQ(g->PackIsOpen(PackSetBuiltIn, c.col, c.row), c.open);
    }
}

// Scores play no part for these two sets: even row 7 of the downloaded set, far past the built-in
// grid, is open.
TEST_F(PackGrid, OwnAndDownloadedPacksAreAlwaysOpen) {
    EXPECT_EQ(g->PackIsOpen(PackSetOwn, 3, 2), 1);
    EXPECT_EQ(g->PackIsOpen(PackSetOnline, 4, 7), 1);
}

struct FrameCase {
    int open, done, frame;
};

// The face is 0 only for a locked pack with nothing done. An open pack with nothing done shows 1.
// With n levels done the face is n + 1, topping out at 5 (7 done still gives 5). A locked pack
// with 2 done shows 3, so levels done take over from the lock.
TEST_F(PackGrid, TheCellFaceShowsLockedOpenOrTheLevelsDone) {
    const FrameCase table[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {1, 3, 4}, {1, 4, 5}, {1, 7, 5}, {0, 2, 3}};
    for (const FrameCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.open << " " << c.done);
        g->SetScore(7, c.done);
        EXPECT_EQ(g->GridCellFrame(7, c.open), c.frame);
    }
}

// Built-in packs keep their own number, own packs start at 100 and downloaded packs start at 2100.
TEST_F(PackGrid, GlobalIdsFollowTheSet) {
    EXPECT_EQ(MyGame::GridPackId(PackSetBuiltIn, 24), 24);
    EXPECT_EQ(MyGame::GridPackId(PackSetOwn, 4), 104);
    EXPECT_EQ(MyGame::GridPackId(PackSetOnline, 5), 2105);
}

// An id turns back into the set and number it was made from, at the edges of
// each range too.
TEST_F(PackGrid, GlobalIdsTurnBackIntoSetAndPack) {
    // Ids 0 to 99 are built-in, 100 to 2099 are own packs 0 to 1999, and 2100 on are downloaded
    // packs. A negative id stays in the built-in set with the same negative number, and each pair
    // goes back to the id it came from.
    const struct { int id, set, pack; } cases[] = {
        {0, PackSetBuiltIn, 0},   {24, PackSetBuiltIn, 24}, {99, PackSetBuiltIn, 99},
        {100, PackSetOwn, 0},     {104, PackSetOwn, 4},     {2099, PackSetOwn, 1999},
        {2100, PackSetOnline, 0}, {2105, PackSetOnline, 5}, {-3, PackSetBuiltIn, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both outputs start at -9, so a call that left either one unwritten would fail the
        // checks.
        int set = -9, pack = -9;
        MyGame::PackOfId(c.id, set, pack);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(pack, c.pack);
        EXPECT_EQ(MyGame::GridPackId(set, pack), c.id);
    }
}

// ---- the cursor ----

struct HoldCase {
    const char* name;
    int col, row, count;
    int heldCol, heldRow;
};

// Count is the number of drawn cells, and out-of-range cursors are moved onto one of them. With 12
// packs the last is pack 11 at (1, 2), so (3, 2), which is pack 13, falls back to it. With 3 own
// cells, cell 2 is drawn and stays where it is. The INT_MAX and INT_MIN rows check that the
// damaged values end on a cell too.
TEST_F(PackGrid, TheCursorIsHeldOnADrawnCell) {
    const HoldCase table[] = {
        {"inside stays", 2, 3, 25, 2, 3},
        {"left of the first cell wraps to the row's end", -1, 0, 25, 4, 0},
        {"right of column 4 goes to the next row", 5, 0, 25, 0, 1},
        {"below the last row comes back to the last pack", 2, 5, 25, 4, 4},
        {"above the first row", 2, -1, 25, 2, 0},
        {"left in row 2 goes to row 1's end", -1, 2, 25, 4, 1},
        {"beyond the last of 12 packs", 3, 2, 12, 1, 2},
        {"one own cell", 4, 0, 1, 0, 0},
        {"own new-pack cell is a cell", 2, 0, 3, 2, 0},
        {"a damaged save: far right", 100, 7, 25, 4, 4},
        {"a damaged save: far left", -50, -3, 25, 4, 0},
        {"a damaged save: extremes", INT_MAX, INT_MIN, 25, 0, 1},
        {"a damaged save: extremes, other way", INT_MIN, INT_MAX, 25, 4, 4},
    };
    for (const HoldCase& c : table) {
        SCOPED_TRACE(c.name);
        int col = c.col, row = c.row;
        MyGame::HoldGridCursor(col, row, c.count);
        EXPECT_EQ(col, c.heldCol);
        EXPECT_EQ(row, c.heldRow);
    }
}

struct GridMoveCase {
    const char* name;
    int col, row, key;
    int toCol, toRow;
};

// The cursor for each set is kept in two settings: the column at GridCursorSetting + 2 * set and
// the row one after it. The selected pack follows as row * 5 + col, so moving right from (4, 0)
// lands on (0, 1) and selects pack 5.
TEST_F(PackGrid, TheArrowsMoveTheCursorAndItIsKeptPerSet) {
    const GridMoveCase table[] = {
        {"right", 1, 1, KeyRight, 2, 1},
        {"left on the first cell wraps to the end of the first row", 0, 0, KeyLeft, 4, 0},
        {"right at column 4 goes on to the next row", 4, 0, KeyRight, 0, 1},
        {"down on the bottom row lands on the last pack", 2, 4, KeyDown, 4, 4},
        {"up on the top row stays", 3, 0, KeyUp, 3, 0},
        {"down", 3, 2, KeyDown, 3, 3},
    };
    for (const GridMoveCase& c : table) {
        SCOPED_TRACE(c.name);
        OpenGrid(PackSetBuiltIn, c.col, c.row);
        // Latches are freed first so that the single tap is taken as a new press.
        FreeLatches();
        Tap(c.key);
        EXPECT_EQ(g->GridCol, c.toCol);
        EXPECT_EQ(g->GridRow, c.toRow);
        EXPECT_EQ(g->Settings[GridCursorSetting + 2 * PackSetBuiltIn], c.toCol);
        EXPECT_EQ(g->Settings[GridCursorSetting + 2 * PackSetBuiltIn + 1], c.toRow);
        EXPECT_EQ(g->SelectedPack, c.toRow * 5 + c.toCol);
    }
}

// Column 9 and row 40 are held to the last pack, 24, within a single update. That update also sets
// the preview and the current pack, so no stale pack 1234 is ever loaded.
TEST_F(PackGrid, ACursorFromADamagedSaveSelectsAPackOfTheGridAtOnce) {
    g->Settings[GridCursorSetting + 2 * PackSetBuiltIn] = 9;
    g->Settings[GridCursorSetting + 2 * PackSetBuiltIn + 1] = 40;
    g->SelectedPack = 1234;
    // The stage and set are written directly instead of through OpenGrid, so the damaged cursor
    // reaches the first update unchanged.
    g->MenuStage = 1;
    g->MenuPackSet = PackSetBuiltIn;
    Step();
    EXPECT_EQ(g->SelectedPack, 24);
    EXPECT_EQ(g->PreviewPack, 24);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 24);
}

TEST_F(PackGrid, TheGridEasesTowardTheCursorRow) {
    g->PlayState[GridScrollY] = 0;
    OpenGrid(PackSetBuiltIn, 0, 2);   // target 300 - 192 = 108
    float y = g->PlayState[GridScrollY];
    // Row 2 aims at 108, and the gap shrinks to two thirds of itself on each update. Two updates
    // inside OpenGrid leave 108 - 48 = 60. Forty more steps bring the gap under 0.01.
    EXPECT_NEAR(y, 108 - 108 * (2.0f / 3) * (2.0f / 3), 1e-3);
    Step(40);
    EXPECT_NEAR(g->PlayState[GridScrollY], 108, 1e-2);
}

// ---- the preview ----

TEST_F(PackGrid, ThePreviewLoadsThePackTheCursorMovedTo) {
    OpenGrid(PackSetBuiltIn, 0, 0);
    // Two levels done in pack 0 open pack 1, so moving onto it also loads it as the current pack,
    // at level 0.
    g->SetScore(0, 2);   // opens pack 1
    FreeLatches();
    input.Key(KeyRight, true);
    Step();   // the poll sees the key
    EXPECT_EQ(g->SelectedPack, 1);
    EXPECT_EQ(g->PreviewPack, 1);
    EXPECT_EQ(g->CurPack, 1);
    EXPECT_EQ(g->CurLevel, 0);
}

// Image records of slot `slot` in the queue.
int QueuedImages(int slot) {
    int n = 0;
    for (int i = 0; i < ASys.DrawTo; i++) {
        const double* r = QueuedRecord(i);
        if (r[0] == KindImage && r[28] == slot) n++;
    }
    return n;
}

TEST_F(PackGrid, TheMapShowsTheFloorsWallsAndLaddersOfTheFirstLevel) {
    // The whole pack text is blanked, so the only tiles present are the ones placed below.
    memset(g->PackText, ' ', kPackChars);
    g->CurLevel = 0;
    g->PutLev(0, 0, TileFloor);
    g->PutLev(38, 23, TileWall);
    g->PutLev(5, 7, TileLadder);
    g->PutLev(6, 7, TileSphere);   // not shown
    g->CurLevel = 1;
    g->PutLev(9, 9, TileFloor);    // another level: not shown
    ASys.DrawTo = 0;
    g->DrawPackPreview();
    // Only the floor, the wall and the ladder of level 0 are drawn from slot 11. The sphere and
    // the level 1 floor are not, and after the preview CurLevel is 0 even though it was 1 before.
    EXPECT_EQ(QueuedImages(11), 3);
    EXPECT_EQ(QueuedImages(57), 4);   // the banner
    EXPECT_EQ(g->CurLevel, 0);
}

// ---- starting ----

TEST_F(PackGrid, EnterStartsTheCursorPackWhenItIsOpen) {
    // Two levels done in pack 0 open pack 1, the pack under the cursor.
    g->SetScore(0, 2);
    OpenGrid(PackSetBuiltIn, 1, 0);
    FreeLatches();
    input.Key(KeyEnter, true);
    Step();   // the start of the game runs in the next update
    EXPECT_EQ(g->GameMode, ModeStartGame);
    EXPECT_EQ(g->SubMode, SubModePlay);
    EXPECT_EQ(g->SelectedPack, 1);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 1);
    EXPECT_EQ(g->KeyLatch[10], 1);   // the inputs are locked for the level
}

TEST_F(PackGrid, ALockedPackCanBeSelectedButNotStarted) {
    // Pack 2 is locked: its grid neighbours, packs 1 and 7, have nothing done.
    OpenGrid(PackSetBuiltIn, 2, 0);
    FreeLatches();
    input.Key(KeyEnter, true);
    Step(3);
    EXPECT_EQ(g->GameMode, ModeMenu);
    EXPECT_EQ(g->SelectedPack, 2);
    EXPECT_EQ(g->PreviewPack, 2);
}

// Pack 1 is locked here, because no scores are set. Right and Enter arrive in the same update, and
// the game starts pack 0, the cell the cursor was on.
TEST_F(PackGrid, ADirectionWithConfirmStartsThePackPressedNotTheLockedNeighbour) {
    OpenGrid(PackSetBuiltIn, 0, 0);
    FreeLatches();
    input.Key(KeyRight, true);
    input.Key(KeyEnter, true);
    Step();
    EXPECT_EQ(g->GameMode, ModeStartGame);
    EXPECT_EQ(g->SelectedPack, 0);
    EXPECT_EQ(g->CurPack, 0);
}

TEST_F(PackGrid, AClickMovesTheCursorAndAClickOnItStarts) {
    OpenGrid(PackSetBuiltIn, 0, 0);
    g->SetScore(0, 2);
    Step(20);   // the grid settles on row 0 at y 300
    FreeLatches();
    // The five columns are 96 wide and centred on x 400, at 208, 304, 400, 496 and 592. So 400 -
    // 192 + 96 = 304 is the centre of column 1.
    const float x = 400 - 192 + 96, y = 300;
    Click(x, y);
    EXPECT_EQ(g->GridCol, 1);
    EXPECT_EQ(g->GameMode, ModeMenu);
    // The cursor cell bobs, by less than half a cell. The press counts one
    // update after its poll; the game starts in the update after that.
    input.Cursor(x, y);
    input.Mouse(0, true);
    Step(2);
    EXPECT_EQ(g->GameMode, ModeStartGame);
    EXPECT_EQ(g->SelectedPack, 1);
}

TEST_F(PackGrid, TheOwnGridHasACellForANewPackAndAnEditorButton) {
    // With no own packs written, the only own cell is the new-pack one. The stored cursor (3, 1)
    // is therefore held to (0, 0), which selects PackIdOwn.
    OpenGrid(PackSetOwn, 3, 1);
    EXPECT_EQ(g->GridCol, 0);
    EXPECT_EQ(g->GridRow, 0);
    EXPECT_EQ(g->SelectedPack, PackIdOwn);
    FreeLatches();
    input.Key(KeyShift, true);   // button 4
    Step();
    EXPECT_EQ(g->GameMode, ModeStartGame);
    EXPECT_EQ(g->SubMode, SubModeEdit);
    EXPECT_EQ(g->EditorCursorX, 19);
    EXPECT_EQ(g->EditorCursorY, 12);
}

TEST_F(PackGrid, TheEditorButtonTakesOneClick) {
    OpenGrid(PackSetOwn);
    FreeLatches();
    // The editor button lies at (57.6, 300). Two updates after the press, the editor is open.
    input.Cursor(57.6, 300);
    input.Mouse(0, true);
    Step(2);
    EXPECT_EQ(g->GameMode, ModeStartGame);
    EXPECT_EQ(g->SubMode, SubModeEdit);
}

// ---- the upload prompt ----

// Writes one own pack, finished, never uploaded.
void OneFinishedOwnPack(MyGame& game) {
    memset(game.PackText, ' ', kPackChars);
    game.CurPackSet = PackSetOwn;
    game.CurPack = 0;
    game.CurLevel = 0;
    game.PutLev(1, 1, TileFloor);
    game.AddChecksums();   // also writes the own pack file
    game.SetScore(PackIdOwn, 4);
}

// A load for upload replaces the 'Z' mark at PackText[0]. Holding U for ten more updates loads
// nothing again; only a release and a new press upload a second time.
TEST_F(PackGrid, TheUploadKeyLoadsAndSendsThePackOncePerPress) {
    OneFinishedOwnPack(*g);
    ASSERT_EQ(g->PackCount[PackSetOwn], 1);
    OpenGrid(PackSetOwn, 0, 0);
    ASSERT_EQ(g->SelectedPack, PackIdOwn);
    FreeLatches();
    // A pack loaded for the upload overwrites this mark in the pack text.
    auto mark = [&] { g->PackText[0] = 'Z'; };
    auto reloaded = [&] { return g->PackText[0] != 'Z'; };
    mark();
    input.Key(KeyU, true);
    Step(2);
    EXPECT_TRUE(reloaded());
    mark();
    Step(10);   // still held
    EXPECT_FALSE(reloaded());
    input.Key(KeyU, false);
    Step();
    input.Key(KeyU, true);
    Step(2);
    EXPECT_TRUE(reloaded());
}

struct NoPromptCase {
    const char* name;
    int done;
    char mark;
};

// Three levels done is not finished. A '1' at PackText[4093], saved through SaveMine, marks the
// pack as uploaded. In both cases U leaves the 'Z' mark in place.
TEST_F(PackGrid, AnUploadedOrUnfinishedPackHasNoPrompt) {
    const NoPromptCase table[] = {{"three levels done", 3, ' '}, {"uploaded", 4, '1'}};
    for (const NoPromptCase& c : table) {
        SCOPED_TRACE(c.name);
        OneFinishedOwnPack(*g);
        g->PackText[4093] = c.mark;
        g->SaveMine();
        g->SetScore(PackIdOwn, c.done);
        OpenGrid(PackSetOwn, 0, 0);
        FreeLatches();
        g->PackText[0] = 'Z';
        input.Key(KeyU, true);
        Step(2);
        EXPECT_EQ(g->PackText[0], 'Z');
        input.Key(KeyU, false);
        // The key is let go and the stage cleared, so the next case's OpenGrid begins from the
        // menu's start.
        g->MenuStage = 0;
        Step();
    }
}

}  // namespace
