// Tiles that act by themselves, run from the play field's cell scan once
// per update in scan order. The families:
//   doors and switches  - shown swapped while TogglePhase is 1; switches sum
//                         their presses into SwitchCount
//   plungers            - run down after a press, flipping the doors meanwhile
//   springs             - run down after a launch before they can fire again
//   travellators, teleporters - animation; a used teleporter sparkles and
//                         resets once the player is off it
//   lit mines           - three fuse stages, then an explosion that clears
//                         the four neighbours and lights mines among them
//   crumbling floors    - stages of 8 updates, throwing dust, then gone
//   bursts              - an opened gate vanishes in sparks
//   flames              - a burn window in a 240-tick cycle
//   bridges             - present 36 ticks in 110
//   dart launchers      - one dart every 120 ticks
//   resting objects     - blocks ease into their cell, land, tip see-saws,
//                         ride travellators and fall
#include "MyGame.h"
#include "play_timers.h"

#include <cmath>
#include <cstdlib>

static const double kPlungerRate = 0.95;      // layer 5 per update of advance
static const float kTickWindow = 0.5f;        // a plunger tick sounds this near a mark
static const float kSpringFrameTime = 15;     // updates of a spring's run per recoil frame
static const int kChainFuse = 4;              // a mine lit by an explosion
static const int kFlameCycle = 240;           // ticks
static const int kFlameBurnFirst = 13, kFlameBurnLast = 23;
static const int kFlameJetLast = 7;           // jet particles during phases 0..7
static const int kFlameReach = 2;             // cells burnt in the flame's direction
static const int kDartCycle = 120;
static const float kDartStartOffset = 0.9f;   // tiles: at the launcher's edge
static const int kTravellatorFrameMs = 70;
static const int kTeleporterFrameMs = 110;
static const float kQuietExplosion = 0.3f;

static const float kRandomPitch = -1;

int MyGame::PhasePassedZero(int phase) { return phase < Pass.advance; }

// The running plunger flips the doors and ticks at each quarter of its run.
int MyGame::PlungerRule(int x, int y, int t) {
    float& time = CellLayer(x, y, LayerState);
    if (!(time > 0)) return t;
    SwitchCount++;
    time = static_cast<float>(time - kPlungerRate * Pass.advance);
    if (time < 1) time = 0;
    const bool slow = t == TilePlungerSlow;
    const float quarter = (slow ? kPlungerSlowTime : kPlungerQuickTime) / 4;
    for (int mark = 1; mark <= 3; mark++)
        if (std::fabs(time - quarter * mark) < kTickWindow) FieldSound(SoundPlungerTick, 1, 1);
    if (!(time > 0)) return t;
    int reached = static_cast<int>(std::ceil(time / quarter)) - 1;   // 0..3 by quarter
    if (reached > 3) reached = 3;
    return (slow ? ShownPlungerSlow : ShownPlungerQuick) + reached;
}

// A spring shows its recoil while its time runs down.
int MyGame::SpringRule(int x, int y, int t) {
    float& time = CellLayer(x, y, LayerState);
    if (!(time > 0)) return t;
    const bool high = t == TileSpringHigh;
    // One frame further from the last per kSpringFrameTime of time still to run.
    const int last = high ? ShownSpringHigh + 3 : ShownSpringLow + 1;
    const int first = high ? ShownSpringHigh : ShownSpringLow;
    time -= static_cast<float>(Pass.advance);
    int shown = last;
    for (float mark = kSpringFrameTime; shown > first && time > mark; mark += kSpringFrameTime) shown--;
    if (time < 1) time = 0;
    return shown;
}

int MyGame::TeleporterUsedRule(int x, int y, int t) {
    static const float hues[3] = {180, 80, 50};
    for (float hue : hues) {
        if (!(Rnd(0, 10) < 2)) continue;
        int row = Rand(10, 11);
        float speed = Rnd(3, 7);
        ThrowParticle(x * kTileUnits, y * kTileUnits, hue, row, ParticleDrag, 0, speed);
    }
    if (Whole(PlayState[PlayerX]) != x || Whole(PlayState[PlayerY]) != y) Put(x, y, LayerTile, TileTeleporter);
    return t;
}

