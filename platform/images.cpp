// PNG loading into image slots: single pictures and sprite sheets repacked
// into square textures with a 4-texel transparent gutter round every frame.
#include "VorlSys.h"

#include <lodepng.h>

#include <cstdlib>
#include <cstring>

namespace {

// Limits on what a file may ask for before anything is allocated. A PNG
// larger than this is refused rather than decoded.
constexpr long kMaxPngFileBytes = 64L * 1024 * 1024;
constexpr unsigned kMaxPictureSide = 16384;
constexpr unsigned long long kMaxPicturePixels = 64ULL * 1024 * 1024;

// The whole file, read with a bounded size; false when it cannot be read.
bool ReadWholeFile(const char* path, std::vector<unsigned char>& out) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    bool ok = fseek(f, 0, SEEK_END) == 0;
    long size = ok ? ftell(f) : -1;
    if (size <= 0 || size > kMaxPngFileBytes || fseek(f, 0, SEEK_SET) != 0) ok = false;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = fread(out.data(), 1, out.size(), f) == out.size();
    }
    fclose(f);
    return ok;
}

// Magenta and cyan are the two key colours that mean "transparent".
bool IsKeyed(const unsigned char* p) {
    return (p[0] > 250 && p[1] <= 4 && p[2] > 250) || (p[0] <= 4 && p[1] > 250 && p[2] > 250);
}

// A decoded picture; owns the decoder's buffer for the length of one load.
struct Picture {
    unsigned char* px = nullptr;
    unsigned w = 0, h = 0;
    ~Picture() { free(px); }
    const unsigned char* at(unsigned x, unsigned y) const {
        return px + (static_cast<size_t>(y) * w + x) * 4;
    }
};

float DrawScaleWidth() {
    // The canvas width only exists once the back end has started; before
    // that (tests) the usual landscape width stands in.
    return ASys.VirtualWidth > 0.0f ? ASys.VirtualWidth : 800.0f;
}

// Reads the file and takes the picture's size from its header; nothing is
// decoded yet.
bool InspectPicture(const char* path, std::vector<unsigned char>& file, unsigned& w, unsigned& h) {
    if (!ReadWholeFile(path, file)) return false;
    LodePNGState state;
    lodepng_state_init(&state);
    unsigned err = lodepng_inspect(&w, &h, &state, file.data(), file.size());
    lodepng_state_cleanup(&state);
    if (err) return false;
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        static_cast<unsigned long long>(w) * h > kMaxPicturePixels) {
        ASys.Debuglog(ASys.fstrSys("Picture too large (%ux%u), not loaded", w, h));
        return false;
    }
    return true;
}

// Decodes a file whose header gave w x h.
bool DecodePicture(const std::vector<unsigned char>& file, unsigned w, unsigned h, Picture& pic) {
    unsigned err = lodepng_decode32(&pic.px, &pic.w, &pic.h, file.data(), file.size());
    return !err && pic.px && pic.w == w && pic.h == h;
}

void LoadSingleImage(int slot, const Picture& pic, unsigned cell) {
    std::vector<unsigned char>& img = Image[slot];
    img.assign(static_cast<size_t>(cell) * cell * 4, 0);
    const unsigned cw = pic.w < cell ? pic.w : cell;
    const unsigned ch = pic.h < cell ? pic.h : cell;
    for (unsigned y = 0; y < ch; y++)
        for (unsigned x = 0; x < cw; x++) {
            const unsigned char* s = pic.at(x, y);
            if (IsKeyed(s)) continue;   // stays (0, 0, 0, 0)
            memcpy(&img[(static_cast<size_t>(y) * cell + x) * 4], s, 4);
        }
    ASys.Debuglog(ASys.fstrSys("    Loaded %ix%i Image", static_cast<int>(cell), static_cast<int>(cell)));
    ASys.iFrames[slot] = 1;
    iFramesW[slot] = static_cast<int32_t>(cell);
    iFramesWz[slot] = 1.0f;
    iSize[slot] = static_cast<int32_t>(cell);
    ASys.iFramesSquare[slot] = static_cast<int32_t>(cell);
    ASys.iSizeScaled[slot] = static_cast<float>(cell) / DrawScaleWidth();
}

