// The drawing calls: each appends one record to the draw queue with the draw
// state snapshotted into it. Positions are stored relative to the canvas
// centre (rw2, rh2); nothing is drawn until the renderer walks the copy.
#include "VorlCore.h"

// Reserves a record of the given kind and returns its base, or -1 on a full
// queue (the caller then writes nothing).
static int BeginRecord(int kind) {
    const int base = ASys.ReserveRecord();
    if (base >= 0) ASys.Draw[base] = kind;
    return base;
}

static double CentreX(float x) { return static_cast<double>(x) - rw2; }
static double CentreY(float y) { return static_cast<double>(y) - rh2; }

static float SizeNowX() { return ASys.DrawSet[DS_SizeX] * ViewScale; }
static float SizeNowY() { return ASys.DrawSet[DS_SizeY] * ViewScale; }

// A centred shape of the given kind: centre, full width, negated full height.
static void CentredShape(int kind, float x, float y, float w, float h) {
    const int base = BeginRecord(kind);
    if (base < 0) return;
    double* rec = ASys.Draw + base;
    rec[1] = CentreX(x);
    rec[2] = CentreY(y);
    rec[3] = SizeNowX() * w;
    rec[4] = SizeNowY() * h;
    Getdef(base);
}

// A record of free corners (quad, triangle, quad image): corner k goes to
// slots 1 + 2k and 2 + 2k. Returns the record's base, or -1 on a full queue.
static int CornerRecord(int kind, const float (&pts)[8], int corners) {
    const int base = BeginRecord(kind);
    if (base < 0) return -1;
    double* rec = ASys.Draw + base;
    for (int k = 0; k < corners; k++) {
        rec[1 + 2 * k] = CentreX(pts[2 * k]);
        rec[2 + 2 * k] = CentreY(pts[2 * k + 1]);
    }
    Getdef(base);
    return base;
}

static bool ImageSlotLoaded(int slot) {
    return slot >= 0 && slot < kImageSlots && ASys.iFrames[slot] >= 0;
}

void VorlCore::Rect(float x, float y, float w, float h) { CentredShape(KindRect, x, y, w, h); }
void VorlCore::Rect(float x, float y, float size) { Rect(x, y, size, size); }
void VorlCore::Plot(float x, float y) { Rect(x, y, 1, 1); }
void VorlCore::Rect_UL(float x, float y, float w, float h) { Rect(x + w / 2, y + h / 2, w, h); }
void VorlCore::Rect_UL(float x, float y, float size) { Rect(x + size / 2, y + size / 2, size, size); }

void VorlCore::Oval(float x, float y, float w, float h) { CentredShape(KindOval, x, y, w, h); }
void VorlCore::Oval(float x, float y, float r) { Oval(x, y, 2 * r, 2 * r); }
void VorlCore::Circle(float x, float y, float r) { Oval(x, y, 2 * r, 2 * r); }
void VorlCore::Circle(float x, float y, float w, float h) { Oval(x, y, w, h); }
void VorlCore::Oval_UL(float x, float y, float w, float h) { Oval(x + w / 2, y + h / 2, w, h); }
void VorlCore::Oval_UL(float x, float y, float r) { Oval(x + r, y + r, 2 * r, 2 * r); }
void VorlCore::Circle_UL(float x, float y, float r) { Oval(x + r, y + r, 2 * r, 2 * r); }

void VorlCore::Fan(float x, float y, float r) { CentredShape(KindFan, x, y, 2 * r, 2 * r); }

void VorlCore::Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    CornerRecord(KindQuad, {x1, y1, x2, y2, x3, y3, x4, y4}, 4);
}

void VorlCore::FullTri(float x1, float y1, float x2, float y2, float x3, float y3) {
    CornerRecord(KindTri, {x1, y1, x2, y2, x3, y3, 0, 0}, 3);
}

// Corner k sits at angle rot + 120 k: corner 0 above the centre (size y is
// negative), the other two below it to either side.
void VorlCore::Tri(float x, float y, float w, float h) {
    const float rot = ASys.DrawSet[DS_DrawRot];
    const float sx = SizeNowX(), sy = SizeNowY();
    float px[3], py[3];
    for (int k = 0; k < 3; k++) {
        const float a = rot + 120.0f * k;
        px[k] = x + Sin(a) * sx * w;
        py[k] = y + Cos(a) * sy * h;
    }
    FullTri(px[0], py[0], px[1], py[1], px[2], py[2]);
}

