// Moving objects: darts shot by the launchers and the three enemies the
// level load makes from tiles. Walkers pace floors and turn at walls and
// drops, Jacks rest and hop straight up, Bats fly diagonally and bounce.
// Each moves with fractional offsets from its cell, kills the player by
// touch and is drawn as a sprite over the tiles.
#include "MyGame.h"

#include <cmath>

static const int kObjectSheet = 0;             // image slot of "gfx"
static const float kObjectDrawSize = 4.0f;
static const float kHitReach = 0.4f;           // tiles, either axis
static const float kDartHitReach = 0.5f;       // tiles, across
static const double kDartSpeed = 0.3;          // tiles per update
static const double kWalkerSpeed = 0.1;
static const double kWalkerFallSpeed = 0.3;
static const double kWalkerAnimRate = 0.1;
static const double kJackRiseSpeed = 0.2;
static const double kJackFallSpeed = 0.3;
static const int kJackRestUpdates = 120;
static const int kJackCrouchUpdates = 60;      // shows its second frame after this
static const double kBatSpeed = 0.15;
static const double kAnimRate = 0.25;
static const int kAnimFrames = 4;
static const int kRedrawTries = 64;            // bound on drawing a non-zero direction
static const int kDartSparks = 4;
static const int kDartSparkHue = 30;
static const int kDartSparkRow = 11;

static void Add(float& field, double amount) { field = static_cast<float>(field + amount); }

int MyGame::FreeObj() {
    ObjectSlotCount = kObjectsInPlay;
    for (int i = 0; i < kObjectsInPlay; i++)
        if (Objects[i][ObjKind] == ObjectFree) return i;
    return -1;
}

int MyGame::SpawnObject(int kind, int tileX, int tileY, float offsetX) {
    int i = FreeObj();
    if (i < 0) return -1;
    float* o = Objects[i];
    for (int c = 0; c < 10; c++) o[c] = 0;
    o[ObjKind] = static_cast<float>(kind);
    o[ObjTileX] = static_cast<float>(tileX);
    o[ObjTileY] = static_cast<float>(tileY);
    o[ObjOffsetX] = offsetX;
    return i;
}

int MyGame::FieldPlaying() {
    return PlayState[LevelOutcome] == OutcomePlaying && PlayState[LevelStartTimer] < 1;
}

// Whether the object touches the player: within reachX across and kHitReach
// up or down.
int MyGame::ObjectHits(const float* o, float reachX) {
    float ox = o[ObjTileX] + o[ObjOffsetX], oy = o[ObjTileY] + o[ObjOffsetY];
    float px = PlayState[PlayerX] + PlayState[PlayerOffsetX];
    float py = PlayState[PlayerY] + PlayState[PlayerOffsetY];
    return std::fabs(ox - px) < reachX && std::fabs(oy - py) < kHitReach;
}

// A Walker keeps to floors: it falls where none is below, and turns at a
// wall or a drop ahead.
void MyGame::MoveWalker(float* o, float& sizeX) {
    Add(o[ObjAnimFrame], kWalkerAnimRate);
    if (o[ObjAnimFrame] >= kAnimFrames) o[ObjAnimFrame] = 0;
    if (o[ObjStateB] == 0) o[ObjStateB] = static_cast<float>(Rand(-1, 1));   // a 0 tries again next update
    if (o[ObjStateB] < 0) sizeX = -kObjectDrawSize;
    int x = Whole(o[ObjTileX]), y = Whole(o[ObjTileY]);
    if (isFloor(x, y + 1) == 0) {
        Add(o[ObjOffsetY], kWalkerFallSpeed);
        o[ObjStateB] = 0;   // forgets its way while it falls
    }
    // Left first: one that turns right here already steps right.
    if (o[ObjStateB] == -1) {
        Add(o[ObjOffsetX], -kWalkerSpeed);
        o[ObjOffsetY] = 0;
        if (isSolid(x - 1, y, -1) == 1 || isFloor(x - 1, y + 1) == 0) {
            o[ObjStateB] = 1;
            o[ObjOffsetX] = 0;
        }
    }
    if (o[ObjStateB] == 1) {
        Add(o[ObjOffsetX], kWalkerSpeed);
        o[ObjOffsetY] = 0;
        if (isSolid(x + 1, y, 1) == 1 || isFloor(x + 1, y + 1) == 0) {
            o[ObjStateB] = -1;
            o[ObjOffsetX] = 0;
        }
    }
}

