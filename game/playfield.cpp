// The play field's update and drawing, once per update in play and in the
// editor view: the tile clock, the theme's images, the easing camera, the
// back layer, one scan of every cell (tile rules, resting objects, drawing,
// painting with the pointer), the moving objects, the open-exit effect and
// the few sounds that sum the update up.
#include "MyGame.h"

#include <cmath>

#include "field_watch.h"
#include "play_timers.h"

void (*FieldSoundWatch)(int slot, float pitch, float volume) = nullptr;

static const float kEaseStep = 0.1f;          // tiles per update, for resting objects
static const float kTileDrawSize = 2.0f;
static const int kEditorCursorFrame = 126;
static const float kEditorBarHeight = 32.0f;  // the editor's top bar, canvas units
static const float kCameraEase = 4.0f;
static const float kBackSpacing = 512.0f;     // between back-layer copies
static const float kBackWrap = 2560.0f;
static const float kBackLow = -768.0f, kBackHigh = 1792.0f;
static const float kBackParallax = 0.5f;
static const float kBackSize = 4.0f;
static const float kBackAlpha = 0.5f;
static const float kEraseControlLevel = 0.5f;
static const float kPaintHalo = 28.8f;        // pointer box around a cell
static const int kEditorNameUpdates = 120;
static const int kTilesPerEditorPage = 12;
static const float kQuietVolume = 0.35f;

void MyGame::FieldSound(int slot, float pitch, float volume) {
    if (FieldSoundWatch) FieldSoundWatch(slot, pitch, volume);
    if (pitch < 0) PlaySFX(slot);   // a random pitch
    else PlaySFX(slot, pitch, volume);
}

void MyGame::FieldSound(int slot, float pitch) {
    if (FieldSoundWatch) FieldSoundWatch(slot, pitch, 1);
    PlaySFX(slot, pitch);
}

// The theme of the level's data row, 1..ThemeCount; its images are loaded
// again only when it changes. A missing image only leaves its slot empty.
void MyGame::FieldTheme() {
    int theme = GetLevData(kThemeColumn) + 1;
    if (theme < 1 || theme > ThemeCount) theme = 1;
    Settings[CurrentTheme] = theme;
    if (theme == LoadedTheme) return;
    LoadImgFull(ImageTiles, fstr("bg-%i", theme), kTileSheetCell);
    LoadImgFull(ImageBackLayer, fstr("back_bg-%i", theme), kBackLayerCell);
    LoadedTheme = theme;
}

// 0, or with a shoulder control held 1, or 2..5 for the highest of
// controls 10..13 also held.
int MyGame::FieldPickControl() {
    if (!(Joy(CtrlButton5) > kControlPressed || Joy(CtrlButton6) > kControlPressed)) return 0;
    int pick = 1;
    for (int c = CtrlButton1; c <= CtrlButton4; c++)
        if (Joy(c) > kControlPressed) pick = 2 + c - CtrlButton1;
    return pick;
}

static float Clamp(float v, float lo, float hi) {
    if (v < lo) v = lo;   // the lower bound first: the upper one wins a narrow field
    if (v > hi) v = hi;
    return v;
}

void MyGame::FieldCamera() {
    const float tile = kTileUnits;
    if (Pass.editorView) {
        PlayState[PlayerPixelX] = static_cast<float>(EditorCursorX) * tile;
        PlayState[PlayerPixelY] = static_cast<float>(EditorCursorY) * tile;
    } else {
        PlayState[PlayerPixelX] = (PlayState[PlayerX] + PlayState[PlayerOffsetX]) * tile;
        PlayState[PlayerPixelY] = (PlayState[PlayerY] + PlayState[PlayerOffsetY]) * tile;
    }
    const float half = tile / 2;
    float viewH = Pass.editorView ? ScreenH - 2 * kEditorBarHeight : ScreenH;
    ScrollTargetX = PlayState[PlayerPixelX] - ScreenW / 2 + half;
    ScrollTargetY = PlayState[PlayerPixelY] - ScreenH / 2 + (Pass.editorView ? 3 * half : half);
    ScrollTargetX = Clamp(ScrollTargetX, 0, kGridWidth * tile - ScreenW) - half;
    ScrollTargetY = Clamp(ScrollTargetY, 0, kGridHeight * tile - viewH) - half;
    if (Pass.editorView) {
        ScrollX = ScrollTargetX;
        ScrollY = ScrollTargetY;
    }
    Scroll(kCameraEase);
}

