// The outfit award screen: the finished built-in pack's outfit turning over
// the menu backdrop, its name and description; and, for the last outfit,
// the timed ending that follows it (ending.cpp).
#include "MyGame.h"

#include "award.h"

// AwardDelay counts the updates before the screen accepts input, so that a
// button still held from the level's end does not close it at once; the
// level flow sets it and each update counts it down to this floor.
static const int32_t kAwardDelayFloor = 0;

// A control counts as pressed above this value (Buttons 1 to 4).
static const float kAwardPress = 0.4f;
enum { kFirstButton = 10, kLastButton = 13 };

// Name colours: warm for tops, cool for bottoms.
struct NameColour {
    float r, g, b;
};
static const NameColour kTopName = {255, 180, 100};
static const NameColour kBottomName = {100, 180, 255};

static const float kIconSize = 16.0f;
static const float kIconTurnRate = 0.2f;      // degrees per ms: a turn every 1,800 ms
static const float kNameSize = 2.0f;
static const float kDescriptionSize = 1.5f;
static const float kDescriptionPitch = 36.0f;
static const float kDescriptionRoom = 100.0f;   // room kept below the first line

static float WholePart(float v) { return static_cast<float>(static_cast<int>(v)); }

int MyGame::AwardIconFrame(int item) { return OutfitIsTop(item) ? kTopIconFrame : kBottomIconFrame; }

float MyGame::AwardDescriptionY(float h) {
    float y = WholePart(h * 0.85f);
    if (y + kDescriptionRoom > h) y = WholePart(h - kDescriptionRoom);
    return y;
}

void MyGame::GiveClothes() {
    const int item = CurPack;
    if (EndingStage < StageEndingBegins) {
        DrawAwardDisplay(item);
        SeedEndingParts();
    }
    ResetDraw();
    if (EndingStage >= StageEndingBegins) DrawEndingFrame();
    if (item == kLastOutfit) AdvanceEndingClock();
    LeaveAward();
}

void MyGame::DrawAwardDisplay(int item) {
    Menu_Background();
    // The icon's width follows a sine of the clock: it turns about its
    // vertical axis and shows mirrored for half of each turn.
    SetSize(kIconSize * Sin(static_cast<float>(Mills() * kIconTurnRate)), kIconSize);
    DrawImg(ImageSprites, ScreenW * 0.5f, WholePart(ScreenH * 0.5f), AwardIconFrame(item));

    const NameColour& c = OutfitIsTop(item) ? kTopName : kBottomName;
    SetSize(kNameSize);
    SetCol(c.r, c.g, c.b, 1);
    Text(ScreenW * 0.5f, WholePart(ScreenH * 0.7f), Clothing(item, 0), 1);

    SetSize(kDescriptionSize);
    SetCol(255, 255, 255, 1);
    const float y = AwardDescriptionY(ScreenH);
    for (int line = 1; line <= 3; line++)
        Text(ScreenW * 0.5f, y + kDescriptionPitch * static_cast<float>(line - 1), Clothing(item, line), 1);
}

// The ending's moving parts are dealt afresh on every update of the plain
// display, so that they start new whenever stage 3 begins.
void MyGame::SeedEndingParts() {
    PlayState[PlayerX] = ScreenW + kMarqueeLead;
    const int w = static_cast<int>(ScreenW);
    for (int i = 0; i < kFallingParts; i++) {
        float* part = Objects[i];
        // One statement per draw keeps the generator's order fixed.
        part[PartFrame] = static_cast<float>(Rand(0, kLastFallingSprite));
        part[PartX] = static_cast<float>(Rand(0, w));
        part[PartY] = Rnd(-1600, -160);
        part[PartSpeed] = Rnd(1, 3);
        part[PartRotation] = Rnd(0, 360);
        part[PartSpin] = Rnd(-3, 3);
    }
}

void MyGame::LeaveAward() {
    // The delay stops at its floor: counting down for ever would wrap
    // around after a long enough wait and lock the screen again.
    if (AwardDelay > kAwardDelayFloor) AwardDelay -= 1;
    if (AwardDelay >= 1) return;
    bool leave = MouseDownAll >= 1 || EndingStage >= StageLeave;
    for (int control = kFirstButton; control <= kLastButton; control++) leave = leave || Joy(control) > kAwardPress;
    if (!leave) return;
    GameMode = ModeMenu;
    Save();
    StopMusic();
}