// Fuse stages of a lit mine or lit pushable mine: the stage after the last
// is the explosion.
int MyGame::LitMineRule(int x, int y, int t, int firstStage) {
    float& fuse = CellLayer(x, y, LayerCountdown);
    fuse -= static_cast<float>(Pass.advance);
    if (!(fuse < 0)) return t;
    fuse = kMineFuse;
    const int next = t + 1;
    Put(x, y, LayerTile, static_cast<float>(next));
    if (next < firstStage + 3) {
        Pass.fuseTicked = 1;
        return next;
    }
    Explode(x, y);
    return TileNothing;
}

// Sparks flying off a cell in every direction and falling: explosions and
// bursts. Each spark draws its hue, row, whole-degree angle and speed in
// that order.
struct SparkBurst {
    int count;
    float hueMax;
    int firstRow;          // rows firstRow..11 of the sheet
    float slowest, fastest;
};

static void SparksAround(MyGame& g, int x, int y, const SparkBurst& b) {
    for (int i = 0; i < b.count; i++) {
        float hue = g.Rnd(0, b.hueMax);
        int row = g.Rand(b.firstRow, 11);
        float angle = static_cast<float>(g.Rand(0, 360));
        float speed = g.Rnd(b.slowest, b.fastest);
        g.ThrowParticle(x * kTileUnits, y * kTileUnits, hue, row, ParticleGravity, angle, speed);
    }
}

void MyGame::Explode(int x, int y) {
    static const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    FieldSound(SoundExplosion, 1, kQuietExplosion);
    Put(x, y, LayerTile, TileNothing);
    Put(x, y, LayerCountdown, 0);
    for (int k = 0; k < 4; k++) {
        const int nx = x + dx[k], ny = y + dy[k];
        const int n = Whole(isAt(nx, ny, LayerTile));
        // The guard reads the stored tile: a Sphere or the Exit under a
        // resting block survives, so the level stays finishable.
        const bool inGrid = nx >= 0 && ny >= 0 && nx < kGridWidth && ny < kGridHeight;
        const int stored = inGrid ? Whole(CellLayer(nx, ny, LayerTile)) : TileWall;
        if (n > 0 && stored != TileSphere && stored != TileExit) Put(nx, ny, LayerTile, TileNothing);
        if (n == TileMine) {
            Put(nx, ny, LayerTile, TileMineLit3);
            Put(nx, ny, LayerCountdown, kChainFuse);
        }
    }
    const int px = Whole(PlayState[PlayerX]), py = Whole(PlayState[PlayerY]);
    const int near = std::abs(px - x) + std::abs(py - y);
    // A won level stays won; the sound comes with the update's end (FieldSounds).
    if (near <= 1 && EndLevel(OutcomeCrushed, kNoSound)) Pass.killed = 1;
    SparksAround(*this, x, y, {5, 120, 8, 2, 7});
}

int MyGame::CrumbleRule(int x, int y, int t) {
    float& left = CellLayer(x, y, LayerCountdown);
    left -= static_cast<float>(Pass.advance);
    int shown = t;
    if (left < 1) {
        shown = t == TileCrumbling3 ? TileNothing : t + 1;
        Put(x, y, LayerTile, static_cast<float>(shown));
        left = kCrumbleStage;
    }
    float dustX = x * kTileUnits + Rnd(-8, 8);
    int row = Rand(10, 11);
    float angle = 180 + Rnd(-20, 20);
    float speed = Rnd(1, 4);
    ThrowParticle(dustX, y * kTileUnits, 0, row, ParticleGravity, angle, speed);
    return shown;
}

int MyGame::BurstRule(int x, int y) {
    Put(x, y, LayerTile, TileNothing);
    SparksAround(*this, x, y, {8, 360, 10, 1, 3});
    return TileNothing;
}

// Direction of a flame: 0 up, 1 right, 2 down, 3 left.
static int FlameDirection(int t) {
    switch (t) {
        case TileFlameUp: return 0;
        case TileFlameRight: return 1;
        case TileFlameDown: return 2;
        default: return 3;
    }
}

