// The level editor: one update draws the level in the editor view (which
// paints and picks with the pointer), the palette bar, the top buttons and
// the object-name pop-up, and moves the cursor and places or erases tiles
// with the controls.
#include "MyGame.h"

static const float kButtonSize = 31.0f;      // canvas units, square
static const float kBarHeight = 32.0f;
static const float kBarY = 16.0f;            // centre of a one-row bar
static const float kPackNameWidth = 180.0f;
static const int kPaletteEntries = 60;
static const int kPaletteSlots = 12;         // entries on one page
static const int kPalettePages = 5;
static const int kLastObject = 61;           // a picked type may be up to here
static const int kNameUpdates = 120;         // of the object-name pop-up
static const int kNameSlideOut = 15;         // last updates slide the name out
static const int kNameSlideSpeed = 4;        // canvas units per update
static const int kNameTopY = 16;
static const int kCursorDelay = 5;           // updates between cursor steps
static const int kPaletteDelay = 60;         // updates between palette steps
static const float kControlRelease = 0.5f;
static const int kDefaultThemes = 14;
static const float kPageHueStep = 30.0f;     // degrees per palette page

// The faces of the editor's buttons (frames of the button sheet).
enum EditorFace {
    FacePaletteBack = 13, FaceSaved = 14, FaceTestPlay = 16, FaceNextTheme = 17,
    FaceFirstLevel = 18, FaceRandom = 22, FaceTools = 23, FaceFirstPage = 24,
    FaceAuthor = 30, FaceLeave = 31, FaceLeaveOverObject = 32
};

int MyGame::EditorClick(float x, float y, float w, float h) {
    return MouseIn_Centered(x, y, w, h) > 0 && MouseDownAll > 0 && TouchLatch[LatchPointer] == 0;
}

// Values the editor indexes with come from members anyone may have set; they
// are brought into range before they pick a frame or a cell.
void MyGame::HoldEditorInRange() {
    if (EditorPage < 0 || EditorPage >= kPalettePages) EditorPage = 0;
    if (EditorObject < 0 || EditorObject > kLastObject) EditorObject = 0;
    if (CurLevel < 0 || CurLevel >= kPackLevels) CurLevel = 0;
    HoldEditorCursor();
}

void MyGame::HoldEditorCursor() {
    const int w = Whole(PlayState[LevelWidth]);
    const int h = Whole(PlayState[LevelHeight]);
    if (EditorCursorX > w - 1) EditorCursorX = w - 1;
    if (EditorCursorX < 0) EditorCursorX = 0;
    if (EditorCursorY > h - 1) EditorCursorY = h - 1;
    if (EditorCursorY < 0) EditorCursorY = 0;
}

void MyGame::Editor() {
    EditState = EditEditing;
    InEditor = 1;
    HoldEditorInRange();
    // The same pick control as the play field's: buttons 1 to 4 choose a
    // pick mode only together with a shoulder, so button 1 alone places
    // while the directions still move the cursor, and a held direction with
    // button 1 draws a line.
    const int pick = FieldPickControl();
    DrawMap();
    EditorPalette();
    if (EditorLeaveButtons()) return;
    EditorTopBar();
    EditorDirections(pick);
    EditorPlaceAndErase();
    if (MouseDownAll == 0) TouchLatch[LatchPointer] = 0;
}

float MyGame::PaletteX(int i) { return 64.0f + kBarHeight * i; }

void MyGame::EditorPalette() {
    const float y = ScreenH - kBarY;
    ResetDraw();
    InkRot(EditorPage * kPageHueStep, 0.75f, 0.3f);
    Rect(ScreenW / 2, y, ScreenW, kBarHeight);

    const int first = kPaletteSlots * EditorPage;
    SetCol(255, 255, 255, 0.3f);
    for (int i = 0; i < kPaletteSlots; i++) {
        const bool selected = first + i == EditorObject;
        SetAlpha(selected ? 0.4f : 0.2f);
        SetSize(selected ? 1.0f : 0.8f);
        DrawImg(ImageOptions, PaletteX(i), y, FacePaletteBack);
    }
    SetCol(255, 255, 255, 1.0f);
    for (int i = 0; i < kPaletteSlots; i++) {
        const int entry = first + i;
        const bool selected = entry == EditorObject;
        SetSize(selected ? 2.0f : 1.6f);
        if (!selected && EditorClick(PaletteX(i), y, kButtonSize, kButtonSize)) {
            EditorObject = entry;
            EditorNameTimer = kNameUpdates;
            TouchLatch[LatchPointer] = PointerTaken;
            PlaySFX(SoundMove);
            EditorToolsOpen = 0;
        }
        if (entry > 0) DrawImg(ImageTiles, PaletteX(i), y, entry);
    }
    if (EditorObject < 0 || EditorObject > kLastObject) EditorObject = 0;

    ResetDraw();
    SetSize(2);
    if (EditorObject > 0) DrawImg(ImageTiles, ScreenW - kBarY, y, EditorObject);

    SetSize(1);
    DrawImg(ImageOptions, kBarY, y, FaceFirstPage + EditorPage);
    if (EditorClick(kBarY, y, kButtonSize, kButtonSize)) {
        TouchLatch[LatchPointer] = PointerTaken;
        EditorPage++;
        PlaySFX(SoundMove, 2.0f);
        EditorToolsOpen = 0;
    }
    if (EditorPage < 0) EditorPage = kPalettePages - 1;
    if (EditorPage > kPalettePages - 1) EditorPage = 0;
}

