// The pause menu over play or the editor: quit, resume and the options page
// as three pictures in a row near the bottom. The row rises into view and
// sinks away after six seconds without input.
#include "MyGame.h"
#include "menu_input.h"

enum PauseChoiceId { kPauseQuit = 0, kPauseResume = 1, kPauseOptions = 2, kPauseChoices = 3 };

enum {
    kResumeFrame = 0, kQuitFrame = 1, kOptionsFrame = 3, kOptionsOverFrame = 4
};

static const float kRowAboveBottom = 128;   // canvas units from the bottom edge to the row
static const int32_t kIdleUpdates = 360;    // six seconds at 60 updates a second
static const int32_t kRisePerUpdate = 64;   // canvas units
static const int32_t kSinkPerUpdate = 4;
static const int32_t kSlideMax = 480;
static const float kSelectedDrawSize = 1.5f;
static const float kHueStepMs = 32;         // the clear colour turns one degree per 32 ms
static const float kHueLow = 0, kHueHigh = 40;

void MyGame::PauseMenu() {
    ResetDraw();
    SetCLSRot(static_cast<float>(Mills()) / kHueStepMs, kHueLow, kHueHigh);
    SetCol(255, 255, 255);
    SetSize(1);
    Text(100, 100, "Paused!", 0);
    // The row sits where the slide of the previous update left it.
    const float y = static_cast<float>(static_cast<int32_t>(ScreenH - kRowAboveBottom + PauseSlide));
    PauseSlideStep();
    ResetDraw();
    const int keyActivation = PauseKeyActivation();
    PauseButtons(y, keyActivation);
    PauseChoiceStep();
}

// The row rises while there was input in the last six seconds and sinks
// after. The idle count stops at the point where the row sinks, so a long
// pause never runs it past the end of its range.
void MyGame::PauseSlideStep() {
    if (PauseIdle > -kIdleUpdates) PauseIdle -= 1;
    if (PauseIdle > -kIdleUpdates) {
        PauseSlide -= kRisePerUpdate;
    } else {
        PauseSlide += kSinkPerUpdate;
    }
    if (PauseSlide < 0) PauseSlide = 0;
    if (PauseSlide > kSlideMax) PauseSlide = kSlideMax;
    if (MouseDownAll) PauseIdle = 0;
}

// Whether confirm, button 2, back or start acts on the selected button this
// update. Also lets the key and pointer latches go once their inputs are up.
int MyGame::PauseKeyActivation() {
    static const int keys[4] = {CtrlButton1, CtrlButton2, CtrlBack, CtrlStart};
    bool released = true, pressed = false;
    for (int k : keys) {
        if (Joy(k) >= kPauseRelease) released = false;
        if (Joy(k) > kPausePress) pressed = true;
    }
    if (released) KeyLatch[LatchConfirm] = 0;
    // A mouse button held while the game paused must be let go before a
    // picture takes it: held over quit it would leave at once, losing edits.
    if (MouseDownAll == 0) TouchLatch[LatchPointer] = 0;
    if (!pressed || KeyLatch[LatchConfirm] != 0) return 0;
    PauseIdle = 0;
    return 1;
}

static int WrappedPauseChoice(int choice) {
    if (choice < 0) return kPauseChoices - 1;
    if (choice > kPauseChoices - 1) return 0;
    return choice;
}

// Draws one picture of the row and tells whether it is activated: by the
// pointer held over it with the pointer latch free, or by a key when selected.
// The button is read from the update's sample, as the latch is let go by it
// and as the options page reads it: a press taken a poll earlier would carry
// on into that page, past the latches set when it opens.
int MyGame::PauseButton(float x, float y, int frame, int choice, int keyActivation) {
    const bool selected = PauseChoice == choice;
    SetSize(selected ? kSelectedDrawSize : 1.0f);
    const bool pointer =
        ButtonOver(ImageIcons, x, y, frame) > 0 && MouseDownAll != 0 && TouchLatch[LatchPointer] == 0;
    return pointer || (selected && keyActivation) ? 1 : 0;
}

void MyGame::PauseButtons(float y, int keyActivation) {
    PauseChoice = WrappedPauseChoice(PauseChoice);
    if (PauseButton(ScreenW / 2, y, kResumeFrame, kPauseResume, keyActivation)) PauseResume();
    if (PauseButton(ScreenW * 0.25f, y, kQuitFrame, kPauseQuit, keyActivation)) PauseQuit();
    // The options picture turns one way with its overlay turning the other.
    PauseSpin = static_cast<int32_t>(TrueMod(static_cast<int64_t>(PauseSpin) + 1, 360));
    const float x = ScreenW * 0.75f;
    SetRot(static_cast<float>(-PauseSpin));
    const int options = PauseButton(x, y, kOptionsFrame, kPauseOptions, keyActivation);
    SetRot(static_cast<float>(PauseSpin));
    DrawImg(ImageIcons, x, y, kOptionsOverFrame);
    SetRot(0);
    if (options) PauseOptions();
}

void MyGame::PauseChoiceStep() {
    if (Joy(CtrlLeft) < kPauseRelease && Joy(CtrlRight) < kPauseRelease) KeyLatch[LatchDirection] = 0;
    static const int steps[2][2] = {{CtrlRight, 1}, {CtrlLeft, -1}};
    for (const auto& step : steps) {
        if (KeyLatch[LatchDirection] != 0 || Joy(step[0]) <= kPausePress) continue;
        PauseChoice += step[1];
        KeyLatch[LatchDirection] = 1;
        PlaySFX(SoundMove);
        PauseIdle = 0;
    }
    PauseChoice = WrappedPauseChoice(PauseChoice);
}

void MyGame::PauseResume() {
    Paused = 0;
    PlaySFX(SoundConfirm, 1.0f);
    LockKeys();
}

void MyGame::PauseQuit() {
    Paused = 0;
    PlaySFX(SoundConfirm, 1.0f);
    LockKeys();
    EndGame(-1);
    GameMode = ModeLeaveToMenu;
}

// Paused stays 1, so this menu comes back when the options page closes.
void MyGame::PauseOptions() {
    MenuPage = PageOptions;
    PlaySFX(SoundConfirm, 1.0f);
    LockKeys();
}
