// The tiles in and around the player's cell acting on him, in their order:
// teleporter, see-saw, crumbling floors, mines, keys, gates, a pushable mine
// below, switches and plungers, springs, spheres, and the three ends of a
// level (deadly tile, crushed, exit). Then, after the move, what a cell does
// when he has left it (see-saw, pop-up block).
//
// Every rule sees the neighbourhood as it was at the start of the update,
// and writes at the cell the player had then: a teleport moves him, but the
// rules after it still act around the cell he stood in.
#include "MyGame.h"
#include "play_timers.h"

static const int kTeleportScanSteps = 1500;   // more than one pass over the grid
static const float kHighSpringUpdates = 70, kLowSpringUpdates = 40;
static const float kHighSpringRows = 5, kLowSpringRows = 3;

void MyGame::TileRules() {
    const int x = PlayerCellX(), y = PlayerCellY();
    if (NearType(5) == TileTeleporter) TeleportFrom(x, y);
    if (NearType(5) == TileSeeSawLeft || NearType(5) == TileSeeSawRight) {
        Near[5] = TileSeeSawActive;
        Put(x, y, LayerTile, TileSeeSawActive);
    }
    if (NearType(2) == TileCrumblingFloor) {
        Put(x, y + 1, LayerTile, TileCrumbling3);
        Put(x, y + 1, LayerCountdown, kCrumbleStage);
    }
    if (NearType(5) == TileCrumblingFloor && Pad.grab) {
        Put(x, y, LayerTile, TileCrumbling3);
        Put(x, y, LayerCountdown, kCrumbleStage);
    }
    LightMinesAround(x, y);
    PickUpKeys(x, y);
    OpenGates(x, y);
    if (NearType(2) == TilePushableMine) {
        Put(x, y + 1, LayerTile, TilePushableMineLit1);
        Put(x, y + 1, LayerResting, 0);
        Put(x, y + 1, LayerCountdown, kMineFuse);
        PlaySFX(SoundFuse, 1);
    }
    PressSwitchOrPlunger(x, y);
    LaunchSpring(x, y);
    CollectSphere(x, y);
    EndingRules();
}

// Sends the player to the next teleporter in reading order, wrapping at the
// end of the grid; both ends are marked used so he is not sent on again.
void MyGame::TeleportFrom(int x, int y) {
    Put(x, y, LayerTile, TileTeleporterUsed);
    const int w = GridColumns(), h = GridRows();
    if (w <= 0 || h <= 0) return;
    int cx = x, cy = y;
    for (int step = 0; step < kTeleportScanSteps; step++) {
        if (++cx >= w) {
            cx = 0;
            if (++cy >= h) cy = 0;
        }
        if (Whole(isAt(cx, cy, LayerTile)) != TileTeleporter) continue;
        PlayState[PlayerX] = static_cast<float>(cx);
        PlayState[PlayerY] = static_cast<float>(cy);
        EnterMove(MoveTeleport, 0);
        Put(cx, cy, LayerTile, TileTeleporterUsed);
        return;
    }
}

// A mine below, left, right or above is lit; a diagonal one is not.
void MyGame::LightMinesAround(int x, int y) {
    static const int sides[4][3] = {{2, 0, 1}, {4, -1, 0}, {6, 1, 0}, {8, 0, -1}};
    for (const auto& s : sides) {
        if (NearType(s[0]) != TileMine) continue;
        Put(x + s[1], y + s[2], LayerTile, TileMineLit1);
        Put(x + s[1], y + s[2], LayerCountdown, kMineFuse);
        PlaySFX(SoundFuse, 1, 0.35f);
    }
}

void MyGame::PickUpKeys(int x, int y) {
    for (int key = TileKeyRed; key <= TileKeyBlue; key++) {
        if (NearType(5) == key && AddInv(key) == 1) {
            Put(x, y, LayerTile, TileNothing);
            PlaySFX(SoundKey);
        }
    }
}

// A gate opens when the player presses toward it holding a key of its colour.
void MyGame::OpenGates(int x, int y) {
    struct Side { int near, dx, dy, control; };
    static const Side sides[4] = {
        {2, 0, 1, CtrlDown}, {8, 0, -1, CtrlUp}, {4, -1, 0, CtrlLeft}, {6, 1, 0, CtrlRight}};
    for (int colour = 0; colour < 3; colour++) {
        for (const Side& s : sides) {
            if (NearType(s.near) != TileGateRed + colour || Joy(s.control) <= kControlPressed) continue;
            if (UseInv(TileKeyRed + colour) != 1) continue;
            Put(x + s.dx, y + s.dy, LayerTile, TileBurst);
            PlaySFX(SoundGate);
        }
    }
}

