// The move in progress: one member per move state. A step completes when its
// offset passes 0.99 of a tile: the offset returns to 0, the player's cell
// changes by one and he is idle again.
#include "MyGame.h"

#include <cmath>

static const float kStepDone = 0.99f;        // offset at which a step completes, tiles
static const float kJumpTickMove = 0.125f;   // tiles per jump tick, across and up
static const int kJumpTopTick = 8;           // the jump reaches the cell above and across
static const int kJumpRiseTicks = 9;         // ticks below this still rise
static const int kJumpLastTick = 15;         // past it the jump has flown its second cell
static const int kTurnFlipTick = 5;
static const int kTurnLastTick = 10;
static const int kTeleportLastTick = 32;
static const float kStepSoundEvery = 0.5f;   // two step sounds per cell
static const float kClimbSoundEvery = 2.0f;  // one climb sound per row

// Sprite frames of the player (image slot 0).
enum PlayerFrameId {
    FrameStanding = 0, FrameWalkFirst = 1, FrameClimbFirst = 5, FrameWallGrip = 7,
    FrameExit = 10, FrameHangFirst = 20, FramePullFirst = 32, FramePushFirst = 36,
    FrameCrushed = 41, FrameKilled = 42, FrameJumpFirst = 64, FrameSpringFirst = 68,
    FrameTeleportLast = 8
};

// Advances an animation frame by rate, back to first when it leaves first..last.
static float Animate(float frame, float rate, float first, float last) {
    frame += rate;
    return (frame < first || frame > last) ? first : frame;
}

void MyGame::AdvanceMove() {
    switch (Whole(PlayState[MoveState])) {
        case MoveIdle: MoveStepIdle(); break;
        case MoveWalk: MoveStepWalk(); break;
        case MoveClimb: MoveStepClimb(); break;
        case MoveFall: MoveStepFall(); break;
        case MoveJump: MoveStepJump(); break;
        case MoveTurn: MoveStepTurn(); break;
        case MoveFinished: MoveStepFinished(); break;
        case MoveSlide: MoveStepSlide(); break;
        case MoveSpring: MoveStepSpring(); break;
        case MoveTeleport: MoveStepTeleport(); break;
        default: break;
    }
}

// Standing, hanging, holding a wall grip, or turned away from a block to pull it.
void MyGame::MoveStepIdle() {
    const int x = PlayerCellX(), y = PlayerCellY();
    PlayState[PlayerFrame] = Pad.gripping ? FrameHangFirst : FrameStanding;
    // He faces away from the wall of a wall grip, and from a block beside
    // him; each left side first.
    for (int side : {-1, 1}) {
        const int wallGrip = side < 0 ? TileGripWallLeft : TileGripWallRight;
        if (Pad.gripping && NearType(5) == wallGrip) {
            PlayState[Facing] = static_cast<float>(-side);
            PlayState[PlayerFrame] = FrameWallGrip;
        }
    }
    for (int side : {-1, 1}) {
        if (Pad.grab && IsBlock(Whole(isAt(x + side, y, LayerTile)))) {
            PlayState[Facing] = static_cast<float>(-side);
            PlayState[PlayerFrame] = FramePullFirst;
        }
    }
}

void MyGame::MoveStepWalk() {
    const int mode = Whole(PlayState[PushPullMode]);
    const int sound = (mode == PushPullNone && Pad.gripping) ? SoundHandOverHand : SoundStep;
    float& frame = PlayState[PlayerFrame];
    if (mode == PushPullPulling) frame = Animate(frame, 0.25f, FramePullFirst, 35.99f);
    else if (mode == PushPullPushing) frame = Animate(frame, 0.25f, FramePushFirst, 39.99f);
    else if (Pad.gripping) frame = Animate(frame, 0.35f, FrameHangFirst, 24.99f);
    else frame = Animate(frame, 0.35f, FrameWalkFirst, 4.99f);
    float& offset = PlayState[PlayerOffsetX];
    float& mark = PlayState[StepSoundMark];
    if ((offset > 0 && offset > mark) || (offset < 0 && offset < -mark)) {
        mark += kStepSoundEvery;
        PlaySFX(sound, Rnd(0.9f, 1.1f));
    }
    if (offset > 0) {
        PlayState[Facing] = 1;
        offset += PlaySpeed;
        if (offset > kStepDone) {
            offset = 0;
            PlayState[PlayerX] += 1;
            EnterMove(MoveIdle);
        }
    } else if (offset < 0) {
        PlayState[Facing] = -1;
        offset -= PlaySpeed;
        if (offset < -kStepDone) {
            offset = 0;
            PlayState[PlayerX] -= 1;
            EnterMove(MoveIdle);
        }
    }
}

// Moves the vertical offset on by `by` in its own direction and completes
// the row when it passes a tile.
static void RowStep(MyGame& g, float by) {
    float& offset = g.PlayState[PlayerOffsetY];
    if (offset < 0) offset -= by;
    else if (offset > 0) offset += by;
    if (offset < -kStepDone) {
        offset = 0;
        g.PlayState[PlayerY] -= 1;
        g.EnterMove(MoveIdle);
    } else if (offset > kStepDone) {
        offset = 0;
        g.PlayState[PlayerY] += 1;
        g.EnterMove(MoveIdle);
    }
}

void MyGame::MoveStepClimb() {
    PlayState[PlayerFrame] = Animate(PlayState[PlayerFrame], 0.25f, FrameClimbFirst, 8.99f);
    if (std::fabs(PlayState[PlayerOffsetY]) > PlayState[StepSoundMark]) {
        PlaySFX(SoundClimb, Rnd(0.9f, 1.1f));
        PlayState[StepSoundMark] += kClimbSoundEvery;
    }
    RowStep(*this, PlaySpeed);
}

