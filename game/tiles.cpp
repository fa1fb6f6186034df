// Tile types, the play-field grid, the neighbourhood cache and the tile
// predicates that every play rule is written against.
#include "MyGame.h"

#include <cmath>
#include <cstring>

int MyGame::GridColumns() {
    int w = Whole(PlayState[LevelWidth]);
    return w > kGridRowCells ? kGridRowCells : w;
}

int MyGame::GridRows() {
    int h = Whole(PlayState[LevelHeight]);
    return h > kGridRowsHeld ? kGridRowsHeld : h;
}

void MyGame::Put(int x, int y, int layer, float value) {
    if (x < 0 || y < 0 || x > GridColumns() - 1 || y > GridRows() - 1) return;
    if (layer < 0 || layer >= kCellLayers) return;
    CellLayer(x, y, layer) = value;
}

float MyGame::isAt(int x, int y, int layer) {
    if (x < 0 || y < 0 || x > GridColumns() - 1 || y > GridRows() - 1) return TileWall;
    if (layer < 0 || layer >= kCellLayers) return 0;
    int v = Whole(CellLayer(x, y, layer));
    if (layer != LayerTile) return static_cast<float>(v);
    // A resting block reads as the cell's type.
    const int resting = Whole(CellLayer(x, y, LayerResting));
    if (IsBlock(resting)) v = resting;
    if (v == TileBridge) v = BridgeShown(x, y);
    return static_cast<float>(v);
}

// A bridge is present 36 ticks in 110; the phase runs along a row and is
// mirrored on alternate rows.
static const int kBridgeCycle = 110;
static const int kBridgeShownLast = 35;

int MyGame::BridgeShown(int x, int y) {
    const int64_t run = (y % 2 == 0) ? 9 * static_cast<int64_t>(x) : 9 * (99 - static_cast<int64_t>(x));
    const int64_t phase = TrueMod(static_cast<int64_t>(FrameTick) + run + 2 * static_cast<int64_t>(y), kBridgeCycle);
    return phase > kBridgeShownLast ? TileBridgeGone : TileBridge;
}

int MyGame::isAtLev(int x, int y) {
    if (x < 0 || y < 0 || x > GridColumns() - 1 || y > GridRows() - 1) return TileWall;
    if (CurLevelBase() < 0 || x >= kGridWidth || y >= kGridHeight) return 0;
    int t = Int64b(LevelCell(CurLevel, x, y)) - 2;
    return (t < 0 || t > 63) ? 0 : t;
}

void MyGame::GetMatrix(int x, int y) {
    // Keypad order with y growing downward: 1 2 3 below, 4 5 6 level, 7 8 9 above.
    static const int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    static const int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
    for (int k = 1; k <= 9; k++) Near[k] = isAt(x + dx[k], y + dy[k], 0);
}

// ---- the tile table: name and traits of each type ----

// What a type is to the rules; the doors (by TogglePhase) and the see-saws
// (by the direction of travel) are decided before the table is asked, and
// isAt reports a bridge out of its phase as TileBridgeGone.
enum TileTrait {
    TraitFloor = 1,        // stood on
    TraitSolid = 2,        // blocks movement
    TraitThinFloor = 4,    // a thin floor: a Ladder beside one loads as a ladder bar
    TraitLadder = 8,
    TraitBar = 16,         // climbed up and down with grab held
    TraitGrip = 32,        // held on to with grab
    TraitDeadly = 64
};

struct TileRow {
    int type;
    const char* name;      // the editor's name; none for the states of play
    int traits;
};

enum { kFloorSolid = TraitFloor | TraitSolid };

