// What the player may do in this update (the movement permissions) and the
// move he starts. Each start needs the player idle when it is tested, so the
// first that fires wins; the jumps may also cut the first half of a step.
#include "MyGame.h"

#include <cmath>

static const float kJumpCutOffset = 0.5f;   // a step this far along can no longer become a jump

void MyGame::ResetPermissions() {
    CanUp = CanDown = 0;
    CanLeft = CanRight = CanJumpLeft = CanJumpRight = HeadRoom = 1;
}

// Later assignments override earlier ones.
void MyGame::WorkOutPermissions() {
    const int x = PlayerCellX(), y = PlayerCellY();
    if (isLadder(NearType(5))) CanUp = CanDown = 1;
    if (isSolid(NearType(2), 0)) CanDown = 0;
    if (isFloor(NearType(2))) CanDown = 0;
    if (isLadder(NearType(2))) CanDown = 1;
    if (isBar(NearType(5)) && Pad.grab) CanUp = 1;
    if (isBar(NearType(2)) && Pad.grab) CanDown = 1;
    if (x <= 0) CanLeft = CanJumpLeft = 0;
    if (x >= GridColumns() - 1) CanRight = CanJumpRight = 0;
    if (y <= 0) CanUp = CanJumpLeft = CanJumpRight = 0;
    if (y >= GridRows() - 1) CanDown = 0;
    if (isSolid(NearType(4), -1)) CanLeft = 0;
    if (isSolid(NearType(6), 1)) CanRight = 0;
    if (isSolid(NearType(8), 0)) CanUp = HeadRoom = 0;
    if (isSolid(NearType(2), 0)) CanDown = 0;
    if (isSolid(NearType(7), -1)) CanJumpLeft = 0;
    if (isSolid(NearType(9), 1)) CanJumpRight = 0;
}

static bool Idle(const MyGame& g) { return g.PlayState[MoveState] == MoveIdle; }

bool MyGame::Pressed(int dir) { return dir < 0 ? Pad.left : Pad.right; }

// The keypad element of the cell beside the player in direction dir.
static int Beside(int dir) { return dir < 0 ? 4 : 6; }

void MyGame::StartMoves() {
    bool supported = isFloor(NearType(2)) || isLadder(NearType(2)) || isLadder(NearType(5)) ||
                     (isGrippable(NearType(5)) && Pad.grab);
    StartSlide();
    if (!supported && Idle(*this)) EnterMove(MoveFall);
    StartClimb();
    if (Pad.grab) StartPushOrPull();
    if (Settings[ControlMode] == ControlFacingJump) StartFacingJump();
    else StartSeparateJumps();
    StartTurn();
    StartCarried();
}

// With grab held, a slide carries the player down and away diagonally.
void MyGame::StartSlide() {
    if (!Pad.grab || !Idle(*this)) return;
    int dir = NearType(5) == TileSlideLeft ? -1 : (NearType(5) == TileSlideRight ? 1 : 0);
    if (dir == 0) return;
    if (isSolid(NearType(dir < 0 ? 1 : 3), dir)) return;
    EnterMove(MoveSlide);
    PlayState[Facing] = static_cast<float>(dir);
    PlayState[PlayerOffsetX] = dir * PlaySpeed;
    PlaySFX(SoundSlide);
}

void MyGame::StartClimb() {
    if (Pad.up && Idle(*this) && CanUp == 1) {
        PlayState[PlayerOffsetY] = -PlaySpeed;
        EnterMove(MoveClimb);
    }
    if (Pad.down && Idle(*this) && CanDown == 1) {
        PlayState[PlayerOffsetY] = PlaySpeed;
        EnterMove(MoveClimb);
    }
}

// ---- pushing and pulling ----

// A resting block that has (all but) finished sliding into its cell.
bool MyGame::IsStillBlock(int x, int y) {
    return IsBlock(Whole(isAt(x, y, LayerResting))) && isAt(x, y, LayerSlideX) == 0 &&
           isAt(x, y, LayerSlideY) == 0;
}

bool MyGame::IsObjectFree(int x, int y) {
    return isAt(x, y, LayerResting) == 0 && isAt(x, y, LayerSlideX) == 0 &&
           isAt(x, y, LayerSlideY) == 0;
}

bool MyGame::StartPushOrPull() {
    if (!Idle(*this) || PlayState[PlayerOffsetX] != 0) return false;
    const int x = PlayerCellX(), y = PlayerCellY();
    // Push, left then right: the block ahead moves one cell on, into a free cell.
    for (int dir : {-1, 1}) {
        const int ahead = x + dir, beyond = x + 2 * dir;
        if (Pressed(dir) && IsStillBlock(ahead, y) && !isSolid(beyond, y, dir) && IsObjectFree(beyond, y))
            return MoveBlock(ahead, beyond, y, dir, PushPullPushing);
    }
    // Pull, left then right: the block behind follows into the player's cell.
    for (int dir : {-1, 1}) {
        const int behind = x - dir;
        if (Pressed(dir) && IsStillBlock(behind, y) && !isSolid(x + dir, y, dir) && IsObjectFree(x, y))
            return MoveBlock(behind, x, y, dir, PushPullPulling);
    }
    return false;
}

