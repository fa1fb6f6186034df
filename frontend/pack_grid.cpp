// The pack grid of the main menu: the packs of one set in cells five wide
// that scroll with the cursor, each marked locked, open or with its levels
// done. A built-in pack opens once a neighbour in the grid has two levels
// done; the first is always open. The cursor of each set is kept in the
// settings, so it comes back on the next visit and the next run.
#include "MyGame.h"
#include "menu_input.h"

static const int kGridColumns = 5;
static const float kCellSize = 96;          // canvas units between cell centres
static const int kRowsAboveCursor = 4;      // rows drawn above the cursor row
static const int kRowsDrawn = 9;
static const float kScrollEase = 3;         // the grid moves a third of the way per update
static const float kGridHalfWidth = 192;    // from the first column's centre to the middle
static const float kOwnGridShift = 24;      // room for the editor button on the left
static const int kLevelsToOpenNeighbour = 2;
// The editor button: frame 5 of the menu buttons, on the left edge.
static const int kEditorButtonId = 5;
static const float kEditorButtonX = 57.6f;

// Cell frames: 0 locked, 1 open, then levels done + 1 up to a finished pack.
enum { kFrameLocked = 0, kFrameOpen = 1, kFrameFinished = 5 };

static int GridRowCount(int count) { return count / kGridColumns + 1; }