static constexpr TileRow kTileRows[] = {
    {TileNothing, "Nothing", 0},
    {TileFloor, "Floor", TraitFloor | TraitThinFloor | TraitBar | TraitGrip},
    {TileWall, "Wall", kFloorSolid},
    {TileLadder, "Ladder", TraitFloor | TraitLadder},
    {TileSphere, "Sphere", 0},
    {TileSpike, "Spike", TraitDeadly},
    {TileGrip, "Grip", TraitGrip},
    {TilePopUpBlock, "Pop Up Block", 0},
    {TileStart, "Start", 0},
    {TileExit, "Exit", 0},
    {TilePushable, "Pushable", kFloorSolid},
    {TileBridge, "Bridge", TraitFloor},
    {TileCrumblingFloor, "Crumbling Floor", TraitFloor | TraitThinFloor},
    {TileTunnel, "Tunnel", 0},
    {TileDoorClosed, "Door (Closed)", 0},
    {TileDoorOpen, "Door (Open)", 0},
    {TileSwitchOpen, "Switch (Open)", 0},
    {TileSwitchClosed, "Switch (Closed)", 0},
    {TilePlungerSlow, "Plunger (Slow)", 0},
    {TilePlungerQuick, "Plunger (Quick)", 0},
    {TileSlideLeft, "Slide Left", 0},
    {TileSlideRight, "Slide Right", 0},
    {TileTravellatorRight, "Travellator Right", kFloorSolid},
    {TileTravellatorLeft, "Travellator Left", kFloorSolid},
    {TileSpringHigh, "Spring High", 0},
    {TileSpringLow, "Spring Low", 0},
    {TileMine, "Mine", kFloorSolid},
    {TilePushableMine, "Pushable Mine", kFloorSolid},
    {TileIcedBar, "Iced Bar", TraitFloor | TraitThinFloor},
    {TileIcedBrick, "Iced Brick", kFloorSolid},
    {TileSeeSawLeft, "SeeSaw <", 0},
    {TileSeeSawRight, "SeeSaw >", 0},
    {TileTeleporter, "Teleporter", 0},
    {TileFlameLeft, "Flame Left", kFloorSolid},
    {TileFlameRight, "Flame Right", kFloorSolid},
    {TileFlameUp, "Flame Up", kFloorSolid},
    {TileFlameDown, "Flame Down", kFloorSolid},
    {TileDartLeft, "Dart Left", kFloorSolid},
    {TileDartRight, "Dart Right", kFloorSolid},
    {TileBat, "Bat", 0},
    {TileJack, "Jack", 0},
    {TileWalker, "Walker", 0},
    {TileGateRed, "Gate Red", kFloorSolid},
    {TileGateGreen, "Gate Green", kFloorSolid},
    {TileGateBlue, "Gate Blue", kFloorSolid},
    {TileKeyRed, "Key Red", 0},
    {TileKeyGreen, "Key Green", 0},
    {TileKeyBlue, "Key Blue", 0},
    // States of play: never placed, never named.
    {TileCrumbling1, nullptr, TraitFloor | TraitBar | TraitGrip},
    {TileCrumbling2, nullptr, TraitFloor | TraitBar | TraitGrip},
    {TileCrumbling3, nullptr, TraitFloor | TraitBar | TraitGrip},
    {TileMineLit1, nullptr, kFloorSolid},
    {TileMineLit2, nullptr, kFloorSolid},
    {TileMineLit3, nullptr, kFloorSolid},
    {TileSpikeWallLeft, nullptr, TraitDeadly},
    {TileSpikeCeiling, nullptr, TraitDeadly},
    {TileSpikeWallRight, nullptr, TraitDeadly},
    {TileGripWallLeft, nullptr, TraitGrip},
    {TileGripWallRight, nullptr, TraitGrip},
    {TileLadderBar, nullptr, TraitFloor | TraitLadder | TraitBar | TraitGrip},
};

// The rows as a lookup by type; a type without a row has no name and no trait.
enum { kTileTableSize = TileTeleporterUsed + 1 };
struct TileTable {
    const char* name[kTileTableSize];
    int traits[kTileTableSize];
};

static constexpr TileTable MakeTileTable() {
    TileTable table{};
    for (const TileRow& row : kTileRows) {
        table.name[row.type] = row.name;
        table.traits[row.type] = row.traits;
    }
    return table;
}
static constexpr TileTable kTileTable = MakeTileTable();

