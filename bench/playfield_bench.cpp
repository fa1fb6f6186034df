// Speed of one play-field update on a crowded level, with the theme's and
// the field's real images loaded: the update (DrawMap's rules and drawing
// calls, then the particles), the hand-over of its records to the render
// copy, and the renderer's frame (timed to glFinish, without the swap).
// Counters give the split per frame in microseconds, and show that a
// steady frame allocates nothing and uploads no texture. Run under Xvfb:
//   xvfb-run -a ./build/bench/torvane_bench --benchmark_filter=Playfield
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "MyGame.h"

// ---- allocation count: every operator new of the program goes through here ----

// The replaced operators pair malloc with free themselves; the compiler's
// pairing check cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

static size_t Allocations = 0;

void* operator new(size_t n) {
    Allocations++;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) {
    Allocations++;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

char Cell(int type) { return ThisGame.Char64(type + 2); }

// A full grid: walls around, floors of travellators, bridges and ice with
// teleporters, plungers, springs, switches and doors on them, flames and
// dart launchers in the walls, blocks riding the travellators, and 20
// enemies (walkers, jacks, bats) on every floor.
std::vector<std::string> CrowdedLevel() {
    std::vector<std::string> rows(kGridHeight, std::string(kGridWidth, '0'));
    for (int y = 0; y < kGridHeight; y++) rows[y][0] = rows[y][kGridWidth - 1] = Cell(TileWall);
    rows[0] = std::string(kGridWidth, Cell(TileWall));
    rows[23] = std::string(kGridWidth, Cell(TileWall));
    const int floors[] = {TileTravellatorRight, TileBridge, TileTravellatorLeft, TileIcedBrick,
                          TileTravellatorRight, TileFloor, TileTravellatorLeft};
    const int things[] = {TileTeleporter, TilePlungerQuick, TileSpringLow, TileSwitchOpen, TileDoorClosed,
                          TileSphere, TileLadder, TileGrip, TileSpike, TileMine, TileTeleporter, TileKeyRed};
    int enemies = 0;
    for (int band = 0; band < 7; band++) {
        const int y = 3 + band * 3;   // the floor row
        for (int x = 1; x < kGridWidth - 1; x++) rows[y][x] = Cell(floors[band]);
        for (int x = 1; x < kGridWidth - 1; x += 3) rows[y - 1][x] = Cell(things[(x + band) % 12]);
        rows[y - 1][0] = Cell(band % 2 ? TileDartRight : TileFlameRight);
        rows[y - 2][kGridWidth - 1] = Cell(band % 2 ? TileFlameLeft : TileDartLeft);
        for (int x = 5; x < kGridWidth - 4 && enemies < 20; x += 12, enemies++)
            rows[y - 1][x + 1] = Cell(enemies % 3 == 0 ? TileWalker : enemies % 3 == 1 ? TileJack : TileBat);
        rows[y - 2][10 + band] = Cell(TilePushable);
    }
    rows[22][3] = Cell(TileStart);
    rows[22][36] = Cell(TileExit);
    return rows;
}

void LoadCrowdedLevel() {
    MyGame& g = ThisGame;
    snprintf(g.home, sizeof g.home, "%s", TORVANE_BINARY_DIR);
    g.GameNum = 575;
    g.ThemeCount = 14;
    g.ScreenW = 800;
    g.ScreenH = 600;
    g.LoadImg(0, "gfx", 8);
    g.LoadImg(30, "swirly", 64);
    g.LoadImg(31, "ring", 64);
    g.LoadImg(55, "particles", 32);
    const std::vector<std::string> rows = CrowdedLevel();
    for (int i = 0; i < kPackChars; i++) g.PackText[i] = ' ';
    for (int y = 0; y < kGridHeight; y++) {
        for (int x = 0; x < kGridWidth; x++) g.PackText[y * kPackStride + x] = rows[y][x];
        g.PackText[y * kPackStride + kGridWidth] = '_';
    }
    g.PackText[kDataRow + 29] = g.Char64(6);   // theme 7
    g.CurPackSet = PackSetOwn;
    g.CurPack = 0;
    g.SubMode = SubModePlay;
    g.GetLev(PackSetOwn, 0, 0);
    g.PlayState[LevelStartTimer] = 0;
    g.Delta = 1;
}

// Keeps the scene crowded between frames: the player alive, and the
// particle pool topped up to its 256.
void KeepCrowded() {
    MyGame& g = ThisGame;
    g.PlayState[LevelOutcome] = 0;
    g.PlayState[MoveState] = 0;
    g.PlayState[PlayerX] = 3;
    g.PlayState[PlayerY] = 22;
    int from = 0;
    for (int i = 0; i < kParticlePool; i++)
        if (g.Particles[i][PartKind] == 0) {
            g.ThrowParticle(static_cast<float>(from * 7 % 1200), static_cast<float>(from * 13 % 700),
                            static_cast<float>(from * 40), from % 12, 1 + from % 6, static_cast<float>(from * 37), 2);
            from++;
        }
}

double Micros(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// One update of the field, its hand-over and its frame, each timed.
void BM_Playfield_CrowdedFrame(benchmark::State& state) {
    LoadCrowdedLevel();
    MyGame& g = ThisGame;
    // Warm up: the theme loads, the darts fly, the blocks settle, every texture uploads.
    for (int i = 0; i < 300; i++) {
        KeepCrowded();
        ASys.DrawTo = 0;
        g.ResetDraw();
        g.DrawMap();
        g.DoParticles();
        g.BufferGame();
        ASys.RenderFrame(0);
    }
    glFinish();
    using Clock = std::chrono::steady_clock;
    double update = 0, records = 0, render = 0, queued = 0, objects = 0;
    const size_t allocBefore = Allocations;
    const int32_t uploadsBefore = TextureUploads;
    for (auto _ : state) {
        state.PauseTiming();
        KeepCrowded();
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        ASys.DrawTo = 0;
        g.ResetDraw();
        g.DrawMap();
        g.DoParticles();
        const Clock::time_point t1 = Clock::now();
        queued += ASys.DrawTo;
        g.BufferGame();
        const Clock::time_point t2 = Clock::now();
        ASys.RenderFrame(0);
        glFinish();
        const Clock::time_point t3 = Clock::now();
        update += Micros(t1 - t0);
        records += Micros(t2 - t1);
        render += Micros(t3 - t2);
        int live = 0;
        for (int i = 0; i < kObjectsInPlay; i++) live += g.Objects[i][ObjKind] > 0;
        objects += live;
    }
    const size_t allocs = Allocations - allocBefore;   // before the counters below allocate
    const double n = static_cast<double>(state.iterations());
    state.counters["update_us"] = update / n;
    state.counters["records_us"] = records / n;
    state.counters["render_us"] = render / n;
    state.counters["queued"] = queued / n;
    state.counters["objects"] = objects / n;
    state.counters["allocs"] = static_cast<double>(allocs);
    state.counters["uploads"] = TextureUploads - uploadsBefore;
}

// The update's rules alone: the same update with the draw queue full, so
// the drawing calls append nothing.
void BM_Playfield_RulesWithoutRecords(benchmark::State& state) {
    LoadCrowdedLevel();
    MyGame& g = ThisGame;
    for (int i = 0; i < 300; i++) {
        KeepCrowded();
        g.DrawMap();
        g.DoParticles();
    }
    for (auto _ : state) {
        state.PauseTiming();
        KeepCrowded();
        state.ResumeTiming();
        ASys.DrawTo = kDrawQueueRecords;
        g.DrawMap();
        g.DoParticles();
    }
    ASys.DrawTo = 0;
}

}  // namespace

BENCHMARK(BM_Playfield_CrowdedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Playfield_RulesWithoutRecords)->Unit(benchmark::kMicrosecond);