void MyGame::FlameRule(int x, int y, int t) {
    if (Pass.editorView || !FieldPlaying()) return;
    const long long tick = FrameTick;
    const int phase = y % 2 == 0 ? TrueMod(tick + 5 * x + 7 * y, kFlameCycle)
                                 : TrueMod(tick + 10 * (100 - x) + 24 * y, kFlameCycle);
    const int dir = FlameDirection(t);
    static const int stepX[4] = {0, 1, 0, -1}, stepY[4] = {-1, 0, 1, 0};
    if (phase >= kFlameBurnFirst && phase <= kFlameBurnLast) {
        const int px = Whole(PlayState[PlayerX]), py = Whole(PlayState[PlayerY]);
        for (int d = 1; d <= kFlameReach; d++)
            if (px == x + d * stepX[dir] && py == y + d * stepY[dir]) EndLevel(OutcomeCrushed, SoundDeath);
    }
    // A late update's double step may carry the phase past 0: it still sounds.
    if (PhasePassedZero(phase) && PlrVol(x, y) > 0) FieldSound(SoundFlame, Rnd(0.8f, 1.1f), PlrVol(x, y));
    const float px = x * kTileUnits - ScrollX, py = y * kTileUnits - ScrollY;
    const bool onScreen = px > -kTileUnits && py > -kTileUnits && px < ScreenW + kTileUnits && py < ScreenH + kTileUnits;
    if (phase > kFlameJetLast || !onScreen) return;
    for (int i = 0; i < 3; i++) {
        int row = i < 2 ? Rand(4, 5) : Rand(10, 11);
        float hue = Rnd(0, 50);
        float angle = 90.0f * dir + Rnd(-5, 5);
        float speed = Rnd(5, 8);
        ThrowParticle(x * kTileUnits, y * kTileUnits, hue, row, ParticleFastFade, angle, speed);
    }
}

void MyGame::DartLauncherRule(int x, int y, int t) {
    if (Pass.editorView || !FieldPlaying()) return;
    const int phase = TrueMod(static_cast<long long>(FrameTick) + 2 * (x + y), kDartCycle);
    // A late update's double step may carry the phase past 0: it still fires.
    if (!PhasePassedZero(phase)) return;
    const bool left = t == TileDartLeft;
    const int i = left ? SpawnObject(ObjectDartLeft, x - 1, y, kDartStartOffset)
                       : SpawnObject(ObjectDartRight, x + 1, y, -kDartStartOffset);
    if (i < 0) return;   // every record taken: the shot is skipped
    if (PlrVol(x, y) > 0) FieldSound(SoundDartShot, Rnd(0.8f, 1.1f), PlrVol(x, y));
}

static int AnimationFrame(MyGame& g, int frameMs) {
    return static_cast<int>(TrueMod(static_cast<long long>(g.Mills()) / frameMs, 4));
}

int MyGame::TileBehaviour(int x, int y, int t) {
    const int obj = Whole(CellLayer(x, y, LayerResting));
    const bool objectAtRest = CellLayer(x, y, LayerSlideX) == 0 && CellLayer(x, y, LayerSlideY) == 0;
    if (IsBlock(obj) && objectAtRest) {
        // A block resting on a plunger holds it fully down.
        if (t == TilePlungerSlow) Put(x, y, LayerState, kPlungerSlowTime);
        if (t == TilePlungerQuick) Put(x, y, LayerState, kPlungerQuickTime);
    }
    int shown = t;
    if (TogglePhase == 1) {
        if (t == TileDoorClosed) shown = TileDoorOpen;
        if (t == TileDoorOpen) shown = TileDoorClosed;
        if (t == TileSwitchOpen) shown = TileSwitchClosed;
        if (t == TileSwitchClosed) shown = TileSwitchOpen;
    }
    if (shown == TileSwitchOpen || shown == TileSwitchClosed)
        SwitchCount = Whole(static_cast<float>(static_cast<double>(SwitchCount) + CellLayer(x, y, LayerState)));
    switch (t) {
        case TilePlungerSlow: case TilePlungerQuick: return PlungerRule(x, y, t);
        case TileSpringHigh: case TileSpringLow: return SpringRule(x, y, t);
        case TileTravellatorRight: {
            int f = AnimationFrame(*this, kTravellatorFrameMs);
            return f > 0 ? ShownTravellatorRight + f - 1 : t;
        }
        case TileTravellatorLeft: {
            int f = AnimationFrame(*this, kTravellatorFrameMs);
            return f > 0 ? ShownTravellatorLeft + f - 1 : t;
        }
        case TileTeleporter: case TileTeleporterUsed: {
            int f = AnimationFrame(*this, kTeleporterFrameMs);
            int frame = f > 0 ? ShownTeleporter + f - 1 : t;
            if (t == TileTeleporterUsed) TeleporterUsedRule(x, y, t);
            return frame;
        }
        case TileMineLit1: case TileMineLit2: case TileMineLit3: return LitMineRule(x, y, t, TileMineLit1);
        case TileCrumbling1: case TileCrumbling2: case TileCrumbling3: return CrumbleRule(x, y, t);
        case TileBurst: return BurstRule(x, y);
        case TilePushableMineLit1: case TilePushableMineLit2: case TilePushableMineLit3:
            return LitMineRule(x, y, t, TilePushableMineLit1);
        case TileFlameLeft: case TileFlameRight: case TileFlameUp: case TileFlameDown:
            FlameRule(x, y, t);
            return t;
        case TileBridge: return BridgeShown(x, y);
        case TileDartLeft: case TileDartRight:
            DartLauncherRule(x, y, t);
            return t;
        default: return shown;
    }
}