// 25 copies of the back layer, half the camera's speed, wrapping.
void MyGame::DrawBackLayer() {
    SetSize(kBackSize);
    SetCol(255, 255, 255, kBackAlpha);
    for (int i = -2; i <= 2; i++)
        for (int j = -2; j <= 2; j++) {
            float bx = kBackSpacing * i - kBackParallax * ScrollX;
            float by = kBackSpacing * j - kBackParallax * ScrollY;
            if (bx < kBackLow) bx += kBackWrap;
            if (by < kBackLow) by += kBackWrap;
            if (bx > kBackHigh) bx -= kBackWrap;
            if (by > kBackHigh) by -= kBackWrap;
            DrawImg(ImageBackLayer, bx, by + Pass.editorOffset, 0);
        }
}

static bool OnScreen(const MyGame& g, float px, float py) {
    const float margin = kTileUnits;
    return px > -margin && py > -margin && px < g.ScreenW + margin && py < g.ScreenH + margin;
}

// Painting and picking cells with the pointer in the editor view.
void MyGame::PaintCell(int x, int y, float px, float py) {
    const float sy = py + kEditorBarHeight;
    if (!(sy > kEditorBarHeight && sy < ScreenH - kEditorBarHeight)) return;
    if (MouseIn_Centered(px, sy, kPaintHalo, kPaintHalo) <= 0) return;
    const bool erase = MouseDown_Alt() != 0;
    if (!(MouseDownAll > 0 || erase) || TouchLatch[LatchPointer] == PointerTaken) return;
    int value = EditorObject;
    if (erase || Joy(CtrlErase) > kEraseControlLevel) value = 0;
    Pass.edited = 1;
    TouchLatch[LatchPointer] = PointerPainting;   // not taken: the stroke goes on into the next cells
    const bool pickHeld = Joy(CtrlPick) > kControlPressed;
    if (!pickHeld && Pass.pickControl != 1) {
        PutLev(x, y, value);
        EditorToolsOpen = 0;
    }
    if ((pickHeld && Pass.pickControl == 0) || Pass.pickControl == 1) {
        EditorObject = isAtLev(x, y);
        EditorPage = EditorObject / kTilesPerEditorPage;
        EditorNameTimer = kEditorNameUpdates;
        FieldSound(SoundMove, -1, 1);
        EditorToolsOpen = 0;
    }
}

void MyGame::ScanCell(int x, int y) {
    const int stored = Whole(CellLayer(x, y, LayerTile));
    const int obj = Whole(CellLayer(x, y, LayerResting));
    if (stored == TileSphere) AllCollected = 0;
    if (stored == TileExit) {
        ExitPixelX = x * kTileUnits;
        ExitPixelY = y * kTileUnits;
    }
    const float ox = (x + CellLayer(x, y, LayerSlideX)) * kTileUnits;   // before this update's easing
    const float oy = (y + CellLayer(x, y, LayerSlideY)) * kTileUnits;
    const int shown = TileBehaviour(x, y, stored);
    if (shown == TileExit && AllCollectedPrev == 1) {
        Pass.openExit = 1;
        Pass.openExitX = x * kTileUnits - ScrollX;
        Pass.openExitY = y * kTileUnits - ScrollY + Pass.editorOffset;
    }
    if (!Pass.editorView) RestingObjectRules(x, y);
    const float px = x * kTileUnits - ScrollX, py = y * kTileUnits - ScrollY;
    if (!OnScreen(*this, px, py)) return;
    if (shown > 0) DrawImg(ImageTiles, px, py + Pass.editorOffset, shown);
    if (obj > 0) DrawImg(ImageTiles, ox - ScrollX, oy - ScrollY + Pass.editorOffset, obj);
    if (Pass.editorView && x == EditorCursorX && y == EditorCursorY)
        DrawImg(ImageTiles, px, py + Pass.editorOffset, kEditorCursorFrame);
    if (Pass.editorView && Pass.pointerInField) PaintCell(x, y, px, py);
}

