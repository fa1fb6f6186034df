// Image slots written on the processor: pixel buffers the program draws into
// texel by texel, the screen grab (slots 101 and 102) and the screenshot
// (slots 101 and 100, saved as a PNG file).
#include "VorlSys.h"

#include <GLFW/glfw3.h>
#include <lodepng.h>

#include <cmath>
#include <cstring>
#include <utility>

FrameReaderFn FrameReader = ReadShownFrame;
bool ShownFrameInBackBuffer = false;

// Reads the frame being shown. While the renderer presents a frame it sets
// ShownFrameInBackBuffer and has the screenshot read the finished frame from
// the back buffer just before the swap, which works on every system. At any
// other time the front buffer holds the frame on screen; some displays (a
// virtual X server) cannot read their front buffer and give every pixel
// alpha 0, which a cleared frame never has (it is cleared opaque), and there
// the back buffer, which such displays keep after a swap, is read instead.
static void ReadBuffer(GLenum buffer, int w, int h, unsigned char* out) {
    glReadBuffer(buffer);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

static bool AllClear(const unsigned char* px, size_t bytes) {
    for (size_t i = 3; i < bytes; i += 4)
        if (px[i] != 0) return false;
    return true;
}

bool ReadShownFrame(int w, int h, unsigned char* out) {
    if (!window || glfwGetCurrentContext() != window || w <= 0 || h <= 0) return false;
    GLint previous = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &previous);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (ShownFrameInBackBuffer) {
        ReadBuffer(GL_BACK, w, h, out);
    } else {
        ReadBuffer(GL_FRONT, w, h, out);
        if (AllClear(out, static_cast<size_t>(w) * h * 4)) ReadBuffer(GL_BACK, w, h, out);
    }
    glReadBuffer(static_cast<GLenum>(previous));
    return true;
}

namespace {

constexpr int kFirstPixelBuffer = 0, kLastPixelBuffer = 99;
constexpr int kScreenshotSlot = 100, kFrameReadSlot = 101, kGrabSlot = 102;

// A slot the buffer calls may write: a number 0..104 whose texel array holds
// its whole iSize x iSize texture.
bool HasTexels(int slot) {
    if (slot < 0 || slot >= kImageSlots || iSize[slot] <= 0) return false;
    const size_t e = static_cast<size_t>(iSize[slot]);
    return Image[slot].size() >= e * e * 4;
}

unsigned char* Texel(int slot, int x, int y) {
    return &Image[slot][(static_cast<size_t>(y) * iSize[slot] + x) * 4];
}

int ClampChannel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Clamped to 0..255 (NaN to 0) and truncated toward zero.
unsigned char ChannelByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v > 255.0f) return 255;
    return static_cast<unsigned char>(v);
}

// First whole step of a pass from a (truncated toward zero), never below 0;
// returns false when the pass cannot reach the texture.
bool PassStart(float a, int edge, int& start) {
    double t = std::trunc(static_cast<double>(a));
    if (t < 0.0) t = 0.0;
    if (!(t < edge)) return false;
    start = static_cast<int>(t);
    return true;
}

// Texel index of a floored coordinate, when it lies in 0..edge - 1.
bool FlooredIndex(float v, int edge, int& out) {
    const double f = std::floor(static_cast<double>(v));
    if (!(f >= 0.0 && f < edge)) return false;
    out = static_cast<int>(f);
    return true;
}

// Whole-screen reads land in slot 101 as w x h RGBA, rows bottom to top.
bool ReadFrameInto101(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    Image[kFrameReadSlot].resize(static_cast<size_t>(w) * h * 4);
    if (!FrameReader || !FrameReader(w, h, Image[kFrameReadSlot].data())) {
        ASys.Debuglog("No frame to read");
        return false;
    }
    TouchImage(kFrameReadSlot);
    return true;
}

// The screenshot name is built elsewhere into 128 bytes and left empty when
// the path would not fit. A name without its terminator or its ending may
// have been cut, and a cut path can name some other file: such a name is not
// used.
bool ScreenshotNameUsable(const char* name) {
    const size_t n = strnlen(name, 128);
    return n >= 5 && n < 128 && strcmp(name + n - 4, ".png") == 0;
}

}  // namespace

