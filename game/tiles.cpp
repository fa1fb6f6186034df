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
    int base = CurLevelBase();
    if (base < 0 || x >= kGridWidth || y >= kGridHeight) return 0;
    int t = Int64b(PackText[base + y * kPackStride + x]) - 2;
    return (t < 0 || t > 63) ? 0 : t;
}

void MyGame::GetMatrix(int x, int y) {
    // Keypad order with y growing downward: 1 2 3 below, 4 5 6 level, 7 8 9 above.
    static const int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    static const int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
    for (int k = 1; k <= 9; k++) Near[k] = isAt(x + dx[k], y + dy[k], 0);
}

// ---- predicates on a tile type ----

int MyGame::isFloor(int t) {
    switch (t) {
    case 1: case 2: case 3: case 10: case 11: case 12: case 22: case 23:
    case 26: case 27: case 28: case 29:
    case 36: case 37: case 38: case 39: case 40: case 41:
    case 48: case 49: case 50:
    case 92: case 93: case 94: case 102: case 103: case 104: case 125:
        return 1;
    case TileDoorClosed: return TogglePhase == 0 ? 1 : 0;
    case TileDoorOpen: return TogglePhase == 1 ? 1 : 0;
    default: return 0;
    }
}

int MyGame::isSolid(int t, int dir) {
    switch (t) {
    case 2: case 10: case 22: case 23: case 26: case 27: case 29:
    case 36: case 37: case 38: case 39: case 40: case 41:
    case 48: case 49: case 50: case 102: case 103: case 104:
        return 1;
    case TileSeeSawLeft: return dir < 0 ? 1 : 0;
    case TileSeeSawRight: return dir > 0 ? 1 : 0;
    case TileDoorClosed: return TogglePhase == 0 ? 1 : 0;
    case TileDoorOpen: return TogglePhase == 1 ? 1 : 0;
    default: return 0;
    }
}

int MyGame::isFloorb(int t) { return (t == 1 || t == 12 || t == 28) ? 1 : 0; }

int MyGame::isLadder(int t) { return (t == 3 || t == 125) ? 1 : 0; }

int MyGame::isBar(int t) {
    return (t == 1 || t == 92 || t == 93 || t == 94 || t == 125) ? 1 : 0;
}

int MyGame::isGrippable(int t) {
    switch (t) {
    case 1: case 6: case 92: case 93: case 94: case 123: case 124: case 125: return 1;
    default: return 0;
    }
}

int MyGame::isDeadly(int t) {
    return (t == 5 || t == 120 || t == 121 || t == 122) ? 1 : 0;
}

// ---- the same predicates on a cell ----

int MyGame::isFloor(int x, int y) { return isFloor(Whole(isAt(x, y, 0))); }
int MyGame::isSolid(int x, int y, int dir) { return isSolid(Whole(isAt(x, y, 0)), dir); }
int MyGame::isFloorb(int x, int y) { return isFloorb(Whole(isAt(x, y, 0))); }
int MyGame::isLadder(int x, int y) { return isLadder(Whole(isAt(x, y, 0))); }
int MyGame::isGrippable(int x, int y) { return isGrippable(Whole(isAt(x, y, 0))); }

// ---- names ----

static const char* const TileNames[54] = {
    "Nothing", "Floor", "Wall", "Ladder", "Sphere", "Spike", "Grip", "Pop Up Block",
    "Start", "Exit", "Pushable", "Bridge", "Crumbling Floor", "Tunnel",
    "Door (Closed)", "Door (Open)", "Switch (Open)", "Switch (Closed)",
    "Plunger (Slow)", "Plunger (Quick)", "Slide Left", "Slide Right",
    "Travellator Right", "Travellator Left", "Spring High", "Spring Low", "Mine",
    "Pushable Mine", "Iced Bar", "Iced Brick", "SeeSaw <", "SeeSaw >", "Teleporter",
    nullptr, nullptr, nullptr,
    "Flame Left", "Flame Right", "Flame Up", "Flame Down", "Dart Left", "Dart Right",
    "Bat", "Jack", "Walker",
    nullptr, nullptr, nullptr,
    "Gate Red", "Gate Green", "Gate Blue", "Key Red", "Key Green", "Key Blue"};

std::string MyGame::ObjName() {
    if (EditorObject < 0 || EditorObject > 53 || !TileNames[EditorObject]) {
        EditorObject = 0;
        return "Nothing";
    }
    return TileNames[EditorObject];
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