// ---- resting objects ----

// Moves a resting block to a neighbouring cell, drawn sliding in from here.
void MyGame::MoveResting(int fromX, int fromY, int toX, int toY, float slideX, float slideY) {
    Put(toX, toY, LayerResting, CellLayer(fromX, fromY, LayerResting));
    Put(toX, toY, LayerSlideX, slideX);
    Put(toX, toY, LayerSlideY, slideY);
    Put(fromX, fromY, LayerResting, 0);
}

// Eases an offset toward 0 by rate; gives 1 when it reached 0 in this call.
static bool Ease(float& offset, float rate) {
    if (offset == 0) return false;
    // A small allowance: sums of 0.05 in floats stop just off the mark.
    if (std::fabs(offset) <= rate + 1e-4f) {
        offset = 0;
        return true;
    }
    offset -= offset > 0 ? rate : -rate;
    return false;
}

void MyGame::RestingObjectRules(int x, int y) {
    float& slideX = CellLayer(x, y, LayerSlideX);
    float& slideY = CellLayer(x, y, LayerSlideY);
    Ease(slideX, Pass.step / 2);
    const bool landed = Ease(slideY, 2 * Pass.step);
    const int obj = Whole(CellLayer(x, y, LayerResting));
    if (landed && isFloor(x, y + 1) == 1 && isLadder(x, y + 1) == 0 && IsBlock(obj)) {
        FieldSound(SoundLanding, kRandomPitch, 1);
        if (Whole(isAt(x, y + 1, LayerResting)) == TilePushableMine) {
            // The block lands on a pushable mine and lights it.
            Put(x, y + 1, LayerTile, TilePushableMineLit1);
            Put(x, y + 1, LayerResting, 0);
            Put(x, y + 1, LayerCountdown, kMineFuse);
            FieldSound(SoundFuse, 1, 1);
        }
    }
    const int tile = Whole(CellLayer(x, y, LayerTile));
    if (IsBlock(obj) && (tile == TileSeeSawLeft || tile == TileSeeSawRight))
        Put(x, y, LayerTile, TileSeeSawActive);
    if (slideX != 0 || slideY != 0 || !IsBlock(obj) || !(PlayState[LevelStartTimer] < 1)) return;
    const int below = Whole(isAt(x, y + 1, LayerTile));
    auto still = [&](int cx, int cy) {
        return isAt(cx, cy, LayerSlideX) == 0 && isAt(cx, cy, LayerSlideY) == 0;
    };
    if (below == TileTravellatorRight && isSolid(x + 1, y, 1) == 0 && still(x + 1, y)) {
        MoveResting(x, y, x + 1, y, -1, 0);
    } else if (below == TileTravellatorLeft && isSolid(x - 1, y, -1) == 0 && still(x - 1, y)) {
        MoveResting(x, y, x - 1, y, 1, 0);
    } else if ((isFloor(below) == 0 || isLadder(below) == 1) && still(x, y + 1)) {
        MoveResting(x, y, x, y + 1, 0, -1);
    }
}