void VorlSys::Buffer_Create(int slot, int size) {
    if (slot < kFirstPixelBuffer || slot > kLastPixelBuffer || size <= 0) return;
    if (size > MaxTextureEdge) {
        Debuglog(fstrSys("Buffer of %i texels is too large for a texture", size));
        return;
    }
    Image[slot].assign(static_cast<size_t>(size) * size * 4, 0);
    ImageBlur[slot].clear();
    iFrames[slot] = 1;
    iFramesW[slot] = size;
    iFramesWz[slot] = 1.0f;
    iSize[slot] = size;
    iFramesSquare[slot] = size;
    iSizeScaled[slot] = static_cast<float>(size) / (VirtualWidth > 0.0f ? VirtualWidth : 800.0f);
    Buffer_Fill(slot, 0, 0, 0, 0);
}

void VorlSys::Buffer_Fill(int slot, int r, int g, int b, int a) {
    if (!HasTexels(slot)) return;
    const unsigned char c[4] = {static_cast<unsigned char>(ClampChannel(r)), static_cast<unsigned char>(ClampChannel(g)),
                                static_cast<unsigned char>(ClampChannel(b)), static_cast<unsigned char>(ClampChannel(a))};
    const size_t texels = static_cast<size_t>(iSize[slot]) * iSize[slot];
    unsigned char* p = Image[slot].data();
    for (size_t i = 0; i < texels; i++) memcpy(p + i * 4, c, 4);
    TouchImage(slot);
}

void VorlSys::Buffer_Line(int slot, float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    if (!HasTexels(slot)) return;
    const int e = iSize[slot];
    const unsigned char c[4] = {ChannelByte(r), ChannelByte(g), ChannelByte(b), ChannelByte(a)};
    // Along x: one texel per whole x from the left point, end excluded.
    float ax = x1, ay = y1, bx = x2, by = y2;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    int X = 0, ty = 0;
    if (ax != bx && PassStart(ax, e, X))
        for (; X < bx && X < e; X++)
            if (FlooredIndex((by - ay) / (bx - ax) * (static_cast<float>(X) - ax) + ay, e, ty))
                memcpy(Texel(slot, X, ty), c, 4);
    // Along y: one texel per whole y from the upper point, end excluded.
    ax = x1, ay = y1, bx = x2, by = y2;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    int Y = 0, tx = 0;
    if (ay != by && PassStart(ay, e, Y))
        for (; Y < by && Y < e; Y++)
            if (FlooredIndex((bx - ax) / (by - ay) * (static_cast<float>(Y) - ay) + ax, e, tx))
                memcpy(Texel(slot, tx, Y), c, 4);
    TouchImage(slot);
}

void VorlSys::Buffer_Plot(int slot, float x, float y, float r, float g, float b, float a) {
    if (!HasTexels(slot)) return;
    int X = 0, Y = 0;
    if (!FlooredIndex(x, iSize[slot], X) || !FlooredIndex(y, iSize[slot], Y)) return;
    const float colour[3] = {r, g, b};
    const float A = (a > 0.0f) ? (a < 255.0f ? a : 255.0f) : 0.0f;
    unsigned char* t = Texel(slot, X, Y);
    for (int i = 0; i < 3; i++) {
        const float target = (colour[i] > 0.0f) ? (colour[i] < 255.0f ? colour[i] : 255.0f) : 0.0f;
        const float old = t[i];
        t[i] = ChannelByte(old - (old - target) / 255.0f * A);
    }
    t[3] = 255;
    TouchImage(slot);
}

