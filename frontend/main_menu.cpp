// The main menu. The top stage offers the three pack sets and the control
// scheme as large buttons over the menu backdrop; the grid stage
// (pack_grid.cpp) shows the packs of the chosen set. Escape quits from both.
#include "MyGame.h"
#include "menu_input.h"

// The click square of a top button, canvas units.
static const float kTopButtonSize = 96;
static const float kTopButtonDrawSize = 1.5f;
// The grid's back button: frame 0 of the options pictures in the top left corner.
static const float kBackButtonAt = 32;
static const float kBackButtonDrawSize = 2;
static const float kBackButtonPitch = 0.7f;

void MyGame::DoMenu() {
    Menu_Background();
    // Escape also drives the start control by default, which would activate
    // the selected button (the downloaded packs' blocking request among them)
    // in this same pass: a quitting pass does nothing more.
    if (PlayKey(FlagEscape) == 0) KeyLatch[LatchQuit] = 0;
    if (PlayKey(FlagEscape) != 0 && KeyLatch[LatchQuit] == 0) {
        GameBreak = 1;
        return;
    }
    MenuReleaseLatches();
    if (MenuStage == 0) {
        MenuTopStage();
    } else {
        MenuGridStage();
    }
    MenuLeaveControls();
    if (MenuStage == 1) GridBackButton();
}

// The latches of confirm, the directions and the upload key let go once
// their inputs are all released.
void MyGame::MenuReleaseLatches() {
    if (Joy(CtrlButton1) < kControlPressed && Joy(CtrlButton2) < kControlPressed && Joy(CtrlStart) < kControlPressed)
        KeyLatch[LatchConfirm] = 0;
    if (Joy(CtrlUp) < kControlPressed && Joy(CtrlRight) < kControlPressed && Joy(CtrlDown) < kControlPressed &&
        Joy(CtrlLeft) < kControlPressed)
        KeyLatch[LatchDirection] = 0;
    if (Joy(CtrlButton5) < kControlPressed && Joy(CtrlButton6) < kControlPressed) KeyLatch[LatchUpload] = 0;
}

// Opens the grid of a pack set.
void MyGame::MenuOpenPackSet(int set) {
    PlaySFX(SoundConfirm);
    MenuPackSet = set;
    MenuStage = 1;
    LockKeys();
}

void MyGame::MenuTopStage() {
    LogoScale -= kLogoStep;
    if (Settings[MotionReductionSetting] == 1) LogoScale -= kLogoJump;
    ResetDraw();
    SetSize(kTopButtonDrawSize);
    // No pack is chosen while the top stage shows: the grid loads its preview afresh.
    CurLevel = -1;
    CurPack = -1;
    CurPackSet = PackSetNone;
    PreviewPack = -1;

    const float w = ScreenW, h = ScreenH, s = kTopButtonSize;
    if (MenuButton(w / 2, h - s, MenuButtonBuiltIn, s, MenuButtonControls, MenuButtonOnline, -1, MenuButtonOwn))
        MenuOpenPackSet(PackSetBuiltIn);
    if (MenuButton(s, h - s * 0.9f, MenuButtonOwn, s, MenuButtonControls, MenuButtonBuiltIn, -1, -1))
        MenuOpenPackSet(PackSetOwn);
    // Without downloaded packs their button is neither drawn nor selectable.
    const bool anyOnline = PackCount[PackSetOnline] > 0;
    if (!anyOnline && MenuSelected == MenuButtonOnline) MenuSelected = MenuButtonBuiltIn;
    if (anyOnline && MenuButton(w - s, h - s * 0.9f, MenuButtonOnline, s, MenuButtonControls, -1, -1, MenuButtonBuiltIn)) {
        MenuOpenPackSet(PackSetOnline);
        DownloadHandler();
    }
    if (MenuButton(s * 0.6f, s * 0.6f, MenuButtonControls, s, -1, -1, MenuButtonBuiltIn, -1)) {
        PlaySFX(SoundMove);
        LockKeys();
        Settings[ControlMode] += 1;
        if (Settings[ControlMode] < 0 || Settings[ControlMode] > 1) Settings[ControlMode] = 0;
    }
}

// What both stages do after their buttons: button 2 leads back to the top
// stage, and the confirm and pointer latches let go.
void MyGame::MenuLeaveControls() {
    // Confirm lets go early once button 1 is fully up, but not while start is
    // still held: a held start would otherwise act again on the next screen.
    if (Joy(CtrlButton1) == 0 && Joy(CtrlStart) < kControlPressed) KeyLatch[LatchConfirm] = 0;
    if (Joy(CtrlButton2) != 0) {
        LockKeys();
        MenuStage = 0;
    }
    if (MouseDownAll == 0) TouchLatch[LatchPointer] = 0;
    SetSize(kBackButtonDrawSize);
}

// Read from the update's sample of the button alone, as the other buttons of
// the menu are: a press seen by a single poll still counts.
void MyGame::GridBackButton() {
    if (ButtonOver(ImageOptions, kBackButtonAt, kBackButtonAt, 0) == 0) return;
    if (MouseDownAll == 0 || TouchLatch[LatchPointer] != 0) return;
    LockKeys();
    MenuStage = 0;
    PlaySFX(SoundConfirm, kBackButtonPitch);
}
