// Speed of the drawing pipeline: the renderer walking a render copy into
// OpenGL (timed to glFinish, without the swap), and the drawing calls
// appending records. Run under Xvfb:
//   xvfb-run -a ./build/bench/torvane_bench
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "MyGame.h"

namespace {

// A slot of edge x edge noise texels cut into cells of `cell` texels with the
// image loader's 8-texel stride, the layout of a loaded sprite sheet.
void FillSheet(int slot, int edge, int cell, uint32_t seed) {
    Image[slot].resize(static_cast<size_t>(edge) * edge * 4);
    for (size_t i = 0; i < Image[slot].size(); i++) {
        seed = seed * 1664525u + 1013904223u;
        Image[slot][i] = static_cast<unsigned char>(seed >> 24);
    }
    ImageBlur[slot].assign(Image[slot].size(), 0);
    const int stride = cell + 8;
    iSize[slot] = edge;
    iFramesW[slot] = edge / stride;
    iFramesWz[slot] = static_cast<float>(stride) / static_cast<float>(edge);
    ASys.iFrames[slot] = (edge / stride) * (edge / stride);
    ASys.iFramesSquare[slot] = cell;
    ASys.iSizeScaled[slot] = static_cast<float>(stride) / 800.0f;
    TouchImage(slot);
}

uint32_t Noise = 12345;
float Rand01() {
    Noise = Noise * 1664525u + 1013904223u;
    return static_cast<float>(Noise >> 8) / 16777216.0f;
}

void StartQueue() {
    ASys.DrawTo = 0;
    ASys.CurBlend = BlendAlpha;
    ThisGame.ResetDraw();
}

// Hands the queue over, draws one frame to warm the textures, then times
// frames of the renderer alone.
void TimeFrames(benchmark::State& state) {
    ThisGame.DebugMode = 0;
    ThisGame.BufferGame();
    const int records = DrawToRT;
    ASys.RenderFrame(0);
    glFinish();
    for (auto _ : state) {
        ASys.RenderFrame(0);
        glFinish();
    }
    state.counters["records"] = records;
    state.counters["batches"] = BatchCount;
    state.counters["triangles"] = ASys.PolyCount;
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(records) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_Frame_16666Rectangles(benchmark::State& state) {
    StartQueue();
    for (int i = 0; i < kDrawQueueRecords; i++) {
        ThisGame.SetCol(Rand01() * 255, Rand01() * 255, Rand01() * 255);
        ThisGame.Rect(Rand01() * 800, Rand01() * 600, 4 + Rand01() * 20, 4 + Rand01() * 20);
    }
    TimeFrames(state);
}

void BM_Frame_16666ImagesOneSlot(benchmark::State& state) {
    FillSheet(20, 1024, 32, 1);
    StartQueue();
    for (int i = 0; i < kDrawQueueRecords; i++) ThisGame.DrawImg(20, Rand01() * 800, Rand01() * 600, i % 600);
    TimeFrames(state);
}

void BM_Frame_16666ImagesTwoSlotsAlternating(benchmark::State& state) {
    FillSheet(20, 1024, 32, 1);
    FillSheet(21, 1024, 32, 2);
    StartQueue();
    for (int i = 0; i < kDrawQueueRecords; i++)
        ThisGame.DrawImg(20 + i % 2, Rand01() * 800, Rand01() * 600, i % 600);
    TimeFrames(state);
}

void BM_Frame_16666Ovals(benchmark::State& state) {
    StartQueue();
    for (int i = 0; i < kDrawQueueRecords; i++) {
        ThisGame.InkRot(Rand01() * 360);
        ThisGame.Oval(Rand01() * 800, Rand01() * 600, 4 + Rand01() * 16, 4 + Rand01() * 16);
    }
    TimeFrames(state);
}

// About what a busy update of play queues, in the order the game draws it:
// the back layer, the tiles of the play field (scrolled, part off screen), the player and enemies, the
// particles (added blending), the HUD and a few lines of text.
void QueuePlayFrame() {
    StartQueue();
    ThisGame.SetCLS(20, 20, 40);
    ThisGame.SetSize(4);
    ThisGame.SetAlpha(0.5f);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) ThisGame.DrawImg(41, 144 + x * 512.0f - 256, 144 + y * 512.0f - 256, 0);
    ThisGame.ResetDraw();
    ThisGame.SetSize(2);
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 39; x++)
            if ((x * 7 + y * 13) % 10 < 9) ThisGame.DrawImg(11, x * 32.0f - 96, y * 32.0f - 64, 1 + (x + y) % 53);
    ThisGame.SetSize(4);
    for (int i = 0; i < 24; i++) ThisGame.DrawImg(0, 40 + i * 30.0f, 300, 208 + i % 12);
    ThisGame.SetBlend(BlendAdd);
    for (int i = 0; i < 400; i++) {
        ThisGame.InkRot(static_cast<float>(i * 7));
        ThisGame.SetSize(0.5f + (i % 5) * 0.25f);
        ThisGame.SetRot(static_cast<float>(i * 11));
        ThisGame.DrawImg(55, 400 + (i % 32) * 8.0f - 128, 300 + (i / 32) * 10.0f - 40, i % 144);
    }
    ThisGame.SetBlend(BlendAlpha);
    ThisGame.ResetDraw();
    for (int i = 0; i < 6; i++) ThisGame.DrawImg(50, 40 + i * 70.0f, 560, i % 9);
    ThisGame.SetCol(0, 0, 0, 0.5f);
    ThisGame.Rect(400, 20, 800, 40);
    ThisGame.ResetDraw();
    ThisGame.SetSize(0.75f);
    for (int line = 0; line < 7; line++)
        ThisGame.Text(20, 20 + line * 24.0f, "Pack 12 - Level 3 - Spheres 14 of 20 - Lives 3");
}

