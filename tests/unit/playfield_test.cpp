// The play field's update: the tile clock, the theme, the camera, the back
// layer, the sphere count and the open exit, and painting in the editor view.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayHarness.h"

namespace {

// Gives the character that a level text uses for the given tile type, as the harness encodes it.
char C(int type) { return PlayHarness::Cell(type); }

// Pads the level to kGridHeight rows and overwrites row 0 with "9", an exit at (0,0). It then
// writes '8' at (x,y), growing row y with '.' until index x exists. Rows the caller passes are
// kept apart from row 0, so a case that needs something in row 0 cannot pass it here.
std::vector<std::string> StartAt(int x, int y, std::vector<std::string> rows = {}) {
    rows.resize(kGridHeight);
    rows[0] = "9";
    if (rows[y].size() <= static_cast<size_t>(x)) rows[y].resize(x + 1, '.');
    rows[y][x] = '8';
    return rows;
}

// The field is 39 by 24 cells of 32 px. The target is the player's cell minus half the screen,
// then shifted by 16 and clamped between -16 and 39*32 - screen - 16. For example, (20,12) on 800
// by 600 gives 640 - 400 + 16 - 16 = 240. On a 1600 px screen the upper bound is 1248 - 1600 - 16
// = -368, which lies below -16, so the upper clamp is applied last.
TEST(Playfield, TheCameraTargetIsClampedToTheField) {
    struct Case {
        int px, py;
        float screenW, screenH;
        float targetX, targetY;
    } table[] = {
        {0, 1, 800, 600, -16, -16},
        {38, 23, 800, 600, 39 * 32 - 800 - 16, 24 * 32 - 600 - 16},
        {20, 12, 800, 600, 20 * 32 - 400 + 16 - 16, 12 * 32 - 300 + 16 - 16},
        // A field narrower than the screen: the upper bound wins.
        {20, 12, 1600, 1000, 39 * 32 - 1600 - 16, 24 * 32 - 1000 - 16},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " " << c.screenW);
        // A fresh harness per case, so the screen size is set before the level loads.
        PlayHarness h;
        h.g().ScreenW = c.screenW;
        h.g().ScreenH = c.screenH;
        h.LoadLevel(StartAt(c.px, c.py));
        h.StepField();
        EXPECT_FLOAT_EQ(h.g().ScrollTargetX, c.targetX);
        EXPECT_FLOAT_EQ(h.g().ScrollTargetY, c.targetY);
    }
}

// In play, one update moves the scroll a quarter of the way from 0 toward the target, and 60 more
// reach it exactly.
TEST(Playfield, TheCameraEasesInPlayAndJumpsInTheEditor) {
    PlayHarness h;
    h.LoadLevel(StartAt(30, 20));
    h.StepField();
    EXPECT_FLOAT_EQ(h.g().ScrollX, h.g().ScrollTargetX / 4);
    h.StepField(60);
    EXPECT_FLOAT_EQ(h.g().ScrollX, h.g().ScrollTargetX);

    // The editor view is 64 px shorter. With the cursor on row 20 the target clamps to 768 - 536 -
    // 16 = 216, and the scroll lands on it in a single update.
    PlayHarness e;
    e.SetLevel(0, StartAt(30, 20));
    e.Load(0, true);
    e.g().EditorCursorX = 30;
    e.g().EditorCursorY = 20;
    e.StepField();
    EXPECT_FLOAT_EQ(e.g().ScrollX, e.g().ScrollTargetX);
    EXPECT_FLOAT_EQ(e.g().ScrollY, e.g().ScrollTargetY);
    EXPECT_FLOAT_EQ(e.g().ScrollTargetY, 24 * 32 - (600 - 64) - 16);
}

// Data row values 0 to 13 give that value plus one as the theme; 14, 63 and anything else tried
// give theme 1.
TEST(Playfield, TheThemeComesFromTheDataRowAndLoadsOnce) {
    struct Case {
        int value, theme;
    } table[] = {{0, 1}, {13, 14}, {14, 1}, {63, 1}, {5, 6}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.value);
        PlayHarness h;
        LogCapture log;
        h.LoadLevel(StartAt(1, 1), c.value);
        h.StepField(3);
        EXPECT_EQ(h.g().Settings[CurrentTheme], c.theme);
        // The images are missing here: play goes on and the theme counts as loaded.
        EXPECT_EQ(h.g().LoadedTheme, c.theme);
        // The count stays at two over three updates, so the theme load is not repeated each
        // update.
        int loads = 0;
        for (const std::string& line : log.lines()) loads += line.find("Load Image") != std::string::npos;
        EXPECT_EQ(loads, 2);
    }
}

// FrameTick gains 1 per update up to a delta of 1.45 and 2 from 1.46 on, even at 7.68. Ten updates
// therefore give 10 or 20.
TEST(Playfield, TheTileClockDoublesOnALateUpdate) {
    struct Case {
        float delta;
        int ticks;
    } table[] = {{1.0f, 10}, {1.45f, 10}, {1.46f, 20}, {7.68f, 20}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.delta);
        PlayHarness h;
        h.LoadLevel(StartAt(1, 1));
        h.SetDelta(c.delta);
        h.StepField(10);
        EXPECT_EQ(h.g().FrameTick, c.ticks);
    }
}

