// The starfield of the ending: up to 260 stars drifting at their own
// speeds, each wrapping round to the opposite side, 128 units beyond the
// canvas, once it has drifted that far out.
#include "MyGame.h"

#include "award.h"

static const float kStarMargin = 128.0f;   // stars live this far beyond every edge
static const float kStarSize = 0.25f;

// The number of live stars never exceeds the records there are.
static int ClampStarCount(int count) { return count < 0 ? 0 : (count > kStarRecords ? kStarRecords : count); }

void MyGame::ResetStars(int count) {
    StarCount = ClampStarCount(count);
    for (int i = 0; i < StarCount; i++) {
        float* star = Stars[i];
        star[StarFrame] = static_cast<float>(Rand(0, kLastStarFrame));
        star[StarX] = Rnd(-kStarMargin, ScreenW + kStarMargin);
        star[StarY] = Rnd(-kStarMargin, ScreenH + kStarMargin);
        star[StarSpeed] = Rnd(0.25f, 1.0f);
    }
}

// A star that has drifted past one end of an axis enters again at the other
// end, at a random place across it.
static void WrapAlong(VorlCore& core, float& along, float& across, float lo, float hi, float acrossLo,
                      float acrossHi) {
    if (along < lo) {
        along = hi;
        across = core.Rnd(acrossLo, acrossHi);
    }
    if (along > hi) {
        along = lo;
        across = core.Rnd(acrossLo, acrossHi);
    }
}

// Moves every live star by its speed times (dx, dy) and draws it; the motion
// is per call, not scaled by Delta. A faster star is also brighter.
void MyGame::StarfieldScroll(float dx, float dy) {
    const float left = -kStarMargin, right = ScreenW + kStarMargin;
    const float top = -kStarMargin, bottom = ScreenH + kStarMargin;
    const int live = ClampStarCount(StarCount);
    ResetDraw();
    SetSize(kStarSize);
    for (int i = 0; i < live; i++) {
        float* star = Stars[i];
        star[StarX] += star[StarSpeed] * dx;
        star[StarY] += star[StarSpeed] * dy;
        WrapAlong(*this, star[StarX], star[StarY], left, right, top, bottom);
        WrapAlong(*this, star[StarY], star[StarX], top, bottom, left, right);
        SetAlpha(star[StarSpeed]);
        DrawImg(ImageParticles, star[StarX], star[StarY], static_cast<int>(star[StarFrame]));
    }
    ResetDraw();
}