// Gives alpha-0 texels the mean colour of their opaque neighbours, so linear
// filtering at a frame's edge does not pull in black.
void BleedColours(std::vector<unsigned char>& img, long e) {
    for (long y = 1; y <= e - 2; y++)
        for (long x = 1; x <= e - 2; x++) {
            unsigned char* t = &img[(y * e + x) * 4];
            if (t[3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (long dy = -1; dy <= 1; dy++)
                for (long dx = -1; dx <= 1; dx++) {
                    if (dx == 0 && dy == 0) continue;
                    const unsigned char* o = &img[((y + dy) * e + (x + dx)) * 4];
                    if (o[3] == 0) continue;
                    r += o[0];
                    g += o[1];
                    b += o[2];
                    n++;
                }
            t[0] = static_cast<unsigned char>(n ? r / n : 0);
            t[1] = static_cast<unsigned char>(n ? g / n : 0);
            t[2] = static_cast<unsigned char>(n ? b / n : 0);
        }
}

// Texture edge of a sheet nx cells of stride texels wide: raised to a power
// of two up to 2048, left as it is above that.
long SheetEdgeForWidth(long nx, long stride) {
    long e = nx * stride;
    if (e > 2048) return e;
    long p = 64;
    while (p < e) p *= 2;
    return p;
}

// The sheet edge grown, when the frames need more rows than the texture
// holds, to the next power of two until they fit; 0 when that would pass the
// renderer's largest texture.
long SheetEdgeForFrames(long e, long frames, long stride) {
    for (;;) {
        if (e > MaxTextureEdge) return 0;
        const long perRow = e / stride;
        if (perRow >= 1 && (frames + perRow - 1) / perRow * stride <= e) return e;
        long p = 64;
        while (p <= e) p *= 2;
        e = p;
    }
}

// Where a picture's frames go in its texture, worked out from the size alone.
struct TextureLayout {
    bool sheet = false;
    long frames = 1, nx = 1, stride = 0, e = 0;
};

// Plans the texture of a w x h picture cut into cells; false (with the reason
// logged) when it cannot be made. This runs on the header's size, so a
// picture that would be refused is never decoded.
bool PlanTexture(unsigned w, unsigned h, unsigned cell, const char* path, TextureLayout& t) {
    if (cell >= w) {
        if (cell > static_cast<unsigned>(MaxTextureEdge)) {
            ASys.Debuglog(ASys.fstrSys("Image of %u texels is too large for a texture, not loaded: %s", cell, path));
            return false;
        }
        t.e = cell;
        return true;
    }
    t.sheet = true;
    t.stride = static_cast<long>(cell) + 8;
    t.nx = w / cell;
    t.frames = t.nx * static_cast<long>(h / cell);
    if (t.frames < 1) {
        ASys.Debuglog(ASys.fstrSys("Sheet has no whole %ux%u cell, not loaded: %s", cell, cell, path));
        return false;
    }
    t.e = SheetEdgeForFrames(SheetEdgeForWidth(t.nx, t.stride), t.frames, t.stride);
    if (t.e == 0) {
        ASys.Debuglog(ASys.fstrSys("Sheet too large for a texture, not loaded: %s", path));
        return false;
    }
    return true;
}

void LoadSpriteSheet(int slot, Picture& pic, unsigned cell, const TextureLayout& t) {
    // Keyed pixels lose their alpha; their colour comes from the bleeding.
    for (size_t i = 0; i < static_cast<size_t>(pic.w) * pic.h; i++)
        if (IsKeyed(pic.px + i * 4)) pic.px[i * 4 + 3] = 0;
    const long stride = t.stride, nx = t.nx, frames = t.frames, e = t.e;
    ASys.Debuglog(ASys.fstrSys("    Loaded Spritesheet of %i x %ix%i sprites", static_cast<int>(frames),
                               static_cast<int>(cell), static_cast<int>(cell)));
    std::vector<unsigned char>& img = Image[slot];
    img.assign(static_cast<size_t>(e) * e * 4, 0);
    const long perRow = e / stride;
    for (long k = 0; k < frames; k++) {
        const long sx = (k % nx) * cell, sy = (k / nx) * cell;
        const long X = (k % perRow) * stride + 4, Y = (k / perRow) * stride + 4;
        for (long j = 0; j < static_cast<long>(cell); j++)
            memcpy(&img[((Y + j) * e + X) * 4], pic.at(static_cast<unsigned>(sx), static_cast<unsigned>(sy + j)),
                   static_cast<size_t>(cell) * 4);
    }
    BleedColours(img, e);
    ASys.iFrames[slot] = static_cast<int32_t>(frames);
    iFramesW[slot] = static_cast<int32_t>(perRow);
    iFramesWz[slot] = static_cast<float>(stride) / static_cast<float>(e);
    iSize[slot] = static_cast<int32_t>(e);
    ASys.iFramesSquare[slot] = static_cast<int32_t>(cell);
    ASys.iSizeScaled[slot] = static_cast<float>(stride) / DrawScaleWidth();
}

}  // namespace

void VorlSys::GetPNG(int slot, const char* path, unsigned cell) {
    if (slot < 0 || slot > 99) {
        VorlPrint("Image number out of bounds");
        return;
    }
    iFrames[slot] = -1;
    if (cell < 1) {
        Debuglog(fstrSys("Image cell must be 1 or more, not loaded: %s", path ? path : ""));
        return;
    }
    std::vector<unsigned char> file;
    unsigned w = 0, h = 0;
    if (!path || !InspectPicture(path, file, w, h)) {
        Debuglog("OMGERRORZ");
        return;
    }
    TextureLayout layout;
    if (!PlanTexture(w, h, cell, path, layout)) return;
    Picture pic;
    if (!DecodePicture(file, w, h, pic)) {
        Debuglog("OMGERRORZ");
        return;
    }
    if (layout.sheet) LoadSpriteSheet(slot, pic, cell, layout);
    else LoadSingleImage(slot, pic, cell);
    // The blurred copy is made when the slot is first drawn blurred.
    ImageBlur[slot].clear();
    ImageBlur[slot].shrink_to_fit();
    TouchImage(slot);
}
