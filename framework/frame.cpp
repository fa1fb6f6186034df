// The frame hand-over: the end of an update hands its draw queue to the
// renderer (with the statistics overlay on top), and every render draws the
// frame and then derives the virtual canvas the next frame is laid out on.
#include "VorlCore.h"

#include <cmath>

int32_t RenderCountLive = 0;

// The framebuffer's aspect ratio of the last frame drawn. Before any frame
// (or without a window) it falls back to the framebuffer size asked for, and
// to 4:3 when even that is unknown, so the canvas height stays finite.
static float CanvasRatio() {
    float r = ASys.Ratio;
    if (!(r > 0.0f) || !std::isfinite(r)) {
        if (ASys.CanvasWidth > 0 && ASys.CanvasHeight > 0)
            r = static_cast<float>(ASys.CanvasWidth) / static_cast<float>(ASys.CanvasHeight);
        else
            r = 800.0f / 600.0f;
    }
    if (r < 1e-4f) r = 1e-4f;
    if (r > 1e4f) r = 1e4f;
    return r;
}

static float CanvasWidthUnits() {
    return ASys.VirtualWidth > 0.0f ? ASys.VirtualWidth : 800.0f;
}

// Counts renders and takes a new rate sample once a second, or at once when
// the clock has gone back by a second or more.
static void CountRender(VorlCore& core) {
    RenderCountLive += 1;
    const int64_t now = core.Mills();
    if (now >= static_cast<int64_t>(core.RenderSec) + 1000 ||
        now <= static_cast<int64_t>(core.RenderSec) - 1000) {
        core.RenderSec = static_cast<int32_t>(now);
        core.RenderCount = RenderCountLive;
        RenderCountLive = 0;
    }
}

void VorlCore::RenderGame(float& w, float& h) {
    CountRender(*this);
    ASys.RenderSys(Overscan);

    const float ratio = CanvasRatio();
    w = CanvasWidthUnits();
    rw2 = static_cast<int32_t>(w / 2);
    h = w / ratio;
    rh2 = static_cast<int32_t>(h / 2);

    // A canvas taller than wide is laid out 512 units across from the next
    // frame on; images keep their size through VirtualScale.
    ASys.VirtualWidth = 800.0f;
    ASys.VirtualScale = 1.0f;
    if (h > w) {
        ASys.VirtualWidth = 512.0f;
        ASys.VirtualScale = 800.0f / 512.0f;
    }

    // Extreme shapes lose a 32-unit band, so layouts written for ordinary
    // screens keep their margins.
    iBump = 0;
    if (h > 2 * w) {
        iBump = 1;
        h -= 32;
        rh2 -= 32;
    }
    if (w > 2 * h) {
        iBump = 2;
        w -= 32;
        rw2 -= 32;
    }
    ASys.offx = static_cast<float>(rw2);
    ASys.offy = static_cast<float>(rh2);
    ScrWide = static_cast<int32_t>(w);
    ScrHigh = static_cast<int32_t>(h);
    RealW = ASys.CanvasWidth;
    RealH = ASys.CanvasHeight;
    ViewScale = 2.0f / ASys.VirtualWidth;
}

// The overlay line of update rate, render rate and triangles, queued last so
// it lies over everything else.
static void QueueStatistics(VorlCore& core) {
    core.ResetDraw();
    core.SetSize(0.5f);
    if (core.UpdateCount == 59) core.UpdateCount = 60;
    if (core.RenderCount == 59) core.RenderCount = 60;
    const char* line = core.fstr("Update %ifps - Render %ifps - Polys %i", core.UpdateCount,
                                 core.RenderCount, core.PolyCountR);
    float y = CanvasWidthUnits() / CanvasRatio() - 8.0f;
    if (iBump == 1) y = CanvasWidthUnits() / CanvasRatio() - 40.0f;
    core.Text(8.0f, y, std::string(line), 0.0f);
}

void VorlCore::BufferGame() {
    if (DebugMode == 1) QueueStatistics(*this);
    ASys.RenderBuffer();
    PolyCountR = ASys.PolyCount;
    ASys.DrawTo = 0;
    ASys.CurBlend = BlendAlpha;
}

void VorlCore::SetWindow(int w, int h) { ASys.SetScreen(w, h); }

void VorlCore::TakeScreenshot() { ASys.Screenshot(); }

void VorlCore::CopyBuffer() { ASys.GrabBuffer(); }
