// One update of level play, as a list of phases: the controls, the play
// field, the display, then (once the intro card is over) the tile rules at
// the player, what he may do and the move he starts; then the move in
// progress, his sprite, the end of the level and the pictures on top.
#include "MyGame.h"
#include "play_timers.h"

static const float kWalkSpeed = 0.1f;        // tiles per update
static const int kOutcomeShowUpdates = 60;   // the level's end stays on screen this long
static const float kPlayerDrawSize = 4.0f;
static const float kFacingShift = 2.0f;      // sprite x shift toward Facing, canvas units

void MyGame::DoGame() {
    SamplePlayControls();
    SetPlaySpeed();
    DrawMap();
    if (!ScreenshotMode) DrawHud();
    ExitBurst();
    if (PlayState[LevelStartTimer] < 1) {
        GetMatrix(PlayerCellX(), PlayerCellY());
        ResetPermissions();
        TileRules();
        WorkOutPermissions();
        StartMoves();
    }
    // Uses the cache even while the intro card holds play.
    Pad.gripping = isGrippable(NearType(5)) && Pad.grab;
    PlayState[PrevPlayerX] = PlayState[PlayerX];
    PlayState[PrevPlayerY] = PlayState[PlayerY];
    AdvanceMove();
    if (PlayState[MoveState] != MoveWalk) PlayState[PushPullMode] = PushPullNone;
    if (PlayState[MoveState] == MoveIdle) PlayState[StepSoundMark] = 0;
    DrawPlayer();
    PlaceHud();
    OutcomeStep();
    if (PlayState[PlayerX] != PlayState[PrevPlayerX] ||
        PlayState[PlayerY] != PlayState[PrevPlayerY])
        LeavingRules();
    TutorialHints();
    IntroCard();
    GiveUp();
}

// The pressed flags; a jump input counts only while its latch is clear, and
// its latch clears once the input is let go, so one press is one jump.
void MyGame::SamplePlayControls() {
    Pad.up = Joy(CtrlUp) > kControlPressed;
    Pad.right = Joy(CtrlRight) > kControlPressed;
    Pad.down = Joy(CtrlDown) > kControlPressed;
    Pad.left = Joy(CtrlLeft) > kControlPressed;
    Pad.grab = Joy(CtrlGrab) > kControlPressed;
    Pad.jumpLeft = Joy(CtrlJumpLeft) > kControlPressed && PlayState[JumpLeftLatch] == 0;
    Pad.jumpRight = Joy(CtrlJumpRight) > kControlPressed && PlayState[JumpRightLatch] == 0;
    if (Joy(CtrlJumpLeft) < kControlPressed) PlayState[JumpLeftLatch] = 0;
    if (Joy(CtrlJumpRight) < kControlPressed) PlayState[JumpRightLatch] = 0;
}

// A late update takes a double step instead of scaling by Delta.
void MyGame::SetPlaySpeed() {
    int mode = Whole(PlayState[PushPullMode]);
    PlaySpeed = (mode == PushPullPulling || mode == PushPullPushing) ? kWalkSpeed / 2 : kWalkSpeed;
    JumpTicks = 1;
    if (Delta > kLateDelta) {
        PlaySpeed *= 2;
        JumpTicks = 2;
    }
}

int MyGame::NearType(int k) { return Whole(Near[k]); }

int MyGame::PlayerCellX() { return Whole(PlayState[PlayerX]); }

int MyGame::PlayerCellY() { return Whole(PlayState[PlayerY]); }

void MyGame::DrawPlayer() {
    float facing = PlayState[Facing];
    if (facing < 0) SetSize(-kPlayerDrawSize, kPlayerDrawSize);
    else SetSize(kPlayerDrawSize);
    float shift = facing > 0 ? kFacingShift : (facing < 0 ? -kFacingShift : 0);
    DrawImg(ImageSprites, PlayState[PlayerPixelX] + shift - ScrollX,
            PlayState[PlayerPixelY] - ScrollY, Whole(PlayState[PlayerFrame]));
}

void MyGame::EnterMove(int state) { PlayState[MoveState] = static_cast<float>(state); }

void MyGame::EnterMove(int state, float tick) {
    PlayState[MoveState] = static_cast<float>(state);
    PlayState[MoveTick] = tick;
}

bool MyGame::EndLevel(int outcome, int sound) {
    const float now = PlayState[LevelOutcome];
    const bool open = now == OutcomePlaying || (outcome == OutcomeExit && now < OutcomeExit);
    if (!open) return false;
    PlayState[LevelOutcome] = static_cast<float>(outcome);
    EnterMove(MoveFinished);
    if (sound != kNoSound) FieldSound(sound, 1);
    return true;
}

// The level flow reads StageResult once the end has been shown for a second.
void MyGame::OutcomeStep() {
    StageResult = static_cast<int32_t>(PlayState[LevelOutcome]);
    if (PlayState[LevelOutcome] == OutcomePlaying) return;
    if (PlayState[LevelOutcomeTimer] == 0) StopMusic();
    PlayState[LevelOutcomeTimer] += 1;
    if (PlayState[LevelOutcomeTimer] > kOutcomeShowUpdates) GameMode = ModeAfterLevel;
}
