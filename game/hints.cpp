// Picture hints on the tutorial levels of the built-in packs. Each level has
// a short list of rules run in order: a rule shows a hint while the tutorial
// step has a given value, or moves the step on when the player reaches a cell.
#include "MyGame.h"

static const int kHintSheet = 2;          // the "tute" sheet
static const int kSideLeftFrame = 24, kSideRightFrame = 25;
static const float kSidePictureOffset = 256;
static const int kBlinkPeriodMs = 550, kBlinkSplitMs = 250;

enum HintRuleKind {
    HintShow,          // while the step is `step`: frames a/b at (px, py)
    HintShowAlways,    // whatever the step: frames a/b at (px, py)
    HintHide,          // while the step is `step`: no hint
    HintReach,         // player at cell (a, b): the step becomes `step`
    HintBelowRow       // step is `step` and player below row a: the step becomes b
};

struct HintRule {
    HintRuleKind kind;
    int step, a, b;
    int px, py;
    bool followsPlayer;   // (px, py) is an offset from the player's position
};

struct TutorialLevel {
    int pack, level;
    bool sidePictures;
    int count;
    HintRule rules[13];
};

static const TutorialLevel kTutorials[] = {
    {0, 0, true, 13, {
        {HintShow, 0, 0, 4, -64, -32, true}, {HintReach, 1, 15, 23, 0, 0, false},
        {HintShow, 1, 0, 1, -64, -32, true}, {HintReach, 2, 15, 18, 0, 0, false},
        {HintHide, 2, 0, 0, 0, 0, false}, {HintReach, 3, 23, 11, 0, 0, false},
        {HintShow, 3, 5, 5, 64, -32, true}, {HintReach, 4, 30, 14, 0, 0, false},
        {HintHide, 4, 0, 0, 0, 0, false}, {HintReach, 5, 5, 4, 0, 0, false},
        {HintShow, 5, 13, 13, 448, 16, false}, {HintReach, 6, 14, 2, 0, 0, false},
        {HintShow, 6, 14, 14, 288, 16, false}}},
    {0, 1, true, 9, {
        {HintHide, 0, 0, 0, 0, 0, false}, {HintReach, 1, 22, 19, 0, 0, false},
        {HintShow, 1, 18, 19, 672, 576, false}, {HintReach, 2, 20, 19, 0, 0, false},
        {HintHide, 2, 0, 0, 0, 0, false}, {HintReach, 3, 15, 15, 0, 0, false},
        {HintShow, 3, 18, 20, 512, 448, false}, {HintReach, 4, 17, 15, 0, 0, false},
        {HintHide, 4, 0, 0, 0, 0, false}}},
    {1, 0, true, 3, {
        {HintShowAlways, 0, 15, 16, 624, 624, false}, {HintReach, 1, 28, 22, 0, 0, false},
        {HintHide, 1, 0, 0, 0, 0, false}}},
    {1, 1, false, 5, {
        {HintShowAlways, 0, 21, 21, 848, 608, false}, {HintReach, 1, 27, 20, 0, 0, false},
        {HintShow, 1, 22, 22, 848, 672, false}, {HintBelowRow, 1, 21, 2, 0, 0, false},
        {HintHide, 2, 0, 0, 0, 0, false}}},
    {1, 3, false, 1, {{HintShowAlways, 0, 12, 12, 640, 704, false}}},
};

void MyGame::TutorialHints() {
    ResetDraw();
    SetSize(4);
    if (CurPackSet != PackSetBuiltIn) return;
    const TutorialLevel* level = nullptr;
    for (const TutorialLevel& t : kTutorials)
        if (t.pack == CurPack && t.level == CurLevel) level = &t;
    if (!level) return;
    bool shown = false;
    int frameA = 0, frameB = 0;
    float px = 0, py = 0;
    for (int i = 0; i < level->count; i++) {
        const HintRule& r = level->rules[i];
        int now = static_cast<int>(PlayState[TutorialStep]);
        switch (r.kind) {
            case HintShow:
            case HintShowAlways:
                if (r.kind == HintShow && now != r.step) break;
                shown = true;
                frameA = r.a;
                frameB = r.b;
                px = static_cast<float>(static_cast<int>(r.px + (r.followsPlayer ? PlayState[PlayerPixelX] : 0)));
                py = static_cast<float>(static_cast<int>(r.py + (r.followsPlayer ? PlayState[PlayerPixelY] : 0)));
                break;
            case HintHide:
                if (now == r.step) shown = false;
                break;
            case HintReach:
                if (PlayerCellX() == r.a && PlayerCellY() == r.b) PlayState[TutorialStep] = static_cast<float>(r.step);
                break;
            case HintBelowRow:
                if (now == r.step && PlayState[PlayerY] > r.a) PlayState[TutorialStep] = static_cast<float>(r.b);
                break;
        }
    }
    if (shown) {
        if (Mills() % kBlinkPeriodMs > kBlinkSplitMs) DrawImg(kHintSheet, px - ScrollX, py - ScrollY - 14, frameA);
        else DrawImg(kHintSheet, px - ScrollX, py - ScrollY - 16, frameB);
    }
    if (level->sidePictures) {
        SetSize(2);
        float y = PlayState[PlayerPixelY] - 32 - ScrollY;
        DrawImg(kHintSheet, ScreenW / 2 - kSidePictureOffset, y, kSideLeftFrame);
        DrawImg(kHintSheet, ScreenW / 2 + kSidePictureOffset, y, kSideRightFrame);
    }
}
