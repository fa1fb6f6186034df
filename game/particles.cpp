// Particles: sparks, dust and flame jets from the "particles" sheet that
// fly, fall, spin and fade by themselves. Any rule throws one; the main
// loop moves and draws the whole pool once per update, last, so they lie
// on top of every screen. Positions are play-field world units, drawn
// through the camera.
#include "MyGame.h"

#include <cmath>

static const int kSheetRowFrames = 12;         // frames per sheet row
static const float kParticleDrawSize = 0.5f;
static const float kThrownLife = 1.5f;
static const float kGravityPerUpdate = 0.25f;  // world units per update, per update
static const double kDragFactor = 0.98;        // velocity kept per update
static const double kFastFadeDrag = 0.9;
static const double kFadedAlpha = 0.8;         // alpha of the quick kinds, times Life
static const double kFadePerUpdate = 0.02;
static const double kFastFadePerUpdate = 0.08;
static const double kNoSpinFadePerUpdate = 0.05;
static const float kFullTurn = 360.0f;

void MyGame::ThrowParticle(float x, float y, float hue, int row, int kind, float angle, float speed) {
    row = static_cast<int>(TrueMod(row, kSheetRowFrames));
    float* p = nullptr;
    for (int i = 0; i < kParticlePool && !p; i++)
        if (Particles[i][PartKind] == ParticleFree) p = Particles[i];
    if (!p) return;   // a full pool drops the throw
    p[PartKind] = static_cast<float>(kind);
    p[PartPosX] = x;
    p[PartPosY] = y;
    p[PartVelX] = Sin(angle) * speed;
    p[PartVelY] = -Cos(angle) * speed;
    p[PartHue] = hue;
    p[PartLife] = kThrownLife;
    // Drawn in this order from the seeded generator, so a replay repeats them.
    p[PartAngle] = Rnd(0, kFullTurn);
    p[PartSpinRate] = Rnd(-2, 2);
    p[PartSheetFrame] = static_cast<float>(row * kSheetRowFrames + Rand(0, kSheetRowFrames - 1));
}

// One particle's move, fade and drawing.
static void StepParticle(MyGame& g, float* p) {
    p[PartPosX] += p[PartVelX];
    p[PartPosY] += p[PartVelY];
    g.InkRot(p[PartHue]);
    g.Alpha(p[PartLife]);
    p[PartAngle] = g.Mod(p[PartAngle] + p[PartSpinRate], kFullTurn);
    double fade = kFadePerUpdate;
    switch (MyGame::Whole(p[PartKind])) {
        case ParticleGravity: p[PartVelY] += kGravityPerUpdate; break;
        case ParticleDrag:
            p[PartVelX] = static_cast<float>(p[PartVelX] * kDragFactor);
            p[PartVelY] = static_cast<float>(p[PartVelY] * kDragFactor);
            break;
        case ParticleFastFade:
            p[PartVelX] = static_cast<float>(p[PartVelX] * kFastFadeDrag);
            p[PartVelY] = static_cast<float>(p[PartVelY] * kFastFadeDrag);
            g.Alpha(static_cast<float>(p[PartLife] * kFadedAlpha));
            fade = kFastFadePerUpdate;
            break;
        case ParticleNoSpin:
            p[PartAngle] = 0;
            fade = kNoSpinFadePerUpdate;
            g.Alpha(static_cast<float>(p[PartLife] * kFadedAlpha));
            break;
        default: break;   // plain: a straight line
    }
    g.SetRot(p[PartAngle]);
    float frame = p[PartSheetFrame];
    int f = (frame >= 0 && frame < 1e6f) ? static_cast<int>(frame) : 0;
    g.DrawImg(ImageParticles, p[PartPosX] - g.ScrollX, p[PartPosY] - g.ScrollY, f);
    p[PartLife] = static_cast<float>(p[PartLife] - fade);
    if (p[PartLife] < 0) p[PartKind] = ParticleFree;
}

void MyGame::DoParticles() {
    ResetDraw();
    SetSize(kParticleDrawSize);
    for (int i = 0; i < kParticlePool; i++)
        if (Particles[i][PartKind] > 0) StepParticle(*this, Particles[i]);
}
