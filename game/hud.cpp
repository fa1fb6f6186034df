// The heads-up display of held keys and spare lives, at the screen edge away
// from the player, and the ring of sparks when the exit opens.
#include "MyGame.h"

static const int kHudSlotFrame = 127;    // the display's empty slot
static const float kHudSize = 2.0f;
static const float kHudCell = 32.0f;     // one slot, canvas units
static const float kHudMargin = 16.0f;   // half a slot from the edge
static const float kHudBand = 32.0f;     // the display keeps its edge within this of mid-screen
static const int kLifeSlots = 3;
static const int kInventorySlots = 8;

void MyGame::DrawHud() {
    SetSize(kHudSize);
    float y = PlayState[HudAtBottom] == 1 ? static_cast<float>(static_cast<int>(ScreenH - kHudMargin))
                                          : kHudMargin;
    float x = kHudMargin;
    for (int i = 0; i < kInventorySlots; i++) {
        int key = Whole(PlayState[Inventory + i]);
        if (key == 0) continue;
        DrawImg(ImageTiles, x, y, kHudSlotFrame);
        DrawImg(ImageTiles, x, y, key);
        x += kHudCell;
    }
    x = static_cast<float>(static_cast<int>(ScreenW - kHudMargin));
    for (int i = 0; i < kLifeSlots; i++) {
        DrawImg(ImageTiles, x, y, kHudSlotFrame);
        if (i < Lives) DrawImg(ImageSprites, x, y, 0);
        x -= kHudCell;
    }
}

// Moves the display to the edge away from the player; in the band around the
// middle it stays where it is.
void MyGame::PlaceHud() {
    float sy = PlayState[PlayerPixelY] - ScrollY;
    if (sy < ScreenH / 2 - kHudBand) PlayState[HudAtBottom] = 1;
    if (sy > ScreenH / 2 + kHudBand) PlayState[HudAtBottom] = 0;
}

// The update the last sphere goes: sparks of every colour all round the exit.
void MyGame::ExitBurst() {
    if (AllCollected != 1 || AllCollectedPrev != 0) return;
    for (int i = 0; i < 36; i++)
        ThrowParticle(static_cast<float>(ExitPixelX), static_cast<float>(ExitPixelY),
                      static_cast<float>(i * 40), 2, 1, static_cast<float>(i * 10), 8);
    PlaySFX(SoundGate, 1);
    PlaySFX(SoundExit, 2, 0.5f);
}