static int HeldWithin(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

int MyGame::GridCellCount(int set) {
    // The own set ends in one more cell, for a new pack.
    return PackCount[set] + (set == PackSetOwn ? 1 : 0);
}

// One column step: a cursor beyond the last pack moves one cell back, and a
// column off either side wraps to the row above or below.
void MyGame::GridColumnStep(int& col, int& row, int count) {
    if (row * kGridColumns + col > count - 1) col -= 1;
    if (col < 0) {
        col = kGridColumns - 1;
        row -= 1;
    }
    if (col > kGridColumns - 1) {
        col = 0;
        row += 1;
    }
}

// Brings the cursor onto a drawn cell: the row within the grid, then five
// column steps, which pull a cursor beyond the last pack back onto it and
// wrap one that left a row by one step. Whatever a damaged save file held,
// the cursor ends on a cell of the grid, the last pack at most.
void MyGame::HoldGridCursor(int& col, int& row, int count) {
    const int rows = GridRowCount(count);
    row = HeldWithin(row, 0, rows - 1);
    col = HeldWithin(col, -1, kGridColumns);   // at most one step off a row
    for (int i = 0; i < kGridColumns; i++) GridColumnStep(col, row, count);
    row = HeldWithin(row, 0, rows - 1);
    col = HeldWithin(col, 0, kGridColumns - 1);
    int k = row * kGridColumns + col;
    if (count > 0 && k > count - 1) {
        k = count - 1;
        col = k % kGridColumns;
        row = k / kGridColumns;
    }
}

int MyGame::PackIsOpen(int set, int col, int row) {
    if (set != PackSetBuiltIn) return 1;
    if (col == 0 && row == 0) return 1;
    const int id = GridPackId(set, row * kGridColumns + col);
    auto done = [&](int neighbour) { return GetScore(neighbour) >= kLevelsToOpenNeighbour; };
    if (col > 0 && done(id - 1)) return 1;
    if (col < kGridColumns - 1 && done(id + 1)) return 1;
    if (row > 0 && done(id - kGridColumns)) return 1;
    return done(id + kGridColumns) ? 1 : 0;
}

int MyGame::GridCellFrame(int id, int open) {
    const int done = GetScore(id);
    int frame = open ? kFrameOpen : kFrameLocked;
    if (done > 0) frame = done + 1;
    return frame > kFrameFinished ? kFrameFinished : frame;
}

void MyGame::MenuGridStage() {
    LogoScale += kLogoStep;
    if (Settings[MotionReductionSetting] == 1) LogoScale += kLogoJump;
    PackCount[PackSetBuiltIn] = kBuiltInPacks;
    const int set = MenuPackSet;
    const int count = GridCellCount(set);
    int32_t* cursor = &Settings[GridCursorSetting + 2 * set];

    GridCol = cursor[0];
    GridRow = cursor[1];
    HoldGridCursor(GridCol, GridRow, count);

    SetSize(1);
    const float target = ScreenH * 0.5f - static_cast<float>(GridRow) * kCellSize;
    PlayState[GridScrollY] = PlayState[GridScrollY] - (PlayState[GridScrollY] - target) / kScrollEase;

    DrawPackGrid(set, count);

    HoldGridCursor(GridCol, GridRow, count);
    cursor[0] = GridCol;
    cursor[1] = GridRow;

    if (set == PackSetOwn) GridEditorButton();
    DrawPackPreview();
    // The preview drawn above still shows the pack loaded before.
    if (SelectedPack != PreviewPack) {
        FetchPack();
        PreviewPack = SelectedPack;
    }
}

// Starts a game at the first level of the selected pack.
void MyGame::StartSelectedPack() {
    PlaySFX(SoundConfirm);
    GameMode = ModeStartGame;
    SubMode = SubModePlay;
    BumpCursor();
    LockKeys();
}

void MyGame::DrawPackGrid(int set, int count) {
    const int first = GridRow - kRowsAboveCursor > 0 ? GridRow - kRowsAboveCursor : 0;
    const int rows = GridRowCount(count);
    const int last = first + kRowsDrawn < rows ? first + kRowsDrawn : rows;
    const float left = ScreenW / 2 - kGridHalfWidth + (set == PackSetOwn ? kOwnGridShift : 0);
    bool lockedCursor = false;   // a locked cursor cell stops every activation of this pass
    bool started = false;        // the pack being started stays the selected one
    for (int r = first; r < last; r++) {
        for (int c = 0; c < kGridColumns; c++) {
            const int k = r * kGridColumns + c;
            // Cells past the last pack are neither drawn nor selected.
            if (k >= count) continue;
            const int id = GridPackId(set, k);
            const int open = PackIsOpen(set, c, r);
            const int frame = GridCellFrame(id, open);
            if (frame == kFrameFinished && set == PackSetOwn && id == SelectedPack && UploadMark() == ' ')
                UploadPrompt();
            if (c == GridCol && r == GridRow && !started) {
                SelectedPack = id;
                if (!open) lockedCursor = true;
            }
            const float x = left + kCellSize * c, y = PlayState[GridScrollY] + kCellSize * r;
            if (MenuTwoButton(x, y, c, r, frame) && KeyLatch[LatchConfirm] == 0 && TouchLatch[LatchPointer] == 0 &&
                open && !lockedCursor) {
                // A direction pressed with confirm may already have moved the
                // cursor on: the pack started is this one, never the next.
                SelectedPack = id;
                started = true;
                StartSelectedPack();
            }
        }
    }
}

// Offers an own finished pack to the server. The key acts once per press.
void MyGame::UploadPrompt() {
    Text(ScreenW - 16, 16, "Press [U] to Upload Pack!", 2);
    if (Joy(CtrlButton5) <= kControlPressed && Joy(CtrlButton6) <= kControlPressed) return;
    if (KeyLatch[LatchUpload] != 0) return;
    KeyLatch[LatchUpload] = 1;
    FetchPack();
    UploadHandler();
}

void MyGame::GridEditorButton() {
    const int clicked = MenuButton3(kEditorButtonX, ScreenH / 2, kEditorButtonId, kCellSize);
    if (!clicked && Joy(CtrlButton4) <= kControlPressed) return;
    PlaySFX(SoundConfirm);
    GameMode = ModeStartGame;
    SubMode = SubModeEdit;
    LockKeys();
    EditorCursorX = kGridWidth / 2;
    EditorCursorY = kGridHeight / 2;
}