// The player starts a half-speed step in dir; the block is moved at once and
// drawn sliding from where it came (the play field eases the offset away).
bool MyGame::MoveBlock(int fromX, int toX, int y, int dir, int mode) {
    PlayState[PushPullMode] = static_cast<float>(mode);
    PlayState[PlayerOffsetX] = dir * PlaySpeed * 0.5f;
    EnterMove(MoveWalk);
    PlayState[Facing] = static_cast<float>(dir);
    PlaySFX(SoundPushPull, Rnd(0.9f, 1.1f));
    float block = isAt(fromX, y, LayerResting);
    float cameFrom = fromX > toX ? 1.0f : -1.0f;
    Put(toX, y, LayerResting, block);
    Put(fromX, y, LayerResting, 0);
    Put(toX, y, LayerSlideX, cameFrom * (1 - PlaySpeed * 0.5f));
    Put(toX, y, LayerSlideY, 0);
    return true;
}

// ---- jumps and walking ----

bool MyGame::ReadyToJump() {
    float state = PlayState[MoveState];
    return state == MoveIdle ||
           (state == MoveWalk && std::fabs(PlayState[PlayerOffsetX]) < kJumpCutOffset);
}

// freshClock: the jump counts its ticks from 0; otherwise from what the
// move clock holds.
void MyGame::StartJump(int dir, bool freshClock) {
    if (freshClock) EnterMove(MoveJump, 0);
    else EnterMove(MoveJump);
    PlayState[PlayerOffsetX] = 0;
    PlayState[Facing] = static_cast<float>(dir);
    PlaySFX(SoundJump);
}

void MyGame::StartWalk(int dir) {
    if (!Idle(*this) || !Pressed(dir) || (dir > 0 ? CanRight : CanLeft) != 1) return;
    PlayState[PlayerOffsetX] = dir * PlaySpeed;
    EnterMove(MoveWalk);
}

// Separate jump inputs; the walk takes any free step before a turn is
// considered. MoveTick is left alone: after a spring stopped by a ceiling it
// holds the rows not yet risen and the jump starts its rise there.
void MyGame::StartSeparateJumps() {
    if (Pad.jumpLeft && ReadyToJump() && CanJumpLeft == 1 && HeadRoom == 1 &&
        PlayState[JumpLeftLatch] == 0) {
        PlayState[JumpLeftLatch] = 1;
        StartJump(-1, false);
    }
    if (Pad.jumpRight && ReadyToJump() && CanJumpRight == 1 && HeadRoom == 1 &&
        PlayState[JumpRightLatch] == 0) {
        PlayState[JumpRightLatch] = 1;
        StartJump(1, false);
    }
    StartWalk(1);
    StartWalk(-1);
}

// Either jump input jumps the way the player faces; pressing against Facing
// turns him first.
void MyGame::StartFacingJump() {
    bool jump = Pad.jumpLeft || Pad.jumpRight;
    bool latchesClear = PlayState[JumpLeftLatch] == 0 && PlayState[JumpRightLatch] == 0;
    for (int dir = -1; dir <= 1; dir += 2) {
        bool facing = dir < 0 ? PlayState[Facing] < 0 : PlayState[Facing] > 0;
        int can = dir < 0 ? CanJumpLeft : CanJumpRight;
        if (jump && ReadyToJump() && HeadRoom == 1 && latchesClear && facing && can == 1) {
            PlayState[JumpLeftLatch] = PlayState[JumpRightLatch] = 1;
            StartJump(dir, true);
        }
    }
    if (PlayState[Facing] > 0) StartWalk(1);
    if (PlayState[Facing] < 0) StartWalk(-1);
}

void MyGame::StartTurn() {
    if (!Idle(*this)) return;
    if ((Pad.right && PlayState[Facing] < 0) || (Pad.left && PlayState[Facing] > 0)) {
        EnterMove(MoveTurn, 0);
    }
}

// Travellators carry the player standing on them; on ice he keeps walking
// the way he faces.
void MyGame::StartCarried() {
    const int below = NearType(2);
    // Travellators, then ice; each right first.
    for (int dir : {1, -1}) {
        const int travellator = dir > 0 ? TileTravellatorRight : TileTravellatorLeft;
        if (below == travellator && !isSolid(NearType(Beside(dir)), dir) && Idle(*this)) {
            PlayState[PlayerOffsetX] = dir * PlaySpeed;
            EnterMove(MoveWalk);
            PlayState[Facing] = static_cast<float>(dir);
        }
    }
    const bool ice = below == TileIcedBar || below == TileIcedBrick;
    for (int dir : {1, -1}) {
        const bool facing = dir > 0 ? PlayState[Facing] > 0 : PlayState[Facing] < 0;
        if (ice && facing && !isSolid(NearType(Beside(dir)), dir) && Idle(*this)) {
            PlayState[PlayerOffsetX] = PlayState[Facing] * PlaySpeed;
            EnterMove(MoveWalk);
        }
    }
}
