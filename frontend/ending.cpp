// The ending that follows the last outfit: a dark sky cycling through the
// hues, rising stars, falling sprites and later tiles, a large sprite in the
// centre, the verse scrolling past, and the closing lines; all paced by the
// ending clock, one stage per beat.
#include "MyGame.h"

#include "award.h"

static const float kSpriteSize = 3.0f;      // falling sprites, up to stage 10
static const float kTileSize = 2.0f;        // falling tiles, from stage 11
static const float kFallingAlpha = 0.75f;
static const float kFallingMargin = 16.0f;  // a part is visible within this of the canvas
static const float kFallingOut = 64.0f;     // below this beyond the bottom a part rests
static const float kChangeSpriteOdds = 30.0f;   // a sprite changes one update in 30
static const float kCentreSize = 8.0f;
static const float kCentreChangeOdds = 20.0f;   // Rnd(0, 20) < 2: one update in ten
static const float kMarqueeSize = 2.0f;
static const float kMarqueeMargin = 64.0f;  // glyphs are drawn within this of the canvas
static const float kMarqueeHueStep = 17.0f; // degrees of hue from one glyph to the next
static const float kMarqueeWaveRate = 0.2f; // degrees per ms
static const float kMarqueeWaveStep = 16.0f;// degrees from one glyph to the next
static const float kMarqueeWave = 8.0f;     // units up and down
static const int32_t kSkyHueMs = 100;       // ms per degree: all hues in 36 seconds
static const float kSkyValue = 0.1f;
static const float kSkyFade = 8.0f;
static const float kStarRise = -4.0f;       // units per update, upward
static const float kClosingX = 32.0f;

// ---- closing lines ----

// Who is thanked in stages 3 to 6.
static const char* const kThanksHeading = "Thanks to";
static const char* const kThanks[] = {
    "Our Tireless Level Testers",   // stage 3
    "Friends and Family",           // stage 4
    "Everyone Who Shared a Pack",   // stage 5
    "You for Playing",              // stage 6
};
// The supporters named in stages 11 to 14, one to a stage.
static const char* const kSupportersHeading = "Kindly Supported by";
static const char* const kSupporters[] = {
    "Perpetua Quillfeather",
    "Osric Tumblewhistle",
    "Marigold Fennimore-Pask",
    "Bartholomew Ashgrove",
};
enum { kFirstThanksStage = 3, kLastThanksStage = 6, kFirstSupporterStage = 11, kLastSupporterStage = 14 };

const char* MyGame::ClosingHeading(int stage) {
    if (stage >= kFirstThanksStage && stage <= kLastThanksStage) return kThanksHeading;
    if (stage >= kFirstSupporterStage && stage <= kLastSupporterStage) return kSupportersHeading;
    return nullptr;
}

const char* MyGame::ClosingLine(int stage) {
    if (stage >= kFirstThanksStage && stage <= kLastThanksStage) return kThanks[stage - kFirstThanksStage];
    if (stage >= kFirstSupporterStage && stage <= kLastSupporterStage)
        return kSupporters[stage - kFirstSupporterStage];
    return nullptr;
}

// ---- one frame of the ending ----

void MyGame::DrawEndingFrame() {
    const int stage = static_cast<int>(EndingStage);
    EndingClearColour();
    ResetDraw();
    StarfieldScroll(0, kStarRise);
    DrawFallingParts();
    if (stage >= StageMarqueeBegins && stage <= StageMarqueeEnds) DrawMarquee();
    ResetDraw();
    SetSize(kCentreSize);
    DrawImg(ImageSprites, ScreenW / 2, ScreenH / 2, static_cast<int>(PlayState[Facing]));
    DrawClosingLines(stage);
}

// A very dark colour that passes through all the hues, eased towards.
void MyGame::EndingClearColour() {
    InkRot(static_cast<float>(Mills() / kSkyHueMs), 1, kSkyValue);
    FadeCLS(GetCol(1), GetCol(2), GetCol(3), kSkyFade);
}

