// The frame renderer: walks the render copy of the draw queue once per frame
// and turns every record into textured, coloured immediate-mode triangles,
// grouped into batches that each use one texture.
//
// Each image slot (and the white block, and each blurred copy) keeps its own
// texture object. A slot's texels go to the GPU only when they changed since
// the last upload (ImageVersion / ImageBlurVersion), never merely because the
// drawing switched images: uploading a 1024 x 1024 slot whole at every change
// of image made menu frames slow under software rendering.
#include "VorlSys.h"

#include <GLFW/glfw3.h>

#include <cmath>

int32_t BatchCount = 0;
int32_t TextureUploads = 0;

// The open batch: -1 none, -2 the white block, 0..104 an image slot, slot +
// 200 the slot's blurred copy.
static int32_t TexUse = -1;
static int32_t TriCount = 0;       // drawing units in the open batch
static GLint RenderMode = GL_NEAREST;
static bool FrameDrawn = false;    // a frame waits to be presented

static const int kWhiteBatch = -2;
static const int kBlurBatch = 200;
static const int kBatchUnits = 50000;
static const float kDegToRad = 0.017453f;

// One GL texture object and what it holds.
struct TextureObject {
    GLuint name;
    bool loaded;        // texels uploaded at least once
    uint32_t version;   // the change counter they were uploaded from
    int32_t edge;
    GLint filter;       // filter last set on it
};

static TextureObject SlotTexture[kImageSlots];
static TextureObject BlurTexture[kImageSlots];
static TextureObject WhiteTexture;

// ---- texture objects ----

static void ForgetTextures() {
    for (TextureObject& t : SlotTexture) t = TextureObject{};
    for (TextureObject& t : BlurTexture) t = TextureObject{};
    WhiteTexture = TextureObject{};
}

// Texture names belong to a context. A new window (full-screen switch, a
// second SysInit) brings a new context in which our names mean nothing: start
// again, and ask the new context how large a texture may be.
static void KeepTexturesForContext() {
    if (WhiteTexture.name != 0 && glIsTexture(WhiteTexture.name)) return;
    ForgetTextures();
    glGenTextures(1, &WhiteTexture.name);
    glBindTexture(GL_TEXTURE_2D, WhiteTexture.name);
    GLint edge = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &edge);
    if (edge > 0) MaxTextureEdge = edge;
}

static void UploadTexels(TextureObject& t, const unsigned char* texels, int32_t edge, uint32_t version) {
    if (t.loaded && t.edge == edge)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, edge, edge, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, 4, edge, edge, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    t.loaded = true;
    t.edge = edge;
    t.version = version;
    TextureUploads += 1;
}

// Binds the texture of a batch with this frame's filter, uploading its texels
// first when they changed. The caller has checked that the texels exist.
static void BindBatchTexture(int id) {
    TextureObject* t = &WhiteTexture;
    const unsigned char* texels = WhiteBlock;
    int32_t edge = 8;
    uint32_t version = 1;
    if (id >= kBlurBatch) {
        const int s = id - kBlurBatch;
        t = &BlurTexture[s];
        texels = ImageBlur[s].data();
        edge = iSize[s];
        version = ImageBlurVersion[s];
    } else if (id >= 0) {
        t = &SlotTexture[id];
        texels = Image[id].data();
        edge = iSize[id];
        version = ImageVersion[id];
    }
    if (t->name == 0) glGenTextures(1, &t->name);
    glBindTexture(GL_TEXTURE_2D, t->name);
    if (t->filter != RenderMode) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, RenderMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, RenderMode);
        t->filter = RenderMode;
    }
    if (!t->loaded || t->version != version || t->edge != edge) UploadTexels(*t, texels, edge, version);
}

// ---- batches and vertices ----

static void StartBatch(int id) {
    if (TexUse == id && TriCount <= kBatchUnits) return;
    if (TexUse != -1) glEnd();
    TexUse = id;
    BindBatchTexture(id);
    glBegin(GL_TRIANGLES);
    TriCount = 0;
    BatchCount += 1;
}

static void EndBatch() {
    if (TexUse != -1) glEnd();
    TexUse = -1;
}

// A colour channel as a byte: clamped to 0..255 and truncated, a value that
// is not a number taken as 0.
static GLubyte ChannelByte(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<GLubyte>(v);
}

struct Rgba {
    GLubyte c[4];
};

// Colour1 from slots 10..13, Colour2 from 14..17 (alpha first in a record).
static Rgba RecordColour(const double* rec, int first) {
    return Rgba{{ChannelByte(rec[first + 1]), ChannelByte(rec[first + 2]), ChannelByte(rec[first + 3]),
                 ChannelByte(rec[first])}};
}

