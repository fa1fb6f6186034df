// The level editor, stepped headless: the cursor and the palette with the
// controls, the name pop-up, painting and erasing, the top buttons, test
// play, leaving without saving and the random layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "PlayHarness.h"

namespace {

// Runs the editor without a window through PlayHarness; keys holds the 16 control values that each
// Step copies into ASys.Keyv.
class Editor : public ::testing::Test {
protected:
    PlayHarness h;
    MyGame& g = h.g();
    float keys[16] = {};

    // Every pack level is emptied and level 0 is loaded. The game is put in editing mode with 14
    // themes, the cursor at (19, 12) and no unsaved changes.
    void SetUp() override {
        h.SetLevel(0, {});
        for (int level = 1; level < kPackLevels; level++) h.SetLevel(level, {});
        h.Load(0, true);
        g.GameMode = ModePlay;
        g.SubMode = SubModeEdit;
        g.EditState = EditEditing;
        g.EditorEntry = EditorEntryEditor;
        g.ThemeCount = 14;
        g.EditorCursorX = 19;
        g.EditorCursorY = 12;
        g.LevelEdited = 0;
        Away();
    }
    // Parks the pointer far off the canvas, so that no button sees it.
    void Away() { PointAt(g, -500, -500, false); }
    // Each update copies the held keys, empties the draw queue and resets drawing before calling
    // Editor, so long runs of steps never fill the queue.
    void Step(int n = 1) {
        for (int i = 0; i < n; i++) {
            for (int k = 0; k < 16; k++) ASys.Keyv[k] = keys[k];
            ASys.DrawTo = 0;
            g.ResetDraw();
            g.Editor();
        }
    }
    // A click: one update with the pointer down, one with it up.
    void Click(float x, float y) {
        PointAt(g, x, y, true);
        Step();
        PointAt(g, x, y, false);
        Step();
        Away();
    }
    // Reads the tile stored at a cell of the current level.
    int Stored(int x, int y) { return g.isAtLev(x, y); }
};

TEST_F(Editor, HeldDirectionMovesTheCursorEveryFiveUpdatesAndStopsAtTheEdge) {
    // A held direction moves the cursor in its first update and then once every five updates: x is
    // 20 after one update, still 20 after four more, and 21 in the sixth.
    keys[CtrlRight] = 1;
    Step();
    EXPECT_EQ(g.EditorCursorX, 20);
    Step(4);
    EXPECT_EQ(g.EditorCursorX, 20);
    Step();
    EXPECT_EQ(g.EditorCursorX, 21);
    keys[CtrlRight] = 0;
    // Releasing for one update makes the next held direction move at once again.
    Step();
    // Each direction held long enough to cross the grid stops at its edge.
    const struct {
        int control, updates;
        int* cursor;
        int edge;
    } edges[] = {{CtrlRight, 200, &g.EditorCursorX, 38},
                 {CtrlUp, 200, &g.EditorCursorY, 0},
                 {CtrlLeft, 400, &g.EditorCursorX, 0},
                 {CtrlDown, 400, &g.EditorCursorY, 23}};
    // The cursor runs from 0 to 38 across and from 0 to 23 down. Two hundred updates give 40 steps
    // and 400 give 80, enough to reach each edge from wherever the last direction left it.
    for (const auto& e : edges) {
        keys[e.control] = 1;
        Step(e.updates);
        EXPECT_EQ(*e.cursor, e.edge) << "control " << e.control;
        keys[e.control] = 0;
        Step();
    }
}

TEST_F(Editor, CursorAndPaletteFromOutsideAreBroughtIntoRange) {
    // Out-of-range values are clamped in one update: x 5000 becomes 38, y -70 becomes 0, object -4
    // becomes 0, and the page falls within 0 to 4.
    g.EditorCursorX = 5000;
    g.EditorCursorY = -70;
    g.EditorPage = 99;
    g.EditorObject = -4;
    Step();
    EXPECT_EQ(g.EditorCursorX, 38);
    EXPECT_EQ(g.EditorCursorY, 0);
    EXPECT_GE(g.EditorPage, 0);
    EXPECT_LE(g.EditorPage, 4);
    EXPECT_EQ(g.EditorObject, 0);
}

// Gives the palette entry before the update, the direction held together with shoulder key 14, and
// the entry and page expected after it.
struct PaletteCase {
    int from, control, to, page;
};

TEST_F(Editor, ShoulderAndDirectionStepThePaletteAndWrap) {
    // Left and right step the entry by 1 and up and down by 12, wrapping over 60 entries, with the
    // page being the entry divided by 12. For example, 59 right gives 0 (page 0), 3 up gives 51
    // (page 4), and 10 down gives 22 (page 1).
    const PaletteCase cases[] = {
        {59, CtrlRight, 0, 0}, {3, CtrlUp, 51, 4}, {0, CtrlLeft, 59, 4},
        {10, CtrlDown, 22, 1}, {22, CtrlRight, 23, 1}};
    for (const PaletteCase& c : cases) {
        g.EditorObject = c.from;
        // The latch is cleared so that the change is not held back; afterwards it is 60 and the
        // name timer is 120.
        g.KeyLatch[1] = 0;
        for (float& k : keys) k = 0;
        keys[14] = 1;
        keys[c.control] = 1;
        Step();
        EXPECT_EQ(g.EditorObject, c.to) << c.from;
        EXPECT_EQ(g.EditorPage, c.page) << c.from;
        EXPECT_EQ(g.EditorNameTimer, 120) << c.from;
        EXPECT_EQ(g.KeyLatch[1], 60) << c.from;
        EXPECT_EQ(g.EditorCursorX, 19) << "the cursor stays";
    }
}

TEST_F(Editor, ThePageButtonCyclesFivePages) {
    const int expected[] = {1, 2, 3, 4, 0};
    for (int p : expected) {
        // The page button sits at the bottom left, and five clicks step the page 1, 2, 3, 4 and
        // back to 0.
        Click(16, g.ScreenH - 16);
        EXPECT_EQ(g.EditorPage, p);
    }
}

TEST_F(Editor, ChoosingAnEntrySlidesItsNameInAndKeepsTheTopButtonsInert) {
    g.EditorPage = 0;
    // Entry i of the page has its button at x = 64 + 32i on the bottom row, so this presses entry
    // 3.
    PointAt(g, 64 + 32 * 3, g.ScreenH - 16, true);
    // The update that chooses also shows the name, one step in.
    const int ys[] = {4, 8, 12, 16, 16};
    for (int y : ys) {
        Step();
        PointAt(g, 64 + 32 * 3, g.ScreenH - 16, false);
        // The name's slide is min(16, (120 - timer) * 4). The choosing update leaves the timer at
        // 119, which gives 4; each update adds 4 until the slide holds at 16.
        EXPECT_EQ((120 - g.EditorNameTimer) * 4 > 16 ? 16 : (120 - g.EditorNameTimer) * 4, y);
    }
    EXPECT_EQ(g.EditorObject, 3);
    // The level button does not react while the name shows.
    const int before = g.CurLevel;
    // The top-right level button ignores a click while the name timer runs; once the timer reaches
    // 0, a click moves CurLevel on, modulo 4.
    Click(g.ScreenW - 50, 16);
    EXPECT_EQ(g.CurLevel, before);
    Away();
    while (g.EditorNameTimer > 0) Step();
    Click(g.ScreenW - 50, 16);
    EXPECT_EQ(g.CurLevel, (before + 1) % 4);
}

// Button 1 alone places at the cursor on every update while the directions
// go on moving it; with a shoulder held too it picks, and the directions do
// nothing.
TEST_F(Editor, HoldingButtonOneWhileMovingPaintsALineAndButtonTwoErases) {
    g.EditorObject = TileFloor;
    // Holding CtrlGrab alone places the chosen entry at the cursor on every update.
    keys[CtrlGrab] = 1;
    Step();
    keys[CtrlRight] = 1;
    // The grab-only update painted x 19. The cursor then moves in update 1 to 20, in update 6 to
    // 21 and in update 11 to 22, and each cell it stood on is painted.
    Step(15);   // the cursor steps at once, then every 5 updates
    EXPECT_EQ(g.EditorCursorX, 22);
    for (int x = 19; x <= 22; x++) EXPECT_EQ(Stored(x, 12), TileFloor) << x;
    EXPECT_EQ(Stored(23, 12), 0);
    EXPECT_EQ(g.LevelEdited, 1);
    for (float& k : keys) k = 0;
    Step();
    // Key 11 erases only the cell under the cursor, which is 22.
    keys[11] = 1;
    Step();
    EXPECT_EQ(Stored(22, 12), 0);
    EXPECT_EQ(Stored(21, 12), TileFloor);
}

TEST_F(Editor, AShoulderWithButtonOneMakesTheDirectionsInert) {
    // With shoulder 14 and grab held, 12 updates of right leave both the cursor and the chosen
    // entry unchanged.
    keys[14] = 1;
    keys[CtrlGrab] = 1;
    keys[CtrlRight] = 1;
    const int object = g.EditorObject;
    Step(12);
    EXPECT_EQ(g.EditorCursorX, 19);
    EXPECT_EQ(g.EditorObject, object);
}

TEST_F(Editor, ASecondStartMovesTheFirst) {
    g.EditorObject = TileStart;
    keys[CtrlGrab] = 1;
    Step();
    keys[CtrlGrab] = 0;
    keys[CtrlRight] = 1;
    // Six updates move the cursor twice, at once and in the sixth update, to x 21; placing a start
    // there clears the one at 19.
    Step(6);
    keys[CtrlRight] = 0;
    keys[CtrlGrab] = 1;
    Step();
    EXPECT_EQ(Stored(19, 12), 0);
    EXPECT_EQ(Stored(21, 12), TileStart);
}

TEST_F(Editor, TheSaveButtonActsOnlyOnUnsavedChanges) {
    // The save button at (50, 16) writes the own pack file only when LevelEdited shows unsaved
    // changes, and it clears the flag after writing.
    Click(50, 16);
    EXPECT_FALSE(FileExists(h.home.file("Torvane2018_MyLevels.lev")));
    g.PutLev(3, 3, TileWall);
    Click(50, 16);
    EXPECT_TRUE(FileExists(h.home.file("Torvane2018_MyLevels.lev")));
    EXPECT_EQ(g.LevelEdited, 0);
}

TEST_F(Editor, ASaveThatCannotWriteStaysUnsaved) {
    g.LevelEdited = 0;
    // The home folder is pointed at a path that does not exist, so the write fails and LevelEdited
    // is set even though it was 0.
    snprintf(g.home, sizeof g.home, "%s", "/nonexistent/folder/for/the/editor");
    g.SaveMine();
    EXPECT_EQ(g.LevelEdited, 1);
}

// A disk that refuses the pack: the button stays lit, and each click tries
// once, however long the button is held.
TEST_F(Editor, EachClickOnTheSaveButtonTriesOneSave) {
    snprintf(g.home, sizeof g.home, "%s", "/nonexistent/folder/for/the/editor");
    g.PutLev(3, 3, TileWall);
    LogCapture log;
    // Counts the "Own pack not saved" log lines, one for each failed attempt.
    auto tries = [&log] {
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find("Own pack not saved") != std::string::npos;
        return n;
    };
    PointAt(g, 50, 16, true);
    // Ten updates with the pointer held down make a single attempt; only a release followed by a
    // new click tries again.
    Step(10);
    EXPECT_EQ(tries(), 1);
    EXPECT_EQ(g.LevelEdited, 1);
    PointAt(g, 50, 16, false);
    Step();
    Click(50, 16);
    EXPECT_EQ(tries(), 2);
}

TEST_F(Editor, TestPlayWritesThePackAndStartsPlay) {
    g.PutLev(4, 4, TileStart);
    // Test play acts in the pointer-down update itself: it writes the pack, switches SubMode to
    // play and EditState to test play, and clears LevelEdited.
    PointAt(g, 16, 16, true);
    Step();
    EXPECT_TRUE(FileExists(h.home.file("Torvane2018_MyLevels.lev")));
    EXPECT_EQ(g.SubMode, SubModePlay);
    EXPECT_EQ(g.EditState, EditTestPlay);
    EXPECT_EQ(g.GameMode, ModePlay);
    EXPECT_EQ(g.LevelEdited, 0);
}

TEST_F(Editor, TheLevelButtonCyclesAndTheThemeButtonStoresTheNextTheme) {
    const int levels[] = {1, 2, 3, 0};
    for (int l : levels) {
        Click(g.ScreenW - 50, 16);
        EXPECT_EQ(g.CurLevel, l);
    }
    // Fifteen clicks are more than the 14 themes, so the wrap is seen. Level data 29 holds the
    // theme and advances modulo ThemeCount.
    for (int i = 0; i < 15; i++) {
        const int before = g.GetLevData(29);
        Click(g.ScreenW - 16, 16);
        EXPECT_EQ(g.GetLevData(29), (before + 1) % 14);
    }
}

TEST_F(Editor, LeavingWithoutSavingReadsThePackAgain) {
    g.PutLev(5, 5, TileWall);
    g.SaveMine();
    g.PutLev(6, 6, TileWall);
    // The leave button at the bottom right returns to the menu. The pack is read again from disk,
    // so the saved wall at (5, 5) stays and the unsaved one at (6, 6) is gone.
    Click(g.ScreenW - 48, g.ScreenH - 16);
    EXPECT_EQ(g.GameMode, ModeMenu);
    g.GetLev(PackSetOwn, 0, 0);
    EXPECT_EQ(Stored(5, 5), TileWall);
    EXPECT_EQ(Stored(6, 6), 0);
}

TEST_F(Editor, QuittingToTheMenuDropsUnsavedEdits) {
    g.PutLev(6, 6, TileWall);
    // Going to the menu through ModeLeaveToMenu and LoadMenu drops unsaved edits in the same way.
    g.GameMode = ModeLeaveToMenu;
    g.LoadMenu();
    g.GetLev(PackSetOwn, 0, 0);
    EXPECT_EQ(Stored(6, 6), 0);
}

// The layout of one clock value, as the stored level.
static std::vector<int> LayoutAt(int64_t clockMs) {
    // The harness clock is given clockMs. The cells come back row by row, with cell (x, y) at
    // index y * kGridWidth + x.
    PlayHarness h(clockMs);
    MyGame& g = h.g();
    h.SetLevel(0, {"8...9"});
    h.Load(0, true);
    g.EditState = EditEditing;
    g.RandomLayout();
    std::vector<int> cells;
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++) cells.push_back(g.isAtLev(x, y));
    return cells;
}

TEST_F(Editor, RandomLayoutStaysInBoundsHasNoStartOrExitAndRepeatsForTheSameClock) {
    // Each clock is laid out twice and must give the same layout. Every tile must be empty, floor,
    // wall or ladder, placed tiles must lie within x 6 to 32 and y 4 to 19, and at least one tile
    // must be placed.
    const int64_t clocks[] = {5000000, 5000017, 123456789};
    for (int64_t c : clocks) {
        std::vector<int> a = LayoutAt(c);
        EXPECT_EQ(a, LayoutAt(c)) << c;
        int laid = 0;
        for (int y = 0; y < kGridHeight; y++)
            for (int x = 0; x < kGridWidth; x++) {
                const int t = a[y * kGridWidth + x];
                EXPECT_TRUE(t == 0 || t == TileFloor || t == TileWall || t == TileLadder) << t;
                if (t == 0) continue;
                laid++;
                EXPECT_GE(x, 6);
                EXPECT_LE(x, 32);
                EXPECT_GE(y, 4);
                EXPECT_LE(y, 19);
            }
        EXPECT_GT(laid, 0);
    }
}

}  // namespace