// A Jack rests, crouches, rises until a solid cell stops it, then falls
// back until a solid cell holds it. Only solid cells count: it falls
// through thin floors.
void MyGame::MoveJack(float* o) {
    o[ObjAnimFrame] = 0;
    if (o[ObjStateA] > kJackCrouchUpdates) o[ObjAnimFrame] = 1;
    if (o[ObjStateA] > kJackRestUpdates) {
        o[ObjStateA] = 0;
        o[ObjStateB] = -1;
    }
    if (o[ObjStateB] != 0) o[ObjStateA] = 0;
    int x = Whole(o[ObjTileX]), y = Whole(o[ObjTileY]);
    // Rising first: one that stops rising falls in the same update.
    if (o[ObjStateB] == -1) {
        o[ObjAnimFrame] = 2;
        Add(o[ObjOffsetY], -kJackRiseSpeed);
        if (isSolid(x, y, 0) == 1 || isSolid(x, y - 1, 0) == 1) {
            o[ObjStateB] = 1;
            o[ObjOffsetY] = 0;
        }
    }
    if (o[ObjStateB] == 1) {
        Add(o[ObjOffsetY], kJackFallSpeed);
        o[ObjAnimFrame] = 3;
        if (isSolid(x, y, 0) == 1 || isSolid(x, y + 1, 0) == 1) {
            o[ObjStateB] = 0;
            o[ObjOffsetY] = 0;
        }
    }
    Add(o[ObjStateA], 1);
}

// A random direction -1 or 1; the redraws are bounded so that no sequence
// of the generator can hold the update.
static float RandomSign(MyGame& g) {
    for (int i = 0; i < kRedrawTries; i++) {
        int v = g.Rand(-1, 1);
        if (v != 0) return static_cast<float>(v);
    }
    return 1;
}

// Moves a non-zero offset on in its own direction; the cell changes on arrival.
static void BatGlide(float& offset, float& tile) {
    if (offset < 0) Add(offset, -kBatSpeed);
    else if (offset > 0) Add(offset, kBatSpeed);
    if (offset <= -1) {
        offset = 0;
        Add(tile, -1);
    } else if (offset >= 1) {
        offset = 0;
        Add(tile, 1);
    }
}


// A Bat flies diagonally, a cell every six updates, reverses the direction
// a wall blocks and draws new directions in corners and where only the
// diagonal is blocked.
int MyGame::MoveBat(float* o, float& sizeX) {
    if (o[ObjOffsetX] < 0) sizeX = -kObjectDrawSize;
    BatGlide(o[ObjOffsetX], o[ObjTileX]);
    BatGlide(o[ObjOffsetY], o[ObjTileY]);
    int hit = ObjectHits(o, kHitReach);
    if (o[ObjOffsetX] != 0 || o[ObjOffsetY] != 0) return hit;
    int x = Whole(o[ObjTileX]), y = Whole(o[ObjTileY]);
    int dx = Whole(o[ObjStateA]), dy = Whole(o[ObjStateB]);
    int blockedX = isSolid(x + dx, y, dx);
    if (blockedX) o[ObjStateA] = static_cast<float>(-dx);
    int blockedY = isSolid(x, y + dy, dx);
    if (blockedY) o[ObjStateB] = static_cast<float>(-dy);
    int diagonal = isSolid(x + dx, y + dy, dx);
    if (diagonal && blockedX == blockedY) {
        o[ObjStateA] = RandomSign(*this);
        o[ObjStateB] = RandomSign(*this);
        return hit;
    }
    Add(o[ObjOffsetX], kBatSpeed * (blockedX ? 0 : dx));
    Add(o[ObjOffsetY], kBatSpeed * (blockedY ? 0 : dy));
    return hit;
}