static inline void Vertex(float u, float v, const Rgba& col, float x, float y) {
    glTexCoord2f(u, v);
    glColor4ubv(col.c);
    glVertex2f(x, y);
}

struct Corner {
    float x, y;
};

// Offsets (dx, dy) from a centre turned by the record's rotation; a rotation
// of exactly 0 keeps them as they are.
static void TurnCorners(Corner* c, int n, float cx, float cy, double rotation) {
    if (rotation != 0.0) {
        const float th = static_cast<float>(rotation * kDegToRad);
        const float cs = std::cos(th), sn = std::sin(th);
        for (int i = 0; i < n; i++) {
            const float dx = c[i].x, dy = c[i].y;
            c[i].x = dx * cs - dy * sn;
            c[i].y = dx * sn + dy * cs;
        }
    }
    for (int i = 0; i < n; i++) {
        c[i].x += cx;
        c[i].y += cy;
    }
}

// The two triangles a b c and a c d of a four-cornered shape.
static void EmitQuad(const Corner* p, const float (*uv)[2], const Rgba* const* col) {
    static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int k : kOrder) Vertex(uv[k][0], uv[k][1], *col[k], p[k].x, p[k].y);
}

static void CountUnits(VorlSys& sys, int units, int polys) {
    sys.ObjCount += 1;
    TriCount += units;
    sys.PolyCount += polys;
}

// ---- image slots ----

// The image slot a record names, or -1 when it names none the renderer
// draws: slots 0..99, and 102 (the screen grab) where allowed.
static int RecordSlot(const double* rec, bool grabAllowed) {
    const double v = rec[28];
    if (!(v > -1.0 && v < kImageSlots)) return -1;
    const int s = static_cast<int>(v);
    if (s > 99 && !(grabAllowed && s == 102)) return -1;
    if (ASys.iFrames[s] < 0) return -1;
    if (iFramesW[s] <= 0) return -1;
    return s;
}

// True when the texels hold a whole edge x edge texture the GL can take.
static bool TexelsComplete(const std::vector<unsigned char>& texels, int32_t edge) {
    if (edge <= 0 || edge > MaxTextureEdge) return false;
    return texels.size() >= static_cast<size_t>(edge) * static_cast<size_t>(edge) * 4;
}

// The frame to draw: one outside the slot's frames is drawn as frame 0, and
// the render copy keeps the correction.
static int RecordFrame(double* rec, int s) {
    const double f = rec[29];
    if (f > -1.0 && f < ASys.iFrames[s]) return static_cast<int>(f);
    rec[29] = 0;
    return 0;
}

struct FrameCell {
    float uL, uR, vT, vB;
};

static FrameCell CellOf(int s, int f) {
    const int column = f % iFramesW[s], row = f / iFramesW[s];
    const float z = iFramesWz[s];
    FrameCell c;
    c.uL = z * column;
    c.uR = c.uL + z;
    c.vT = z * row;
    c.vB = c.vT + z;
    return c;
}