// The leave buttons return to the menu without writing the pack; the pack
// is read again from its file so the abandoned edits are never shown,
// played or written later. Gives 1 when the editor was left.
int MyGame::EditorLeaveButtons() {
    const float y = ScreenH - kBarY;
    DrawImg(ImageOptions, ScreenW - kBarY, y, FaceLeaveOverObject);
    DrawImg(ImageOptions, ScreenW - 48, y, FaceLeave);
    if (!EditorClick(ScreenW - kBarY, y, kButtonSize, kButtonSize) &&
        !EditorClick(ScreenW - 48, y, kButtonSize, kButtonSize))
        return 0;
    TouchLatch[LatchPointer] = PointerTaken;
    GameMode = ModeMenu;
    PlaySFX(SoundMove, 2.0f);
    DropUnsavedEdits();
    return 1;
}

void MyGame::DropUnsavedEdits() {
    if (CurPackSet == PackSetOwn) LoadPack(PackSetOwn, CurPack);
    LevelEdited = 0;
}

void MyGame::EditorTopBar() {
    ResetDraw();
    SetCol(110, 110, 110);
    Rect(ScreenW / 2, kBarY, ScreenW, kBarHeight);
    SetCol(255, 255, 255);
    if (EditorNameTimer > 0) {
        EditorNameTimer--;
        int y = (kNameUpdates - EditorNameTimer) * kNameSlideSpeed;
        if (y > kNameTopY) y = kNameTopY;
        if (EditorNameTimer <= kNameSlideOut) y = (EditorNameTimer - 12) * kNameSlideSpeed;
        SetSize(1);
        Text(ScreenW / 2, static_cast<float>(y), ObjName(), 1);
        return;
    }
    EditorTopButtons();
}

// ---- the top bar's buttons ----

void MyGame::EditorSaveButton() {
    // One click, one save: a save that fails leaves the button lit, and
    // without the latch a held button would try again every update.
    TouchLatch[LatchPointer] = PointerTaken;
    SaveMine();
    PlaySFX(SoundConfirm);
    EditorToolsOpen = 0;
}

void MyGame::EditorToolsButton() {
    TouchLatch[LatchPointer] = PointerTaken;
    EditorToolsOpen = 1 - (EditorToolsOpen == 1 ? 1 : 0);
    PlaySFX(SoundConfirm, 0.5f);
}

void MyGame::EditorAuthorButton() {
    OpenAuthorEntry();
    PlaySFX(SoundConfirm);
}

void MyGame::EditorNextLevel() {
    CurLevel = (CurLevel + 1) % kPackLevels;
    TouchLatch[LatchPointer] = PointerTaken;
    PlaySFX(SoundConfirm);
    ReloadLevel();
    EditorToolsOpen = 0;
}

void MyGame::EditorNextTheme() {
    const int themes = ThemeCount > 0 ? ThemeCount : kDefaultThemes;
    const int t = static_cast<int>(TrueMod(GetLevData(kThemeColumn) + 1, themes));
    TouchLatch[LatchPointer] = PointerTaken;
    PlaySFX(SoundConfirm);
    PutLevDat(kThemeColumn, t);
    EditorToolsOpen = 0;
}

static int SavedFaceStep(const MyGame& g) { return g.LevelEdited == 1 ? 1 : 0; }
static int LevelFaceStep(const MyGame& g) { return g.CurLevel; }
static bool HasUnsavedEdits(const MyGame& g) { return g.LevelEdited == 1; }

// The top bar's buttons, each drawn and then asked for a click before the
// next, in this order. x is canvas units from the left edge, or from the
// right edge when negative.
struct EditorTopButton {
    float x;
    int face;                              // frame of the button sheet
    int (*faceStep)(const MyGame& g);      // added to the face; none when null
    bool (*clickable)(const MyGame& g);    // always when null
    void (MyGame::*press)();
};