// The sphere '4' is at (2,2) and the last exit found is at (5,2), or pixels 160,64. Removing the
// sphere sets AllCollected on the next update, but the open exit is only passed to drawing on the
// update after that, at its pixel position less the scroll.
TEST(Playfield, TheExitOpensTheUpdateAfterTheLastSphereIsSeenGone) {
    PlayHarness h;
    h.LoadLevel(StartAt(1, 1, {"", "", "..4..9"}));
    h.StepField();
    EXPECT_EQ(h.g().AllCollected, 0);
    EXPECT_EQ(h.g().ExitPixelX, 5 * 32);
    EXPECT_EQ(h.g().ExitPixelY, 2 * 32);
    h.g().Put(2, 2, LayerTile, 0);   // taken
    h.StepField();
    EXPECT_EQ(h.g().AllCollected, 1);
    EXPECT_EQ(h.g().Pass.openExit, 0);
    h.StepField();
    EXPECT_EQ(h.g().Pass.openExit, 1);
    EXPECT_FLOAT_EQ(h.g().Pass.openExitX, 5 * 32 - h.g().ScrollX);
}

// The exits lie at (0,0), (10,2) and (4,3). The one kept is (4,3), so the scan runs row by row and
// a later row wins even with a smaller x.
TEST(Playfield, WithTwoExitsTheLastInScanOrderIsTheOne) {
    PlayHarness h;
    h.LoadLevel(StartAt(1, 1, {"", "", "..........9", "....9"}));
    h.StepField(2);
    EXPECT_EQ(h.g().ExitPixelX, 4 * 32);
    EXPECT_EQ(h.g().ExitPixelY, 3 * 32);
    EXPECT_FLOAT_EQ(h.g().Pass.openExitY, 3 * 32 - h.g().ScrollY);
}

// With the data folder the images exist. Only draw records whose first value is 11 are counted,
// grouped by the value at index 28.
TEST(Playfield, TheFieldIsDrawnWithItsBackLayerTilesObjectsAndExit) {
    PlayHarness h;
    h.UseDataFolder();
    h.LoadLevel(StartAt(1, 1, {"", "", "222", std::string("...") + C(TileWalker), "...2"}));
    h.StepField(2);
    int backLayer = 0, tiles = 0, sprites = 0, exitLayers = 0;
    for (int i = 0; i < ASys.DrawTo; i++) {
        const double* r = ASys.Draw + i * kDrawRecordDoubles;
        if (r[0] != 11) continue;
        backLayer += r[28] == 41;
        tiles += r[28] == 11;
        sprites += r[28] == 0;
        exitLayers += r[28] == 30 || r[28] == 31;
    }
    EXPECT_EQ(backLayer, 25);
    EXPECT_EQ(tiles, 5);   // three walls, the wall below the walker, the exit
    EXPECT_EQ(sprites, 1);
    EXPECT_EQ(exitLayers, 6);   // no sphere: the exit is open
}

// The first update lets the editor camera jump into place, so the scroll read next is the one the
// pointer positions need.
TEST(Playfield, ARightDragInTheEditorErasesEveryCellItCrosses) {
    PlayHarness h;
    h.SetLevel(0, StartAt(1, 1, {"", "", "", "", "", "2222222"}));
    h.Load(0, true);
    h.StepField();   // the camera takes its place
    const float sx = h.g().ScrollX, sy = h.g().ScrollY;
    h.input.Mouse(1, true);
    // Each update erases the one cell under the pointer; the walls at 0 and 6 on either side are
    // never crossed.
    for (int x = 1; x <= 5; x++) {
        // The pointer over the cell's drawn position, below the editor's bar.
        h.PointAt(x * 32 - sx, 5 * 32 - sy + 32);
        h.StepField();
        EXPECT_EQ(h.Layer(x, 5, 0), 0);
    }
    EXPECT_EQ(h.Layer(0, 5, 0), TileWall);
    EXPECT_EQ(h.Layer(6, 5, 0), TileWall);
    // The erase is written back to the pack text, 40 characters per row. The 40th character of the
    // row, past the 39 cells, keeps its '_'.
    EXPECT_EQ(h.g().PackText[5 * 40 + 3], '0');
    EXPECT_EQ(h.g().PackText[5 * 40 + 39], '_');
}

// A pick leaves the cell as it was and takes its type as the brush. It also turns to editor page
// 1, starts the 120-update name timer and plays sound 99 once.
TEST(Playfield, APickInTheEditorTakesTheStoredTile) {
    PlayHarness h;
    h.SetLevel(0, StartAt(1, 1, {"", "", "", "", "", std::string("...") + C(TileTravellatorLeft)}));
    h.Load(0, true);
    h.StepField();
    h.input.Mouse(0, true);
    h.PointAt(3 * 32 - h.g().ScrollX, 5 * 32 - h.g().ScrollY + 32);
    h.SetControl(14, 1);   // a shoulder control alone picks
    h.ClearSounds();
    h.StepField(2);        // the press is seen from the update after it
    EXPECT_EQ(h.g().EditorObject, TileTravellatorLeft);
    EXPECT_EQ(h.g().EditorPage, 1);
    EXPECT_EQ(h.g().EditorNameTimer, 120);
    EXPECT_EQ(h.CountSounds(99), 1);
    EXPECT_EQ(h.Layer(3, 5, 0), TileTravellatorLeft);
}

// While TouchLatch[1] is set the held click paints nothing. The first update after it clears
// paints the ladder.
TEST(Playfield, AClickLatchedElsewherePaintsNothing) {
    PlayHarness h;
    h.SetLevel(0, StartAt(1, 1, {"", "", "", "", "", "2222"}));
    h.Load(0, true);
    h.g().EditorObject = TileLadder;
    h.StepField();
    h.input.Mouse(0, true);
    h.PointAt(2 * 32 - h.g().ScrollX, 5 * 32 - h.g().ScrollY + 32);
    h.g().TouchLatch[1] = 1;
    h.StepField(2);
    EXPECT_EQ(h.Layer(2, 5, 0), TileWall);
    h.g().TouchLatch[1] = 0;
    h.StepField();
    EXPECT_EQ(h.Layer(2, 5, 0), TileLadder);
}

}  // namespace
