// Helpers for tests of the draw queue, the draw state and the renderer.
#pragma once

#include <cstring>

#include "VorlCore.h"

// The back end as start-up leaves it for drawing: an empty queue, the canvas
// of an 800 x 600 window, no image slot loaded, a reset draw state.
inline void PrepareDrawing(VorlCore& core) {
    ASys.DrawTo = 0;
    ASys.CurBlend = BlendAlpha;
    ASys.VirtualWidth = 800.0f;
    ASys.VirtualScale = 1.0f;
    ASys.Ratio = 800.0f / 600.0f;
    ASys.CanvasWidth = 800;
    ASys.CanvasHeight = 600;
    for (float& v : ASys.DrawSet) v = 0.0f;
    ASys.DrawSet[DS_ClsFade] = 1.0f;
    for (int32_t& f : ASys.iFrames) f = -1;
    ViewScale = 0.0025f;
    rw2 = 400;
    rh2 = 300;
    iBump = 0;
    core.ResetDraw();
}

// Record i of the queue and of the render copy.
inline const double* QueuedRecord(int i) { return ASys.Draw + i * kDrawRecordDoubles; }
inline const double* CopiedRecord(int i) { return DrawR + i * kDrawRecordDoubles; }

// Marks slot as a loaded sprite sheet of `frames` frames with an edge x edge
// texture of one colour, the layout the image loader gives.
inline void FillSlot(VorlSys& sys, int slot, int edge, int framesPerRow, int frames,
                     unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    Image[slot].assign(static_cast<size_t>(edge) * edge * 4, 0);
    for (size_t i = 0; i < Image[slot].size(); i += 4) {
        Image[slot][i] = r;
        Image[slot][i + 1] = g;
        Image[slot][i + 2] = b;
        Image[slot][i + 3] = a;
    }
    ImageBlur[slot].assign(Image[slot].size(), 0);
    iSize[slot] = edge;
    iFramesW[slot] = framesPerRow;
    iFramesWz[slot] = 1.0f / static_cast<float>(framesPerRow);
    sys.iFrames[slot] = frames;
    sys.iFramesSquare[slot] = edge / framesPerRow;
    sys.iSizeScaled[slot] = static_cast<float>(edge / framesPerRow) / 800.0f;
    TouchImage(slot);
}