void VorlCore::Tri_Fix(float x, float y, float w, float h, float f) {
    const float rot = ASys.DrawSet[DS_DrawRot];
    const float d = (Cos(60) - Cos(0)) * SizeNowY() * h * f;
    x += Sin(rot + 180) * d;
    y -= Cos(rot + 180) * d;
    Tri(x, y, w, h);
}

// A quad 2 t thick along the segment, square-ended at both points, shading
// from Colour1 at the first point to Colour2 at the second.
void VorlCore::Line(float x1, float y1, float x2, float y2) {
    const float t = ASys.DrawSet[DS_LineHalfThick];
    const float a = Atan2(x2 - x1, y1 - y2);
    const float ox = Sin(a + 90) * t, oy = -Cos(a + 90) * t;   // offset towards a + 90
    const float qx = Sin(a - 90) * t, qy = -Cos(a - 90) * t;   // offset towards a - 90
    Quad(x1 + ox, y1 + oy, x2 + ox, y2 + oy, x2 + qx, y2 + qy, x1 + qx, y1 + qy);
}

// An image record centred at (x, y): the size factors carry the canvas's
// image scale; the renderer multiplies them by the slot's draw scale.
static void CentredImage(int kind, int slot, float x, float y, int frame) {
    const int base = BeginRecord(kind);
    if (base < 0) return;
    double* rec = ASys.Draw + base;
    rec[1] = CentreX(x);
    rec[2] = CentreY(y);
    rec[3] = ASys.DrawSet[DS_SizeX] * ASys.VirtualScale;
    rec[4] = ASys.DrawSet[DS_SizeY] * ASys.VirtualScale;
    Getdef(base);
    if (kind == KindImage) rec[27] = frame;
    rec[28] = slot;
    rec[29] = frame;
}

void VorlCore::DrawImg(int slot, float x, float y, int frame, float extra) {
    (void)extra;
    if (!ImageSlotLoaded(slot)) return;
    CentredImage(KindImage, slot, x, y, frame);
}

void VorlCore::DrawImg(int slot, float x, float y, int frame) { DrawImg(slot, x, y, frame, 0.5f); }
void VorlCore::DrawImg(int slot, float x, float y) { DrawImg(slot, x, y, 0, 0.5f); }

void VorlCore::DrawBlur(int slot, float x, float y, int frame) {
    if (slot < 0 || slot >= kImageSlots) return;
    if (!ImageSlotLoaded(slot)) {
        ASys.Debuglog(fstr("Missing Image %i", slot));
        return;
    }
    CentredImage(KindImageBlur, slot, x, y, frame);
}

void VorlCore::DrawBlur(int slot, float x, float y) { DrawBlur(slot, x, y, 0); }

void VorlCore::QuadImg(int slot, float x1, float y1, float x2, float y2, float x3, float y3,
                       float x4, float y4, int frame) {
    if (slot < 0 || slot >= kImageSlots) return;
    if (!ImageSlotLoaded(slot)) {
        ASys.Debuglog(fstr("Missing Image %i", slot));
        return;
    }
    const int base = CornerRecord(KindQuadImage, {x1, y1, x2, y2, x3, y3, x4, y4}, 4);
    if (base < 0) return;
    double* rec = ASys.Draw + base;
    rec[28] = slot;
    rec[29] = frame;
}

// The last screen grab (slot 102) over the whole canvas at size 1.
void VorlCore::DrawBuffer() {
    if (ASys.iFrames[102] < 0) {
        ASys.Debuglog("Previous Buffer Missing");
        return;
    }
    const int base = BeginRecord(KindImage);
    if (base < 0) return;
    double* rec = ASys.Draw + base;
    rec[1] = 0.0;
    rec[2] = 0.0;
    rec[3] = ASys.DrawSet[DS_SizeX];
    rec[4] = ASys.DrawSet[DS_SizeY];
    Getdef(base);
    rec[28] = 102;
    rec[29] = 0;
}