void VorlSys::Buffer_Tile(int dst, int src, float x, float y, int frame) {
    if (!HasTexels(dst) || !HasTexels(src)) return;
    if (frame < 0 || frame >= iFrames[src] || iFramesW[src] <= 0) return;
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const int cell = iFramesSquare[src];
    const long column = frame % iFramesW[src], row = frame / iFramesW[src];
    const long de = iSize[dst], se = iSize[src];
    for (int j = 0; j < cell; j++) {
        const double dy = std::trunc(static_cast<double>(j + y));
        const long sy = row * (cell + 8) + 4 + j;
        if (dy < 0 || dy >= de || sy >= se) continue;
        for (int i = 0; i < cell; i++) {
            const double dx = std::trunc(static_cast<double>(i + x));
            const long sx = column * (cell + 8) + 4 + i;
            if (dx < 0 || dx >= de || sx >= se) continue;
            const unsigned char* s = Texel(src, static_cast<int>(sx), static_cast<int>(sy));
            if (s[3] != 0) memcpy(Texel(dst, static_cast<int>(dx), static_cast<int>(dy)), s, 4);
        }
    }
    TouchImage(dst);
}

void VorlSys::GrabBuffer() {
    const int w = CanvasWidth, h = CanvasHeight;
    if (w <= 0 || h <= 0) return;
    const int m = w > h ? w : h;
    long e = 64;
    while (e < m) e *= 2;
    if (e > MaxTextureEdge) {
        Debuglog(fstrSys("Screen of %ix%i is too large to grab", w, h));
        return;
    }
    if (!ReadFrameInto101(w, h)) return;
    std::vector<unsigned char>& grab = Image[kGrabSlot];
    grab.resize(static_cast<size_t>(e) * e * 4, 0);
    iFrames[kGrabSlot] = 1;
    iFramesW[kGrabSlot] = static_cast<int32_t>(e);
    iFramesWz[kGrabSlot] = 1.0f;
    iSize[kGrabSlot] = static_cast<int32_t>(e);
    iSizeScaled[kGrabSlot] = static_cast<float>(e) / static_cast<float>(w);
    const long ox = e / 2 - w / 2, oy = e / 2 - h / 2;
    const unsigned char* frame = Image[kFrameReadSlot].data();
    for (long i = 0; i < h; i++) {
        const unsigned char* s = frame + static_cast<size_t>(h - 1 - i) * w * 4;
        unsigned char* d = &grab[((oy + i) * e + ox) * 4];
        for (long j = 0; j < w; j++) {
            memcpy(d + j * 4, s + j * 4, 3);
            d[j * 4 + 3] = 255;
        }
    }
    TouchImage(kGrabSlot);
}

// Reads the frame into slot 101 and its upright copy, opaque, into slot 100.
static bool CaptureUpright(int w, int h) {
    if (!ReadFrameInto101(w, h)) return false;
    std::vector<unsigned char>& shot = Image[kScreenshotSlot];
    shot.resize(static_cast<size_t>(w) * h * 4);
    const unsigned char* frame = Image[kFrameReadSlot].data();
    for (long i = 0; i < h; i++) {
        const unsigned char* s = frame + static_cast<size_t>(h - 1 - i) * w * 4;
        unsigned char* d = &shot[static_cast<size_t>(i) * w * 4];
        for (long j = 0; j < w; j++) {
            memcpy(d + j * 4, s + j * 4, 3);
            d[j * 4 + 3] = 255;
        }
    }
    TouchImage(kScreenshotSlot);
    return true;
}

void VorlSys::ScreenToBuffer() { CaptureUpright(CanvasWidth, CanvasHeight); }

void VorlSys::Screenshot() {
    const int w = CanvasWidth, h = CanvasHeight;
    if (!CaptureUpright(w, h)) return;
    if (!ScreenshotNameUsable(ScreenshotName)) {
        Debuglog("No usable screenshot name, not saved");
        return;
    }
    SavePNG(ScreenshotName, kScreenshotSlot, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

void VorlSys::SavePNG(const char* path, int slot, unsigned w, unsigned h) {
    if (!path) return;
    Debuglog(fstrSys("Saving Image - %ix%i  to %s", static_cast<int>(w), static_cast<int>(h), path));
    if (slot < 0 || slot >= kImageSlots || w == 0 || h == 0 ||
        Image[slot].size() / 4 / w < h) {
        Debuglog("The image save didn't work: the slot holds fewer texels");
        return;
    }
    const unsigned err = lodepng_encode32_file(path, Image[slot].data(), w, h);
    if (err) Debuglog(fstrSys("The image save didn't work.  All the images are unsaved!! %i", static_cast<int>(err)));
}