// Standing on a switch presses it once: the press flips the phase, after
// which the rule no longer applies to it. A plunger stays down while stood on.
void MyGame::PressSwitchOrPlunger(int x, int y) {
    const int here = NearType(5);
    if ((here == TileSwitchOpen && TogglePhase == 0) || (here == TileSwitchClosed && TogglePhase == 1))
        Put(x, y, LayerState, isAt(x, y, LayerState) + 1);
    if (here == TilePlungerSlow) Put(x, y, LayerState, kPlungerSlowTime);
    if (here == TilePlungerQuick) Put(x, y, LayerState, kPlungerQuickTime);
}

// A spring fires again only once the play field has run its timer down.
void MyGame::LaunchSpring(int x, int y) {
    const int here = NearType(5);
    if (here != TileSpringHigh && here != TileSpringLow) return;
    if (isAt(x, y, LayerState) != 0 || PlayState[MoveState] != MoveIdle) return;
    const bool high = here == TileSpringHigh;
    Put(x, y, LayerState, high ? kHighSpringUpdates : kLowSpringUpdates);
    EnterMove(MoveSpring, high ? kHighSpringRows : kLowSpringRows);
    PlaySFX(high ? SoundSpringHigh : SoundSpringLow, Rnd(0.9f, 1.0f));
}

// The sphere goes with three rows of eight throws of blue sparks.
void MyGame::CollectSphere(int x, int y) {
    if (NearType(5) != TileSphere) return;
    Put(x, y, LayerTile, TileNothing);
    PlaySFX(SoundSphere, 1);
    struct Throw { float dx, ky, kx, dy, angle, lo, hi; };
    // Position (dx + kx k, dy + ky k) tiles from the cell, for row offset k.
    static const Throw throws[8] = {
        {-0.4f, 0.3f, 0, 0, -90, 6.8f, 8.2f}, {0.4f, 0.3f, 0, 0, 90, 6.8f, 8.2f},
        {0, 0, 0.4f, -0.3f, 180, 6.8f, 8.2f}, {0, 0, 0.4f, 0.3f, 0, 6.8f, 8.2f},
        {-0.4f, 0.3f, 0, 0, -90, 3.8f, 4.2f}, {0.4f, 0.3f, 0, 0, 90, 3.8f, 4.2f},
        {0, 0, 0.4f, -0.3f, 180, 3.4f, 8.2f}, {0, 0, 0.4f, 0.3f, 0, 3.8f, 4.2f}};
    const float cx = static_cast<float>(x * kTileUnits), cy = static_cast<float>(y * kTileUnits);
    for (int k = -1; k <= 1; k++) {
        for (const Throw& t : throws) {
            float px = cx + (t.dx + t.kx * k) * kTileUnits;
            float py = cy + (t.dy + t.ky * k) * kTileUnits;
            float hue = static_cast<float>(Rand(200, 240));
            ThrowParticle(px, py, hue, 1, 6, t.angle, Rnd(t.lo, t.hi));
        }
    }
}

// Spikes kill, a solid in his own cell crushes an idle player, and the exit
// ends the level once no sphere is left.
void MyGame::EndingRules() {
    const int here = NearType(5);
    if (isDeadly(here)) EndLevel(OutcomeKilled, SoundDeath);
    if (isSolid(here, 0) && PlayState[MoveState] == MoveIdle) EndLevel(OutcomeCrushed, SoundDeath);
    if (here == TileExit && AllCollected == 1) EndLevel(OutcomeExit, SoundExit);
}

// A see-saw tips toward the side he left by; a pop-up block closes behind him.
void MyGame::LeavingRules() {
    const int oldX = Whole(PlayState[PrevPlayerX]);
    const int oldY = Whole(PlayState[PrevPlayerY]);
    const int old = Whole(isAt(oldX, oldY, LayerTile));
    if (old == TileSeeSawActive) {
        if (PlayState[PlayerX] < PlayState[PrevPlayerX]) Put(oldX, oldY, LayerTile, TileSeeSawLeft);
        if (PlayState[PlayerX] > PlayState[PrevPlayerX]) Put(oldX, oldY, LayerTile, TileSeeSawRight);
    }
    if (old == TilePopUpBlock) {
        Put(oldX, oldY, LayerTile, TileWall);
        PlaySFX(SoundThunk);
    }
}
