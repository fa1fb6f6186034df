// The draw state every drawing call snapshots (colours, size, rotation, line
// thickness, depth, texture filter), the blend change, and the background
// colour the renderer eases towards.
#include "VorlCore.h"

#include <cmath>

// Canvas scale and centre. RenderGame (frame.cpp) derives them after every
// frame; the setters and every drawing call read them, so they live with the
// draw state.
float ViewScale = 0.0025f;
int32_t rw2 = 0, rh2 = 0;
int32_t iBump = 0;

// Channels stay within 0..255; a value that is not a number passes unchanged
// (the renderer turns it into a byte safely).
static float Clamp255(float v) {
    if (v < 0.0f) return 0.0f;
    if (v > 255.0f) return 255.0f;
    return v;
}

static void SetRGB(float r, float g, float b) {
    float* s = ASys.DrawSet;
    s[DS_Colour1 + 1] = s[DS_Colour2 + 1] = Clamp255(r);
    s[DS_Colour1 + 2] = s[DS_Colour2 + 2] = Clamp255(g);
    s[DS_Colour1 + 3] = s[DS_Colour2 + 3] = Clamp255(b);
}

static void SetBothAlphas(float a) {
    ASys.DrawSet[DS_Colour1] = ASys.DrawSet[DS_Colour2] = Clamp255(a * 255.0f);
}

void VorlCore::ResetDraw() {
    float* s = ASys.DrawSet;
    s[DS_SizeX] = 1.0f / ViewScale;
    s[DS_SizeY] = -(1.0f / ViewScale);
    for (int i = 0; i < 8; i++) s[DS_Colour1 + i] = 255.0f;
    s[DS_DrawRot] = 0.0f;
    s[DS_LineHalfThick] = 0.5f;
    s[DS_Depth] = 0.5f;
    s[DS_Depth + 1] = 0.5f;
}

void VorlCore::SetSize(float s) { SetSize(s, s); }

void VorlCore::SetSize(float sx, float sy) {
    ASys.DrawSet[DS_SizeX] = sx / ViewScale;
    ASys.DrawSet[DS_SizeY] = -(sy / ViewScale);
}

void VorlCore::SetRot(float degrees) { ASys.DrawSet[DS_DrawRot] = degrees; }

void VorlCore::SetLineThickness(float t) {
    if (t < 0.05f) t = 0.05f;
    ASys.DrawSet[DS_LineHalfThick] = t * 0.5f;
}

void VorlCore::Width(float t) { SetLineThickness(t); }
void VorlCore::Thick(float t) { SetLineThickness(t); }
void VorlCore::SetLineWidth(float t) { SetLineThickness(t); }
void VorlCore::SetLineThick(float t) { SetLineThickness(t); }

void VorlCore::SetCol(float r, float g, float b) { SetRGB(r, g, b); }

void VorlCore::SetCol(float r, float g, float b, float a) {
    SetRGB(r, g, b);
    SetBothAlphas(a);
}

// The first colour is the one shapes show on their upper edge, which the
// renderer takes from Colour2.
void VorlCore::SetGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2) {
    float* s = ASys.DrawSet;
    s[DS_Colour2] = Clamp255(a1 * 255.0f);
    s[DS_Colour2 + 1] = Clamp255(r1);
    s[DS_Colour2 + 2] = Clamp255(g1);
    s[DS_Colour2 + 3] = Clamp255(b1);
    s[DS_Colour1] = Clamp255(a2 * 255.0f);
    s[DS_Colour1 + 1] = Clamp255(r2);
    s[DS_Colour1 + 2] = Clamp255(g2);
    s[DS_Colour1 + 3] = Clamp255(b2);
}

void VorlCore::SetAlpha(float a) { SetBothAlphas(a); }
void VorlCore::Alpha(float a) { SetBothAlphas(a); }