static int Traits(int t) { return t >= 0 && t < kTileTableSize ? kTileTable.traits[t] : 0; }

static int Has(int t, int trait) { return (Traits(t) & trait) != 0 ? 1 : 0; }

// A door is floor and solid while its phase is the active one.
static int DoorShut(int t, int togglePhase) {
    return (t == TileDoorClosed && togglePhase == 0) || (t == TileDoorOpen && togglePhase == 1) ? 1 : 0;
}

// ---- predicates on a tile type ----

int MyGame::isFloor(int t) {
    if (t == TileDoorClosed || t == TileDoorOpen) return DoorShut(t, TogglePhase);
    return Has(t, TraitFloor);
}

int MyGame::isSolid(int t, int dir) {
    if (t == TileDoorClosed || t == TileDoorOpen) return DoorShut(t, TogglePhase);
    // A see-saw is solid only to movement toward its low side.
    if (t == TileSeeSawLeft) return dir < 0 ? 1 : 0;
    if (t == TileSeeSawRight) return dir > 0 ? 1 : 0;
    return Has(t, TraitSolid);
}

int MyGame::isFloorb(int t) { return Has(t, TraitThinFloor); }
int MyGame::isLadder(int t) { return Has(t, TraitLadder); }
int MyGame::isBar(int t) { return Has(t, TraitBar); }
int MyGame::isGrippable(int t) { return Has(t, TraitGrip); }
int MyGame::isDeadly(int t) { return Has(t, TraitDeadly); }

// ---- the same predicates on a cell ----

int MyGame::isFloor(int x, int y) { return isFloor(Whole(isAt(x, y, 0))); }
int MyGame::isSolid(int x, int y, int dir) { return isSolid(Whole(isAt(x, y, 0)), dir); }
int MyGame::isFloorb(int x, int y) { return isFloorb(Whole(isAt(x, y, 0))); }
int MyGame::isLadder(int x, int y) { return isLadder(Whole(isAt(x, y, 0))); }
int MyGame::isGrippable(int x, int y) { return isGrippable(Whole(isAt(x, y, 0))); }

// ---- names ----

std::string MyGame::ObjName() {
    if (EditorObject < 0 || EditorObject >= kTileTableSize || !kTileTable.name[EditorObject]) {
        EditorObject = 0;
        return "Nothing";
    }
    return kTileTable.name[EditorObject];
}

// ---- play reset, sound distance, camera ----

void MyGame::FlushGame() {
    Paused = 0;
    EndBannerActive = 0;
    memset(Objects, 0, sizeof Objects);
    memset(Map, 0, sizeof Map);
    memset(PlayState, 0, sizeof PlayState);
    memset(Stars, 0, sizeof Stars);
    ResetStars(100);
    memset(Particles, 0, sizeof Particles);
    ScrollX = ScrollY = ScrollTargetX = ScrollTargetY = 0;
}

float MyGame::PlrVol(int x, int y) {
    float dx = static_cast<float>(x) - PlayState[PlayerX];
    float dy = static_cast<float>(y) - PlayState[PlayerY];
    float sq = dx * dx + dy * dy;
    float d = static_cast<float>(sq * 0.05);
    d = static_cast<float>(d * 0.1);
    if (d >= 0 && d <= 1) return 1 - d;
    return 0;
}

void MyGame::Scroll(float divisor) {
    // A divisor below 1 would overshoot (or divide by zero): jump instead.
    if (!(divisor >= 1)) divisor = 1;
    ScrollX = ScrollX - (ScrollX - ScrollTargetX) / divisor;
    ScrollY = ScrollY - (ScrollY - ScrollTargetY) / divisor;
    if (std::fabs(ScrollX - ScrollTargetX) < 0.6f) ScrollX = ScrollTargetX;
    if (std::fabs(ScrollY - ScrollTargetY) < 0.6f) ScrollY = ScrollTargetY;
}