void FillPlaySlots() {
    FillSheet(0, 256, 8, 3);      // player and enemies: 8-texel cells, 16 to a row
    FillSheet(11, 512, 16, 4);    // the theme's tiles
    FillSheet(41, 128, 120, 5);   // the back layer: one 128-texel image
    FillSheet(50, 256, 64, 6);    // icons
    FillSheet(51, 1024, 32, 7);   // the font
    FillSheet(55, 512, 32, 8);    // particles
    ASys.FontImage = 51;
}

void BM_Frame_PlayFrameSixSlots(benchmark::State& state) {
    FillPlaySlots();
    QueuePlayFrame();
    TimeFrames(state);
}

// The same frame with one slot's texels changed before every frame (a
// pixel buffer the game redraws): the cost of one re-upload.
void BM_Frame_PlayFrameOneSlotChangedEachFrame(benchmark::State& state) {
    FillPlaySlots();
    QueuePlayFrame();
    ThisGame.BufferGame();
    const int records = DrawToRT;
    ASys.RenderFrame(0);
    glFinish();
    for (auto _ : state) {
        TouchImage(51);
        ASys.RenderFrame(0);
        glFinish();
    }
    state.counters["records"] = records;
    state.counters["uploads"] = TextureUploads;
}

// ---- producers ----

void BM_Append_Rect(benchmark::State& state) {
    StartQueue();
    int64_t n = 0;
    for (auto _ : state) {
        if (ASys.DrawTo >= kDrawQueueRecords) ASys.DrawTo = 0;
        ThisGame.Rect(100, 100, 10, 20);
        n++;
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

void BM_Append_DrawImg(benchmark::State& state) {
    FillSheet(20, 64, 8, 1);
    StartQueue();
    int64_t n = 0;
    for (auto _ : state) {
        if (ASys.DrawTo >= kDrawQueueRecords) ASys.DrawTo = 0;
        ThisGame.DrawImg(20, 100, 100, 3);
        n++;
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

void BM_Append_TextLine(benchmark::State& state) {
    FillSheet(51, 1024, 32, 7);
    ASys.FontImage = 51;
    StartQueue();
    const std::string line = "Update 60fps - Render 60fps - Polys 3456";
    int64_t n = 0;
    for (auto _ : state) {
        if (ASys.DrawTo >= kDrawQueueRecords - 64) ASys.DrawTo = 0;
        const int before = ASys.DrawTo;
        ThisGame.Text(8, 592, line, 0);
        n += ASys.DrawTo - before;
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Frame_16666Rectangles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_16666ImagesOneSlot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_16666ImagesTwoSlotsAlternating)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_16666Ovals)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_PlayFrameSixSlots)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_PlayFrameOneSlotChangedEachFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Append_Rect);
BENCHMARK(BM_Append_DrawImg);
BENCHMARK(BM_Append_TextLine);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ASys.SysInit("bench");
    if (!ASys.HasWindow()) {
        fprintf(stderr, "No window: run under Xvfb (xvfb-run -a)\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    ASys.Close();
    return 0;
}
