// Picture hints on the tutorial levels of the built-in packs. Each level has
// a short list of rules run in order: a rule shows a hint while the tutorial
// step has a given value, or moves the step on when the player reaches a cell.
#include "MyGame.h"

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

// The hint a level's rules leave shown, if any.
struct ShownHint {
    bool shown = false;
    int frameA = 0, frameB = 0;
    float x = 0, y = 0;
};

static const TutorialLevel* FindTutorial(int pack, int level) {
    for (const TutorialLevel& t : kTutorials)
        if (t.pack == pack && t.level == level) return &t;
    return nullptr;
}

static void RunHintRule(MyGame& g, const HintRule& r, ShownHint& hint) {
    float* s = g.PlayState;
    const int step = MyGame::Whole(s[TutorialStep]);
    switch (r.kind) {
        case HintShow:
        case HintShowAlways:
            if (r.kind == HintShow && step != r.step) return;
            hint.shown = true;
            hint.frameA = r.a;
            hint.frameB = r.b;
            hint.x = static_cast<float>(static_cast<int>(r.px + (r.followsPlayer ? s[PlayerPixelX] : 0)));
            hint.y = static_cast<float>(static_cast<int>(r.py + (r.followsPlayer ? s[PlayerPixelY] : 0)));
            return;
        case HintHide:
            if (step == r.step) hint.shown = false;
            return;
        case HintReach:
            if (g.PlayerCellX() == r.a && g.PlayerCellY() == r.b) s[TutorialStep] = static_cast<float>(r.step);
            return;
        case HintBelowRow:
            if (step == r.step && s[PlayerY] > r.a) s[TutorialStep] = static_cast<float>(r.b);
            return;
    }
}

void MyGame::TutorialHints() {
    ResetDraw();
    SetSize(4);
    if (CurPackSet != PackSetBuiltIn) return;
    const TutorialLevel* level = FindTutorial(CurPack, CurLevel);
    if (!level) return;
    ShownHint hint;
    for (int i = 0; i < level->count; i++) RunHintRule(*this, level->rules[i], hint);
    // Blinks between its two frames, bobbing by 2 units.
    if (hint.shown) {
        if (Mills() % kBlinkPeriodMs > kBlinkSplitMs) DrawImg(ImageHints, hint.x - ScrollX, hint.y - ScrollY - 14, hint.frameA);
        else DrawImg(ImageHints, hint.x - ScrollX, hint.y - ScrollY - 16, hint.frameB);
    }
    if (level->sidePictures) {
        SetSize(2);
        float y = PlayState[PlayerPixelY] - 32 - ScrollY;
        DrawImg(ImageHints, ScreenW / 2 - kSidePictureOffset, y, kSideLeftFrame);
        DrawImg(ImageHints, ScreenW / 2 + kSidePictureOffset, y, kSideRightFrame);
    }
}