// A dart ends in the first solid cell it reaches, with sparks flying back.
void MyGame::EndDart(float* o) {
    int x = Whole(o[ObjTileX]), y = Whole(o[ObjTileY]);
    float vol = PlrVol(x, y);
    if (vol > 0) FieldSound(15, Rnd(0.8f, 1.1f), vol);
    float wx = (o[ObjTileX] + o[ObjOffsetX]) * kTileUnits;
    float wy = (o[ObjTileY] + o[ObjOffsetY]) * kTileUnits;
    float back = Whole(o[ObjKind]) == ObjectDartLeft ? 1.0f : -1.0f;
    for (int i = 0; i < kDartSparks; i++) {
        float speed = Rnd(2, 5);
        float angle = back * Rnd(32, 90);
        ThrowParticle(wx, wy, kDartSparkHue, kDartSparkRow, ParticleGravity, angle, speed);
    }
    o[ObjKind] = ObjectFree;
}

// Whether an offset lies beyond its cell, so that the cell must change.
static bool LeavesCell(float offset) { return offset <= -1 || offset >= 1; }

// Keeps the offsets within -1..1 by moving the cell.
static void Normalise(float& offset, float& tile) {
    if (offset <= -1) {
        Add(offset, 1);
        Add(tile, -1);
    } else if (offset >= 1) {
        Add(offset, -1);
        Add(tile, 1);
    }
}

void MyGame::MoveObject(float* o) {
    int hit = 0;
    float sizeX = kObjectDrawSize;
    int kind = Whole(o[ObjKind]);
    int playing = FieldPlaying();
    int dart = kind == ObjectDartLeft || kind == ObjectDartRight;
    const double dartStep = kind == ObjectDartLeft ? -kDartSpeed : kDartSpeed;
    // A block pushed into the dart's cell since its last step stops it there
    // when this step would carry it on into the next cell: it would leave the
    // block's far side unseen. A step that stays in the cell is taken and
    // drawn, and the wall test after the drawing ends the dart, as it does
    // for a dart launched at a wall.
    if (dart && playing && isSolid(Whole(o[ObjTileX]), Whole(o[ObjTileY]), 0) == 1 &&
        LeavesCell(static_cast<float>(o[ObjOffsetX] + dartStep))) {
        EndDart(o);
        return;
    }
    if (dart && playing) Add(o[ObjOffsetX], dartStep);
    if (kind == ObjectWalker && playing) {
        hit |= ObjectHits(o, kHitReach);
        MoveWalker(o, sizeX);
    }
    if (kind == ObjectJack && playing) {
        hit |= ObjectHits(o, kHitReach);
        MoveJack(o);
    }
    if (kind == ObjectBat && playing) hit |= MoveBat(o, sizeX);
    Normalise(o[ObjOffsetX], o[ObjTileX]);
    Normalise(o[ObjOffsetY], o[ObjTileY]);
    if (playing) Add(o[ObjAnimFrame], kAnimRate);
    SetSize(sizeX, kObjectDrawSize);
    float anim = o[ObjAnimFrame];
    int frame = kind + (anim >= 0 && anim < 1e6f ? static_cast<int>(anim) % kAnimFrames : 0);
    DrawImg(kObjectSheet, (o[ObjTileX] + o[ObjOffsetX]) * kTileUnits - ScrollX,
            (o[ObjTileY] + o[ObjOffsetY]) * kTileUnits - ScrollY, frame);
    if (dart) {
        hit |= ObjectHits(o, kDartHitReach);
        if (isSolid(Whole(o[ObjTileX]), Whole(o[ObjTileY]), 0) == 1) EndDart(o);
    }
    if (hit && PlayState[LevelOutcome] == OutcomePlaying) {
        PlayState[LevelOutcome] = OutcomeKilled;
        PlayState[MoveState] = 6;   // MoveFinished
        FieldSound(6, 1, 1);   // the player is caught
    }
}

void MyGame::MoveObjects() {
    int count = ObjectSlotCount;
    if (count > kObjectsInPlay) count = kObjectsInPlay;
    for (int i = 0; i < count; i++)
        if (Objects[i][ObjKind] > 0) MoveObject(Objects[i]);
}
