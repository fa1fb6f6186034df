// The main loop: pacing of updates and renders, one update from input to the
// handed-over frame, and the mode machine that runs one mode step per update.
#include "MyGame.h"

#include <algorithm>
#include <cstdint>

#include "loop_watch.h"

void (*LoopWatch)(int step) = nullptr;

static void Watch(int step) {
    if (LoopWatch) LoopWatch(step);
}

// Pacing while the window has the focus, and without it.
static const int32_t kFocusPeriodMs = 16;
static const int32_t kIdlePeriodMs = 150;
// A due time this far ahead of the clock means the clock went back.
static const int32_t kClockBackMs = 10000;
// The longest save there is runs 61 steps; the bound only guards a damaged step counter.
static const int kSaveStepGuard = 1000;

// ---- framework calls the loop needs ----

void VorlCore::Heartbeat() { ThisGame.KeepAlive(); }

// ---- the loop ----

void MyGame::GameLoop() {
    GameBreak = 0;
    while (GameBreak == 0) {
        // Without a window nothing can ever give the focus or close it: a
        // missing window is a request to quit, so the pending save still runs.
        if (!WindowOpen()) {
            Debuglog("No window: quitting");
            GameBreak = 1;
            break;
        }
        KeepAlive();
    }
    for (int guard = 0; SaveStep > 0 && guard < kSaveStepGuard; guard++) SaveBit();
    Terminate();
}

// The clock as a due time `period` ms ahead; wraps rather than overflows.
static int32_t DueAfter(int64_t clock, int32_t period) {
    return static_cast<int32_t>(static_cast<uint32_t>(clock + period));
}

// Whether the due time has come (or the clock went back behind it), and if
// so the due time moves on to `period` ms from now.
static bool TakeDue(MyGame& g, int32_t& due, int32_t period) {
    int64_t clock = g.Mills();
    if (clock >= due) {
        due = DueAfter(clock, period);
        return true;
    }
    clock = g.Mills();
    if (clock < static_cast<int64_t>(due) - kClockBackMs) {
        due = DueAfter(clock, period);
        return true;
    }
    return false;
}

// Without focus a late due time steps on by the period, not from the clock.
static bool TakeIdleDue(MyGame& g, int32_t& due) {
    int64_t clock = g.Mills();
    if (clock > due) {
        due = DueAfter(due, kIdlePeriodMs);
        return true;
    }
    clock = g.Mills();
    if (clock < static_cast<int64_t>(due) - kClockBackMs) {
        due = DueAfter(clock, kIdlePeriodMs);
        return true;
    }
    return false;
}

// Sleeps until the earlier due time has come, instead of reading the clock
// until it does: a loop that spins holds a processor core busy doing
// nothing. Never longer than one period: a due time further ahead means the
// clock went back, and the next pass resets it.
static void RestUntilDue(MyGame& g) {
    const int64_t due = std::min(g.NextUpdate, g.NextRender);
    const int64_t wait = std::min<int64_t>(due - g.Mills(), kFocusPeriodMs);
    if (wait > 0) g.Rest(static_cast<int>(wait));
}

void MyGame::KeepAlive() {
    // Held within their ranges: a volume or overscan out of range would
    // reach the mixer and the projection as it stands.
    SFXVol = SettingSfxVolume();
    MusicVol = SettingMusicVolume();
    Overscan = SettingOverscan();
    if (Active == 1) {
        if (TakeDue(*this, NextUpdate, kFocusPeriodMs)) Update();
        if (TakeDue(*this, NextRender, kFocusPeriodMs)) Render();
        if (Paused != 1) MusicHandler();
        RestUntilDue(*this);
        return;
    }
    if (TakeIdleDue(*this, NextUpdate)) PollInput(Settings[InvertYSetting]);
    if (TakeIdleDue(*this, NextRender)) Render();
    Rest(kIdlePeriodMs);
}

void MyGame::Update() {
    MouseDownAll = mdall() ? 1 : 0;
    PrevMills = NowMills;
    NowMills = Mills();
    int64_t ms = static_cast<int64_t>(NowMills) - PrevMills;
    if (ms < 5) ms = 5;
    if (ms > 128) ms = 128;
    Delta = static_cast<float>(ms) / 16.666666666666668f;
    PollInput(Settings[InvertYSetting]);
    ResetDraw();
    if (LoadTo > 0) {
        Loader();
        BufferGame();
        return;
    }
    LoopTarget();
    SaveBit();
    BufferGame();
}

void MyGame::Render() { RenderGame(ScreenW, ScreenH); }