void MyGame::ScanCells() {
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++) ScanCell(x, y);
}

// Three rings and three swirls over the open exit, turning and pulsing.
void MyGame::DrawOpenExit() {
    struct Layer {
        int slot;
        float spin;       // degrees per ms
        float base;       // draw size
        float pulse;      // size swing
        float pulseRate;  // degrees of the swing per ms
        bool mirrored;
        float r, g, b, a;
    };
    static const Layer layers[6] = {
        {ImageRing, 0.08f, 1.5f, 0.25f, 0.14f, false, 255, 255, 0, 0.1f},
        {ImageRing, -0.07f, 1.5f, 0.25f, 0.13f, true, 255, 128, 0, 0.125f},
        {ImageRing, 0.06f, 1.5f, 0.25f, 0.135f, false, 0, 128, 255, 0.15f},
        {ImageSwirl, 0.05f, 3.0f, 0.15f, 0.14f, false, 255, 255, 0, 0.4f},
        {ImageSwirl, -0.122f, 3.0f, 0.15f, 0.13f, true, 255, 128, 0, 0.3f},
        {ImageSwirl, 0.21f, 3.0f, 0.15f, 0.135f, false, 0, 128, 255, 0.2f},
    };
    const float ms = static_cast<float>(Mills());
    for (int i = 0; i < 6; i++) {
        const Layer& l = layers[i];
        float s = l.base + l.pulse * Sin(l.pulseRate * ms);
        SetRot(l.spin * ms);
        SetSize(l.mirrored ? -s : s, s);
        SetCol(l.r, l.g, l.b, l.a);
        DrawImg(l.slot, Pass.openExitX, Pass.openExitY, 0);
        if (i == 2 || i == 5) {
            SetCol(255, 255, 255, 1);
            SetSize(kTileDrawSize);
            SetRot(0);
        }
    }
}

void MyGame::FieldSounds() {
    const int phase = static_cast<int>(TrueMod(SwitchCount, 2));
    if (phase != TogglePhase) {
        FieldSound(SoundThunk, -1, 1);
        TogglePhase = phase;
    }
    if (Pass.killed) FieldSound(SoundDeath, 1, kQuietVolume);
    if (Pass.fuseTicked) FieldSound(SoundFuse, 1, kQuietVolume);
}

void MyGame::DrawMap() {
    const bool late = Delta > kLateDelta;
    Pass = FieldPass();
    Pass.advance = late ? 2 : 1;
    Pass.step = late ? 2 * kEaseStep : kEaseStep;
    Pass.editorView = EditState == EditEditing ? 1 : 0;
    Pass.editorOffset = Pass.editorView ? kEditorBarHeight : 0;
    FrameTick += Pass.advance;
    FieldTheme();
    Pass.pickControl = FieldPickControl();
    Pass.pointerInField = MouseIn(0, kEditorBarHeight, ScreenW, ScreenH - 2 * kEditorBarHeight) > 0;
    AllCollectedPrev = AllCollected;
    AllCollected = 1;
    PlayState[LevelWidth] = kGridWidth;
    PlayState[LevelHeight] = kGridHeight;
    PlayState[LevelStride] = kPackStride;
    FieldCamera();
    ResetDraw();
    SetCLS(0, 0, 0);
    DrawBackLayer();
    ResetDraw();
    SetSize(kTileDrawSize);
    TogglePhase = static_cast<int>(TrueMod(SwitchCount, 2));   // the count of the previous update
    SwitchCount = 0;
    ScanCells();
    MoveObjects();
    if (Pass.edited) ReloadLevel();
    if (Pass.openExit) DrawOpenExit();
    FieldSounds();
}
