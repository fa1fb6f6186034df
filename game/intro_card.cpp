// The card that announces a level: a black veil that lifts, two stripes
// sliding in and out from opposite corners, "Level n", its two sounds and,
// as it ends, the level's music. LevelStartTimer runs it 60 updates, one per
// update whatever the frame time.
#include "MyGame.h"

static const float kCardSlideStart = 45;   // stripes and title in place from here...
static const float kCardSlideEnd = 15;     // ...until here
static const float kCardSlideRate = 64;    // canvas units per update of the slide
static const float kVeilUpdates = 30;      // the veil fades over these updates

void MyGame::IntroCard() {
    ResetDraw();
    float t = PlayState[LevelStartTimer];
    if (!(t > 0)) return;
    float v = static_cast<float>(static_cast<int>((t - kCardSlideStart) * kCardSlideRate));
    if (v < 0) v = 0;
    if (t < kCardSlideEnd) v = static_cast<float>(static_cast<int>((kCardSlideEnd - t) * kCardSlideRate));
    SetCol(0, 0, 0);
    Alpha((t - kCardSlideEnd) / kVeilUpdates);
    Rect(ScreenW * 0.5f, ScreenH * 0.5f, ScreenW * 3, ScreenH * 3);
    SetCol(255, 255, 255);
    SetSize(8);
    Alpha(0.5f);
    DrawImg(ImageStripes, ScreenW * 0.5f + v, ScreenH * 0.5f - v, 0);
    DrawImg(ImageStripes, ScreenW * 0.5f - v, ScreenH * 0.5f + v, 1);
    SetSize(2);
    Alpha(1);
    Text(ScreenW * 0.5f, ScreenH * 0.5f + v, fstr("Level %i", CurLevel + 1), 1);
    t -= 1;
    PlayState[LevelStartTimer] = t;
    if (t == 59) PlaySFX(SoundCardIn);
    if (t == kCardSlideEnd) PlaySFX(SoundCardOut);
    if (t == 1) {
        // Each level of a pack, and each pack, turns the three tunes on by one.
        static const char* const tunes[3] = {"B.ogg", "A.ogg", "C.ogg"};
        const int64_t n = TrueMod(static_cast<int64_t>(SelectedPack) + CurLevel, 3);
        PlayMusic(tunes[n]);
    }
}