void VorlCore::Ink(int n) {
    static const float kPalette[10][3] = {
        {0, 0, 0},     {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
        {0, 255, 255}, {0, 0, 255},   {180, 0, 255}, {255, 0, 180}, {255, 255, 255}};
    const int i = n % 10;   // keeps the sign of n; every negative remainder is white
    if (i < 0) {
        SetCol(255, 255, 255, 1);
        return;
    }
    SetCol(kPalette[i][0], kPalette[i][1], kPalette[i][2], 1);
}

void VorlCore::InkRot(float h) { HSV2RGB(h, 1, 1); }
void VorlCore::InkRot(float h, float s) { HSV2RGB(h, s, 1); }
void VorlCore::InkRot(float h, float s, float v) { HSV2RGB(h, s, v); }

void VorlCore::HSV2RGB(double h, double s, double v) {
    h = std::fmod(h, 360.0);
    if (s <= 0.0) {
        SetCol(static_cast<float>(v * 255), static_cast<float>(v * 255), static_cast<float>(v * 255), 1);
        return;
    }
    if (h >= 360.0) h = 0.0;
    h /= 60.0;
    // A hue that is not a number (or a NaN in fmod) falls to the last sector
    // without converting it to an integer.
    const int i = (h > -8.0 && h < 8.0) ? static_cast<int>(h) : 5;
    const double f = h - i;
    const double p = (1 - s) * v, q = (1 - s * f) * v, t = (1 - s * (1 - f)) * v;
    double r, g, b;
    switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    SetCol(static_cast<float>(r * 255), static_cast<float>(g * 255), static_cast<float>(b * 255), 1);
}

float VorlCore::GetCol(int n) {
    if (n < 0 || n > 30) return 0.0f;
    return ASys.DrawSet[n];
}

void VorlCore::SetDepth(float d) { SetDepth(d, d); }
void VorlCore::Depth(float d) { SetDepth(d, d); }

void VorlCore::SetDepth(float a, float b) {
    ASys.DrawSet[DS_Depth] = a;
    ASys.DrawSet[DS_Depth + 1] = b;
}

void VorlCore::Depth(float a, float b) { SetDepth(a, b); }

void VorlCore::Smooth(int n) { ASys.DrawSet[DS_Smoothing] = static_cast<float>(n); }
void VorlCore::SetSmooth(int n) { Smooth(n); }

// Sets the background at once: current and target colour, no easing.
static void SetClsNow(float r, float g, float b) {
    float* s = ASys.DrawSet;
    s[DS_ClsColour] = s[DS_ClsTarget] = Clamp255(r);
    s[DS_ClsColour + 1] = s[DS_ClsTarget + 1] = Clamp255(g);
    s[DS_ClsColour + 2] = s[DS_ClsTarget + 2] = Clamp255(b);
    s[DS_ClsFade] = 1.0f;
}

void VorlCore::SetCLS(float r, float g, float b) { SetClsNow(r, g, b); }
void VorlCore::CLS(float r, float g, float b) { SetClsNow(r, g, b); }

void VorlCore::FadeCLS(float r, float g, float b, float speed) {
    float* s = ASys.DrawSet;
    s[DS_ClsTarget] = Clamp255(r);
    s[DS_ClsTarget + 1] = Clamp255(g);
    s[DS_ClsTarget + 2] = Clamp255(b);
    // The renderer divides by the speed; below 1 (or not a number) would
    // overshoot or poison the colour.
    s[DS_ClsFade] = (speed >= 1.0f) ? speed : 1.0f;
}

void VorlCore::SetCLSRot(float angle, float lo, float hi) {
    lo = Clamp255(lo);
    hi = Clamp255(hi);
    const float d = hi - lo;
    float c[3];
    for (int k = 0; k < 3; k++) c[k] = hi + d * Sin(angle + 120.0f * k);
    SetClsNow(c[0], c[1], c[2]);
}

void VorlCore::CLSGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2) {
    SetGradient(r1, g1, b1, a1, r2, g2, b2, a2);
    const float m = Overscan > 0.0f ? 128.0f : 8.0f;
    const float w = static_cast<float>(ScrWide), h = static_cast<float>(ScrHigh);
    Quad(w + m, h + m, w + m, -m, -m, -m, -m, h + m);
}

void VorlCore::SetBlend(int mode) {
    if (mode == ASys.CurBlend) return;
    const int base = ASys.ReserveRecord();
    if (base < 0) return;   // full queue: nothing queued, the mode in force stays
    ASys.Draw[base] = KindBlend;
    ASys.Draw[base + 1] = mode;
    ASys.CurBlend = mode;
}
