// The editor's tool row: clearing the level and the random layout of three
// walkers laying floors, ladders and walls.
#include "MyGame.h"

static const int kWalkers = 3;
static const int kWalkMargin = 6;        // columns kept free at each side
static const int kWalkTop = 4;           // rows kept free at the top
static const int kWalkBottomMargin = 5;  // rows kept free at the bottom
static const int kMinSteps = 48, kMaxSteps = 96;
static const int kMinRun = 2, kMaxRun = 6;
static const int kDirections = 8;

void MyGame::ClearEditorLevel() {
    const int w = Whole(PlayState[LevelWidth]);
    const int h = Whole(PlayState[LevelHeight]);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) PutLev(x, y, TileNothing);
}

// One step of a walker: lay the tile of its direction and move on.
static void WalkStep(MyGame& g, int d, int& x, int& y) {
    static const struct { int tile, dx, dy; } kSteps[kDirections] = {
        {TileFloor, -1, 0},  {TileFloor, 1, 0},  {TileLadder, 0, -1}, {TileLadder, 0, 1},
        {TileWall, -1, 0},   {TileWall, 1, 0},   {TileWall, 0, -1},   {TileWall, 0, 1}};
    if (d < 1 || d > kDirections) return;
    const auto& s = kSteps[d - 1];
    g.PutLev(x, y, s.tile);
    x += s.dx;
    y += s.dy;
}

// Lays the layout into the level with the generator as seeded; no start,
// no exit. The walkers stay within columns 6..width-7 and rows 4..height-5.
void MyGame::RandomWalks() {
    const int w = Whole(PlayState[LevelWidth]);
    const int h = Whole(PlayState[LevelHeight]);
    const int right = w - kWalkMargin - 1;
    const int bottom = h - kWalkBottomMargin;
    for (int walker = 0; walker < kWalkers; walker++) {
        int x = Rand(kWalkMargin, right);
        int y = Rand(kWalkTop, bottom);
        int d = Rand(1, kDirections);
        int run = Rand(kMinRun, kMaxRun);
        const int steps = Rand(kMinSteps, kMaxSteps);
        for (int i = 0; i < steps; i++) {
            WalkStep(*this, d, x, y);
            if (x <= kWalkMargin - 1) x = kWalkMargin;
            if (x > right) x = right;
            if (y <= kWalkTop - 1) y = kWalkTop;
            if (y > bottom) y = bottom;
            run--;
            if (run < 0) {
                d = Rand(1, kDirections);
                run = Rand(kMinRun, kMaxRun);
            }
        }
    }
}

void MyGame::RandomLayout() {
    SeedRnd(Mills());
    PlaySFX(SoundConfirm, 0.5f);
    TouchLatch[LatchPointer] = PointerTaken;
    EditorToolsOpen = 0;
    ClearEditorLevel();
    RandomWalks();
    ReloadLevel();
}