// ---- the mode machine ----

void MyGame::LoopTarget() {
    PlayState[LevelWidth] = 39;
    PlayState[LevelHeight] = 24;
    PlayState[LevelStride] = 40;
    PlayState[LevelRows] = 25;
    if (MenuPage == PageNone) RunModeStep();
    RunOverlayPage();
    Watch(StepParticles);
    DoParticles();
}

void MyGame::RunModeStep() {
    switch (GameMode) {
        case ModeMenu: MenuStep(); break;
        case ModeLeaveToMenu:
            Watch(StepLeaveToMenu);
            LoadMenu();
            break;
        case ModeAward:
            Watch(StepAward);
            GiveClothes();
            break;
        case ModePlay: PlayStep(); break;
        case ModeStartGame:
            Watch(StepStartGame);
            LoadGame();
            break;
        case ModeAfterLevel:
            Watch(StepAfterLevel);
            AfterLevel();
            break;
        default: break;   // an unknown mode runs nothing
    }
}

// The main menu, or while a save runs the "Saving" screen.
void MyGame::MenuStep() {
    EditorEntry = EditorEntryEditor;
    if (SaveStep == 0) {
        Watch(StepMenu);
        DoMenu();
        LevelEdited = 0;
    }
    // Tested again: the menu may just have armed a save.
    if (SaveStep > 0) {
        Watch(StepSavingScreen);
        Menu_Background();
        ResetDraw();
        SetSize(2);
        Text(ScreenW / 2, ScreenH * 0.75f, "Saving", 1);
    }
}

// Play or the editor's screens, or the pause menu over them.
void MyGame::PlayStep() {
    if (Paused == 0) {
        if (EditState == EditTestPlay) TestPlayExit();
        if (SubMode == SubModePlay) {
            Watch(StepDoGame);
            DoGame();
            if (EditState != EditTestPlay) Ingame();
        }
        if (SubMode == SubModeEdit) {
            RunEditorScreen();
            if (EditState != EditTestPlay) Ingame();
        }
    }
    if (Paused == 1) {
        Watch(StepPauseMenu);
        PauseMenu();
    }
}

// Whether the back input (Escape or control 8) acts this update; releases
// the back latch once both have been let go.
bool MyGame::BackPressed() {
    if (PlayKey(FlagEscape) == 0 && Joy(CtrlStart) < kPauseRelease) KeyLatch[LatchPause] = 0;
    return (PlayKey(FlagEscape) != 0 || Joy(CtrlStart) > kPausePress) && KeyLatch[LatchPause] == 0;
}

// In test play the back input returns to the editor at once.
void MyGame::TestPlayExit() {
    if (!BackPressed()) return;
    Watch(StepTestPlayExit);
    SubMode = SubModeEdit;
    EditState = EditEditing;
    LockKeys();
    StopMusic();
    ReloadLevel();
}

void MyGame::RunEditorScreen() {
    switch (EditorEntry) {
        case EditorEntryEditor:
            Watch(StepEditor);
            Editor();
            break;
        case EditorEntryPackName:
            Watch(StepPackName);
            EnterLevelPackName();
            break;
        case EditorEntryAuthor:
            Watch(StepAuthor);
            EnterAuthorName();
            break;
        default: break;
    }
}

// The overlay page now open, run in place of the mode step.
void MyGame::RunOverlayPage() {
    switch (MenuPage) {
        case PageOptions:
            Watch(StepOptions);
            Options();
            break;
        case PageRedefineKeys:
            Watch(StepRedefineKeys);
            RedefineKeys();
            break;
        case PageEnterYourName:
            Watch(StepEnterYourName);
            EnterYourName();
            break;
        default: break;
    }
}

// The pause check after a play or editor step.
void MyGame::Ingame() {
    Watch(StepIngame);
    ResetDraw();
    SetSize(1);
    SetCol(255, 255, 255, 0.4f);
    if (!BackPressed()) return;
    Paused = 1;
    PauseChoice = 1;
    LockKeys();
}

void MyGame::LoadMenu() {
    // Leaving the editor (or its test play) without saving: the pack text is
    // read again so the abandoned edits are never played or written later.
    if (SubMode == SubModeEdit || EditState == EditTestPlay) DropUnsavedEdits();
    Save();
    StopMusic();
    PlaySFX(SoundStartUp, 1.0f);
    EndBannerActive = 0;
    GameMode = ModeMenu;
}

void MyGame::EndGame(int reason) {
    if (EndBannerActive != 0) return;
    EndBannerActive = reason;
    EndReason = reason;
}