// One row at a time at twice the walking speed.
void MyGame::MoveStepFall() {
    PlayState[PlayerFrame] = Animate(PlayState[PlayerFrame], 0.5f, FrameClimbFirst, 8.99f);
    PlayState[PlayerOffsetY] += PlaySpeed;
    PlayState[PlayerOffsetY] += PlaySpeed;
    RowStep(*this, 0);
}

// Up and across in 8 ticks; then, unless he landed, caught hold or was
// blocked at the top, one more cell across at the same height.
void MyGame::MoveStepJump() {
    for (int i = 0; i < JumpTicks && PlayState[MoveState] == MoveJump; i++) {
        PlayState[PlayerFrame] = PlayState[MoveTick] + FrameJumpFirst;
        PlayState[MoveTick] = static_cast<float>(Whole(PlayState[MoveTick] + 1));
        PlayState[PlayerOffsetX] += PlayState[Facing] * kJumpTickMove;
        if (PlayState[MoveTick] < kJumpRiseTicks) PlayState[PlayerOffsetY] -= kJumpTickMove;
        if (PlayState[MoveTick] == kJumpTopTick) JumpTop();
        if (PlayState[MoveTick] > kJumpLastTick) {
            PlayState[PlayerOffsetX] = 0;
            PlayState[PlayerX] += PlayState[Facing];
            PlayState[PlayerOffsetY] = 0;
            EnterMove(MoveIdle, 0);
        }
    }
}

void MyGame::JumpTop() {
    PlayState[PlayerOffsetX] = 0;
    PlayState[PlayerX] += PlayState[Facing];
    PlayState[PlayerOffsetY] = 0;
    PlayState[PlayerY] -= 1;
    GetMatrix(PlayerCellX(), PlayerCellY());
    bool landed = isFloor(NearType(2)) || isLadder(NearType(5)) || isLadder(NearType(2));
    bool caught = (isBar(NearType(5)) || isGrippable(NearType(5))) && Pad.grab;
    bool blocked = (PlayState[Facing] < 0 && isSolid(NearType(4), -1)) ||
                   (PlayState[Facing] > 0 && isSolid(NearType(6), 1));
    if (landed || caught || blocked) {
        EnterMove(MoveIdle, 0);
    }
}

void MyGame::MoveStepTurn() {
    PlayState[MoveTick] += 1;
    if (Whole(PlayState[MoveTick]) == kTurnFlipTick) PlayState[Facing] = -PlayState[Facing];
    if (PlayState[MoveTick] > kTurnLastTick) {
        EnterMove(MoveIdle, 0);
    }
}

void MyGame::MoveStepFinished() {
    float outcome = PlayState[LevelOutcome];
    if (outcome == OutcomeCrushed) PlayState[PlayerFrame] = FrameCrushed;
    if (outcome == OutcomeKilled) PlayState[PlayerFrame] = FrameKilled;
    if (outcome == OutcomeExit) PlayState[PlayerFrame] = FrameExit;
}

void MyGame::MoveStepSlide() {
    PlayState[PlayerFrame] = FrameWallGrip;
    PlayState[PlayerOffsetY] += PlaySpeed;
    float& offset = PlayState[PlayerOffsetX];
    if (offset > 0) {
        offset += PlaySpeed;
        PlayState[Facing] = 1;
    } else if (offset < 0) {
        offset -= PlaySpeed;
        PlayState[Facing] = -1;
    }
    if (offset > kStepDone || offset < -kStepDone) {
        PlayState[PlayerX] += offset > 0 ? 1 : -1;
        PlayState[PlayerY] += 1;
        offset = 0;
        PlayState[PlayerOffsetY] = 0;
        EnterMove(MoveIdle);
    }
}

// Rising row by row; a ceiling or the last row ends the rise with a step
// sideways the way he faces, unless he catches hold above.
void MyGame::MoveStepSpring() {
    PlayState[PlayerOffsetY] -= 2 * PlaySpeed;
    PlayState[PlayerFrame] = Animate(PlayState[PlayerFrame], 0.45f, FrameSpringFirst, 71.99f);
    if (PlayState[PlayerOffsetY] < -1) {
        PlayState[PlayerOffsetY] = 0;
        PlayState[PlayerY] -= 1;
        PlayState[MoveTick] -= 1;
    }
    if (isSolid(NearType(8), 0)) {
        PlayState[PlayerOffsetY] = 0;
        EnterMove(MoveWalk);
    }
    if (PlayState[MoveTick] < 1) EnterMove(MoveWalk);
    if (PlayState[MoveState] == MoveWalk) SpringSideStep();
}

// The side cell is read at the player's cell as it is now: a ceiling stops
// him in the cell he rose from, below the diagonal the cache would name, and
// stepping into a wall there would crush him.
void MyGame::SpringSideStep() {
    const int dir = PlayState[Facing] < 0 ? -1 : (PlayState[Facing] > 0 ? 1 : 0);
    if (dir != 0) {
        if (isSolid(PlayerCellX() + dir, PlayerCellY(), dir)) {
            PlayState[PlayerOffsetX] = 0;
            EnterMove(MoveIdle);
        } else {
            PlayState[PlayerOffsetX] += dir * PlaySpeed;
        }
    }
    if (isGrippable(NearType(8)) && Pad.grab) {
        PlayState[PlayerOffsetX] = 0;
        EnterMove(MoveIdle);
    }
}

void MyGame::MoveStepTeleport() {
    PlayState[PlayerFrame] = static_cast<float>(Rand(0, FrameTeleportLast));
    PlayState[MoveTick] += 1;
    if (PlayState[MoveTick] > kTeleportLastTick) {
        EnterMove(MoveIdle, 0);
    }
}