// Kinds 11 and 13: a frame centred on (x, y), turned by the rotation.
static void EmitCentredImage(VorlSys& sys, double* rec, int s) {
    const FrameCell cell = CellOf(s, RecordFrame(rec, s));
    const float hw = static_cast<float>(rec[3] * sys.iSizeScaled[s]);
    const float hh = static_cast<float>(rec[4] * sys.iSizeScaled[s]);
    Corner p[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    TurnCorners(p, 4, static_cast<float>(rec[1]), static_cast<float>(rec[2]), rec[18]);
    const float uv[4][2] = {{cell.uL, cell.vB}, {cell.uR, cell.vB}, {cell.uR, cell.vT}, {cell.uL, cell.vT}};
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    const Rgba* col[4] = {&c1, &c1, &c2, &c2};
    EmitQuad(p, uv, col);
    CountUnits(sys, 1, 2);
}

// ---- the kinds ----

void VorlSys::RenderRect(int base) {
    const double* rec = DrawR + base;
    StartBatch(kWhiteBatch);
    const float hw = static_cast<float>(rec[3] * 0.5), hh = static_cast<float>(rec[4] * 0.5);
    Corner p[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    TurnCorners(p, 4, static_cast<float>(rec[1]), static_cast<float>(rec[2]), rec[18]);
    static const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    const Rgba* col[4] = {&c1, &c1, &c2, &c2};
    EmitQuad(p, uv, col);
    CountUnits(*this, 1, 2);
}

void VorlSys::RenderQuad(int base) {
    const double* rec = DrawR + base;
    StartBatch(kWhiteBatch);
    Corner p[4];
    for (int i = 0; i < 4; i++) p[i] = {static_cast<float>(rec[1 + 2 * i]), static_cast<float>(rec[2 + 2 * i])};
    static const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    const Rgba* col[4] = {&c1, &c2, &c2, &c1};
    EmitQuad(p, uv, col);
    CountUnits(*this, 1, 2);
}

void VorlSys::RenderTri(int base) {
    const double* rec = DrawR + base;
    StartBatch(kWhiteBatch);
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    Vertex(0, 0, c2, static_cast<float>(rec[1]), static_cast<float>(rec[2]));
    Vertex(1, 0, c1, static_cast<float>(rec[3]), static_cast<float>(rec[4]));
    Vertex(1, 1, c1, static_cast<float>(rec[5]), static_cast<float>(rec[6]));
    CountUnits(*this, 1, 1);
}

// Sine and cosine of the 37 rim angles 0, 10, ..., 360 degrees of an oval.
struct RimTable {
    float sn[37], cs[37];
    RimTable() {
        for (int i = 0; i <= 36; i++) {
            const float a = static_cast<float>(10 * i) * kDegToRad;
            sn[i] = std::sin(a);
            cs[i] = std::cos(a);
        }
    }
};

void VorlSys::RenderOval(int base) {
    static const RimTable rim;
    const double* rec = DrawR + base;
    StartBatch(kWhiteBatch);
    const float x = static_cast<float>(rec[1]), y = static_cast<float>(rec[2]);
    const float hw = static_cast<float>(rec[3] * 0.5), hh = static_cast<float>(rec[4] * 0.5);
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    for (int i = 0; i < 36; i++) {
        Vertex(0, 0, c1, x, y);
        Vertex(1, 0, c2, x + rim.sn[i] * hw, y - rim.cs[i] * hh);
        Vertex(1, 1, c2, x + rim.sn[i + 1] * hw, y - rim.cs[i + 1] * hh);
    }
    CountUnits(*this, 36, 36);
}

void VorlSys::RenderFan(int base) {
    const double* rec = DrawR + base;
    StartBatch(kWhiteBatch);
    const float x = static_cast<float>(rec[1]), y = static_cast<float>(rec[2]);
    const float hw = static_cast<float>(rec[3] * 0.5), hh = static_cast<float>(rec[4] * 0.5);
    const float rot = static_cast<float>(rec[18]);
    float sn[37], cs[37];
    for (int i = 0; i <= 36; i++) {
        const float a = (static_cast<float>(10 * i) - rot) * kDegToRad;
        sn[i] = std::sin(a);
        cs[i] = std::cos(a);
    }
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    for (int i = 0; i < 36; i++) {
        const Rgba& c = (i % 2 == 0) ? c2 : c1;
        Vertex(0, 0, c, x, y);
        Vertex(1, 0, c, x + sn[i] * hw, y - cs[i] * hh);
        Vertex(1, 1, c, x + sn[i + 1] * hw, y - cs[i + 1] * hh);
    }
    CountUnits(*this, 36, 36);
}

void VorlSys::RenderImage(int base) {
    double* rec = DrawR + base;
    const int s = RecordSlot(rec, true);
    if (s < 0 || !TexelsComplete(Image[s], iSize[s])) return;
    StartBatch(s);
    EmitCentredImage(*this, rec, s);
}

void VorlSys::RenderImageBlur(int base) {
    double* rec = DrawR + base;
    const int s = RecordSlot(rec, true);
    if (s < 0 || !TexelsComplete(Image[s], iSize[s])) return;
    // The blurred copy is made the first time it is drawn after the slot's
    // texels changed; without one of the right size nothing is drawn.
    if (ImageBlurVersion[s] != ImageVersion[s] || ImageBlur[s].size() != Image[s].size()) MakeBlurCopy(s);
    if (ImageBlurVersion[s] != ImageVersion[s] || !TexelsComplete(ImageBlur[s], iSize[s])) return;
    StartBatch(s + kBlurBatch);
    EmitCentredImage(*this, rec, s);
}

void VorlSys::RenderQuadImage(int base) {
    double* rec = DrawR + base;
    const int s = RecordSlot(rec, false);
    if (s < 0 || !TexelsComplete(Image[s], iSize[s])) return;
    StartBatch(s);
    const FrameCell cell = CellOf(s, RecordFrame(rec, s));
    Corner p[4];
    for (int i = 0; i < 4; i++) p[i] = {static_cast<float>(rec[1 + 2 * i]), static_cast<float>(rec[2 + 2 * i])};
    const float uv[4][2] = {{cell.uL, cell.vT}, {cell.uR, cell.vT}, {cell.uR, cell.vB}, {cell.uL, cell.vB}};
    const Rgba c1 = RecordColour(rec, 10), c2 = RecordColour(rec, 14);
    const Rgba* col[4] = {&c1, &c1, &c2, &c2};
    EmitQuad(p, uv, col);
    CountUnits(*this, 1, 2);
}

// ---- the frame ----

// Moves each channel of the background a step towards its target; a channel
// within 2 of its target lands on it.
static void EaseClearColour(float* set) {
    const float fade = set[DS_ClsFade] >= 1.0f ? set[DS_ClsFade] : 1.0f;
    for (int k = 0; k < 3; k++) {
        float& cur = set[DS_ClsColour + k];
        const float target = set[DS_ClsTarget + k];
        cur = cur - (cur - target) / fade;
        if (std::fabs(std::trunc(cur - target)) < 2.0f || !std::isfinite(cur)) cur = target;
    }
}

static float ClearChannel(float v) {
    if (!(v > 0.0f)) return 0.0f;
    if (v >= 255.0f) return 1.0f;
    return v / 255.0f;
}

static void SetBlendMode(double mode) {
    if (mode == BlendAlpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendAdd) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else if (mode == BlendSoftAdd) glBlendFunc(GL_ONE_MINUS_SRC_COLOR, GL_ONE);
}

static void RenderRecord(VorlSys& sys, int i) {
    const int base = i * kDrawRecordDoubles;
    const double k = DrawR[base];
    if (!(k > -1.0 && k < 100.0)) return;
    switch (static_cast<int>(k)) {
        case KindRect: sys.RenderRect(base); break;
        case KindQuad: sys.RenderQuad(base); break;
        case KindOval: sys.RenderOval(base); break;
        case KindFan: sys.RenderFan(base); break;
        case KindTri: sys.RenderTri(base); break;
        case KindImage: sys.RenderImage(base); break;
        case KindQuadImage: sys.RenderQuadImage(base); break;
        case KindImageBlur: sys.RenderImageBlur(base); break;
        case KindBlend:
            EndBatch();
            SetBlendMode(DrawR[base + 1]);
            break;
        default: break;
    }
}

// Draws the render copy into the back buffer. Nothing is drawn without a
// window, or while the framebuffer has no area (a minimised window): the
// ratio and canvas of the last frame stay.
void VorlSys::RenderFrame(float overscan) {
    FrameDrawn = false;
    if (!window) return;
    if (glfwGetCurrentContext() != window) glfwMakeContextCurrent(window);
    int w = 0, h = 0;
    glfwGetFramebufferSize(window, &w, &h);
    if (w <= 0 || h <= 0) return;
    // The overscan comes from the settings file; only 0..0.2 is meaningful.
    float ov = overscan > 0.0f ? overscan : 0.0f;
    if (ov > 0.2f) ov = 0.2f;

    RenderMode = DrawSet[DS_Smoothing] == 1.0f ? GL_LINEAR : GL_NEAREST;
    CanvasWidth = w;
    CanvasHeight = h;
    Ratio = (1.0f / static_cast<float>(h)) * static_cast<float>(w);
    glViewport(0, 0, w, h);
    KeepTexturesForContext();
    glPolygonMode(GL_FRONT_AND_BACK, Wireframe == 1 ? GL_LINE : GL_FILL);

    EaseClearColour(DrawSet);
    glClearColor(ClearChannel(DrawSet[DS_ClsColour]), ClearChannel(DrawSet[DS_ClsColour + 1]),
                 ClearChannel(DrawSet[DS_ClsColour + 2]), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    if (Wireframe == 1) glDisable(GL_TEXTURE_2D);
    else glEnable(GL_TEXTURE_2D);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const float vw = VirtualWidth > 0.0f ? VirtualWidth : 800.0f;
    glScalef((2.0f - ov) / vw, -((2.0f - ov * Ratio) / vw) * Ratio, 1.0f);
    OverscanScaleX = 1.0f / (1.0f - ov / 2.0f);
    OverscanScaleY = 1.0f / (1.0f - ov / 2.0f * Ratio);

    TexUse = -1;
    TriCount = 0;
    PolyCount = 0;
    ObjCount = 0;
    BatchCount = 0;
    TextureUploads = 0;
    for (int i = 0; i < DrawToRT; i++) RenderRecord(*this, i);
    EndBatch();
    glPopMatrix();
    FrameDrawn = true;
}

// Shows the frame just drawn, saves a requested screenshot, and polls the
// window's events (also when nothing was drawn).
void VorlSys::PresentFrame() {
    if (!window) return;
    if (FrameDrawn) {
        // A requested screenshot reads the finished frame before the swap:
        // after it the back buffer is undefined on most systems.
        if (Button[66]) {
            ShownFrameInBackBuffer = true;
            Screenshot();
            ShownFrameInBackBuffer = false;
        }
        glfwSwapInterval(1);
        glfwSwapBuffers(window);
        FrameDrawn = false;
    }
    glfwPollEvents();
}

void VorlSys::RenderSys(float overscan) {
    RenderFrame(overscan);
    PresentFrame();
}