static const EditorTopButton kTopButtons[] = {
    {16, FaceTestPlay, nullptr, nullptr, &MyGame::EditorTestPlay},
    {50, FaceSaved, SavedFaceStep, HasUnsavedEdits, &MyGame::EditorSaveButton},
    {84, FaceTools, nullptr, nullptr, &MyGame::EditorToolsButton},
    {-84, FaceAuthor, nullptr, nullptr, &MyGame::EditorAuthorButton},
    {-50, FaceFirstLevel, LevelFaceStep, nullptr, &MyGame::EditorNextLevel},
    {-16, FaceNextTheme, nullptr, nullptr, &MyGame::EditorNextTheme},
};

void MyGame::EditorTopButtons() {
    SetSize(1);
    for (const EditorTopButton& b : kTopButtons) {
        const float x = b.x < 0 ? ScreenW + b.x : b.x;
        DrawImg(ImageOptions, x, kBarY, b.face + (b.faceStep ? b.faceStep(*this) : 0));
        if ((!b.clickable || b.clickable(*this)) && EditorClick(x, kBarY, kButtonSize, kButtonSize)) (this->*b.press)();
    }

    if (EditorToolsOpen == 1) {
        EditorToolRow();
        return;
    }
    SetSize(0.75f);
    Text(ScreenW / 2, kBarY, PackName(), 1);
    if (EditorClick(ScreenW / 2, kBarY, kPackNameWidth, kButtonSize)) {
        OpenPackNameEntry();
        PlaySFX(SoundConfirm);
    }
}

void MyGame::EditorToolRow() {
    DrawImg(ImageOptions, 160, kBarY, FaceTools);
    if (EditorClick(160, kBarY, kButtonSize, kButtonSize)) {
        PlaySFX(SoundConfirm, 0.5f);
        TouchLatch[LatchPointer] = PointerTaken;
        EditorToolsOpen = 0;
        ClearEditorLevel();
        ReloadLevel();
    }
    DrawImg(ImageOptions, 200, kBarY, FaceRandom);
    if (EditorClick(200, kBarY, kButtonSize, kButtonSize)) RandomLayout();
}

// Test play writes the pack and runs the level as play; the back input or
// the level's end comes back to the editor.
void MyGame::EditorTestPlay() {
    SubMode = SubModePlay;
    SaveMine();
    ReloadLevel();
    EditState = EditTestPlay;
    PlaySFX(SoundConfirm);
    EditorToolsOpen = 0;
}

void MyGame::EditorDirections(int pick) {
    if (KeyLatch[LatchDirection] > 0) KeyLatch[LatchDirection]--;
    bool idle = true;
    for (int c = CtrlUp; c <= CtrlLeft; c++)
        if (Joy(c) >= kControlPressed) idle = false;
    if (KeyLatch[LatchDirection] <= 0 || idle) KeyLatch[LatchDirection] = 0;
    // Right, down, left, up; each a step of the cursor or of the palette.
    static const struct { int control, dx, dy, paletteStep; } kDirs[] = {
        {CtrlRight, 1, 0, 1}, {CtrlDown, 0, 1, kPaletteSlots},
        {CtrlLeft, -1, 0, -1}, {CtrlUp, 0, -1, -kPaletteSlots}};
    if (pick == 0) {
        for (const auto& d : kDirs) {
            if (Joy(d.control) <= kControlPressed || KeyLatch[LatchDirection] > 0) continue;
            EditorCursorX += d.dx;
            EditorCursorY += d.dy;
            KeyLatch[LatchDirection] = kCursorDelay;
        }
    }
    if (pick == 1) {
        for (const auto& d : kDirs) {
            if (Joy(d.control) <= kControlPressed || KeyLatch[LatchDirection] > 0) continue;
            EditorObject += d.paletteStep;
            KeyLatch[LatchDirection] = kPaletteDelay;
        }
        if (EditorObject > kPaletteEntries - 1) EditorObject -= kPaletteEntries;
        if (EditorObject < 0) EditorObject += kPaletteEntries;
        if (KeyLatch[LatchDirection] == kPaletteDelay) {
            EditorPage = EditorObject / kPaletteSlots;
            EditorNameTimer = kNameUpdates;
            PlaySFX(SoundMove);
        }
    }
    HoldEditorCursor();
}

void MyGame::EditorPlaceAndErase() {
    if (Joy(CtrlPlace) < kControlRelease && Joy(CtrlErase) < kControlRelease) KeyLatch[LatchPlace] = 0;
    if (KeyLatch[LatchPlace] != 0) return;
    if (Joy(CtrlPlace) > kControlPressed) {
        PutLev(EditorCursorX, EditorCursorY, EditorObject);
        ReloadLevel();
    }
    if (Joy(CtrlErase) > kControlPressed) {
        PutLev(EditorCursorX, EditorCursorY, TileNothing);
        ReloadLevel();
    }
}