void MyGame::DrawFallingParts() {
    const int stage = static_cast<int>(EndingStage);
    ResetDraw();
    SetSize(stage > StageTilesHeld ? kTileSize : kSpriteSize);
    SetAlpha(kFallingAlpha);
    for (int i = 0; i < kFallingParts; i++) MoveFallingPart(Objects[i], stage);
}

void MyGame::MoveFallingPart(float* part, int stage) {
    const int w = static_cast<int>(ScreenW);
    if (stage == StageTilesHeld) {
        // Held above the canvas, ready to fall as tiles in the next stage.
        part[PartFrame] = static_cast<float>(Rand(0, kLastFallingTile));
        part[PartX] = static_cast<float>(Rand(0, w));
        part[PartY] = Rnd(-1600, -160);
    }
    // A part that has fallen well out of view rests there.
    if (!(part[PartY] < ScreenH + kFallingOut)) return;
    if (stage < StageTilesHeld && Rnd(0, kChangeSpriteOdds) < 1)
        part[PartFrame] = static_cast<float>(Rand(0, kLastFallingSprite));
    const bool reenters = stage < StageSpritesRunOut || (stage > StageTilesHeld && stage < StageTilesRunOut);
    if (part[PartY] > ScreenH + kFallingMargin && reenters) {
        part[PartX] = static_cast<float>(Rand(0, w));
        part[PartY] = -kFallingMargin;
    }
    part[PartY] += part[PartSpeed] * Delta;
    part[PartRotation] += part[PartSpin];
    SetRot(part[PartRotation]);
    if (part[PartY] <= -kFallingMargin || part[PartY] >= ScreenH + kFallingMargin) return;
    const int frame = static_cast<int>(part[PartFrame]);
    if (stage < StageTilesHeld) DrawImg(ImageSprites, part[PartX], part[PartY], frame);
    if (stage > StageTilesHeld) DrawImg(ImageTiles, part[PartX], part[PartY], frame);
}

// The verse runs right to left in bobbing, rainbow-coloured letters. The
// scan stops at the end mark, at the end of the text and at the end of the
// buffer, whichever comes first, so a verse without its mark stays safe.
void MyGame::DrawMarquee() {
    ResetDraw();
    SetSize(kMarqueeSize);
    PlayState[PlayerX] -= kMarqueeSpeed * Delta;
    float x = PlayState[PlayerX];
    const float wave = static_cast<float>(Mills()) * kMarqueeWaveRate;
    for (int i = 0; i < static_cast<int>(sizeof EndingText); i++) {
        const char ch = EndingText[i];
        if (ch == '[' || ch == 0) break;
        if (x > -kMarqueeMargin && x < ScreenW + kMarqueeMargin && ch != '|') {
            const float fi = static_cast<float>(i);
            InkRot(fi * kMarqueeHueStep, 0.75f, 1.25f);
            Text(x, ScreenH * 0.25f + kMarqueeWave * Sin(wave + kMarqueeWaveStep * fi), ch, 0.0f);
        }
        x += StringWidth(ch);
    }
}

void MyGame::DrawClosingLines(int stage) {
    const char* heading = ClosingHeading(stage);
    if (!heading) return;
    ResetDraw();
    Text(kClosingX, ScreenH - 64, heading);
    Text(kClosingX, ScreenH - 32, ClosingLine(stage));
}

// ---- the ending clock ----

// Once the clock passes the next beat, one stage begins; a late update that
// passes several beats still begins only one, and the next updates catch up.
void MyGame::AdvanceEndingClock() {
    EndingClock += Delta;
    if (EndingClock > EndingNextBeat) {
        EndingNextBeat += kBeat;
        EndingStage += 1;
        if (static_cast<int>(EndingStage) == StageTilesRunOut) EndingNextBeat += kLastStageExtra;
    }
    if (Rnd(0, kCentreChangeOdds) < 2) {
        int frame = Rand(0, kLastCentreSprite);
        if (frame == kHiddenCentreSprite) frame = 0;
        PlayState[Facing] = static_cast<float>(frame);
    }
}
