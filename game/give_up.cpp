// Giving up: holding both jump inputs, or the give-up control, runs a clock
// that beeps every 36 units; the fourth beep ends the level as a death.
#include "MyGame.h"

static const float kBeepEvery = 36;      // clock units (updates at the normal rate)
static const float kGiveUpAt = 150;      // the next beep mark that gives up
static const float kMarkerRadius = 16;   // the circling square, canvas units
static const float kMarkerSize = 8;

void MyGame::GiveUp() {
    bool wanted = (Pad.jumpLeft && Pad.jumpRight) || Joy(CtrlGiveUp) > kControlPressed;
    if (PlayState[LevelStartTimer] > 0 || PlayState[LevelOutcome] != OutcomePlaying) wanted = false;
    if (!wanted) {
        PlayState[GiveUpClock] = 0;
        PlayState[GiveUpNextBeep] = kBeepEvery;
        return;
    }
    ResetDraw();
    SetCol(255, static_cast<float>(Rand(100, 255)), 50);
    float a = PlayState[GiveUpClock] * 10;
    float sx = static_cast<float>(static_cast<int>(PlayState[PlayerPixelX] - ScrollX));
    float sy = static_cast<float>(static_cast<int>(PlayState[PlayerPixelY] - ScrollY));
    Rect(sx + kMarkerRadius * Sin(a), sy - kMarkerRadius * Cos(a), kMarkerSize, kMarkerSize);
    PlayState[GiveUpClock] += Delta;
    if (PlayState[GiveUpClock] <= PlayState[GiveUpNextBeep]) return;
    PlaySFX(SoundFuse, 1);
    PlayState[GiveUpNextBeep] += kBeepEvery;
    if (PlayState[GiveUpNextBeep] < kGiveUpAt) return;
    PlaySFX(SoundExplosion);
    EndLevel(OutcomeKilled, SoundDeath);
}
