// The ending after the last outfit: its stage beats, the falling sprites and
// tiles, the marquee, the centre sprite, the closing lines and the sky.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "AwardFixture.h"

namespace {

struct EndingFixture : AwardFixture {
    // Opens the last outfit's award with the delay already passed.
    void EnterEnding(int stage) {
        Enter(24);
        g->AwardDelay = 0;
        g->EndingStage = static_cast<float>(stage);
        g->EndingNextBeat = 1e9f;   // no beat falls in this test's updates
    }
    void SetVerse(const char* text) {
        memset(g->EndingText, 0, sizeof g->EndingText);
        memcpy(g->EndingText, text, strlen(text));
    }
};

// ---- the stage beats ----

TEST_F(EndingFixture, StagesBeginOnTheirBeatsAndTheScreenLeavesAt18) {
    Enter(24);
    std::vector<int> began(19, 0);
    int update = 0;
    while (g->GameMode == ModeAward && update < 7000) {
        const float before = g->EndingStage;
        Step();
        update++;
        ASSERT_LE(g->EndingStage - before, 1) << "update " << update;
        if (g->EndingStage != before) began[static_cast<int>(g->EndingStage)] = update;
    }
    // At one Delta per update, stage s begins in the first update whose clock
    // exceeds 20 + 367 (s - 1); stage 17 lasts a tenth of a beat longer.
    for (int s = 1; s <= 17; s++) EXPECT_EQ(began[s], 20 + 367 * (s - 1) + 1) << "stage " << s;
    EXPECT_EQ(began[18], 6296);   // the clock passes 6,295.7
    EXPECT_EQ(update, 6296);      // and the screen left in that update
    EXPECT_EQ(g->GameMode, ModeMenu);
    EXPECT_EQ(g->SaveStep, 1);
}

TEST_F(EndingFixture, Stage17LastsATenthOfABeatLonger) {
    Enter(24);
    g->AwardDelay = 0;
    g->EndingStage = 16;
    g->EndingClock = 5891.5f;
    g->EndingNextBeat = 5892;
    Step();
    EXPECT_EQ(g->EndingStage, 17);
    EXPECT_FLOAT_EQ(g->EndingNextBeat, 5892 + 367 + 36.7f);
    g->EndingStage = 14;
    g->EndingClock = 5000;
    g->EndingNextBeat = 4999;
    Step();
    EXPECT_EQ(g->EndingStage, 15);
    EXPECT_FLOAT_EQ(g->EndingNextBeat, 4999 + 367);
}

TEST_F(EndingFixture, ALateClockBeginsOneStagePerUpdateAndCatchesUp) {
    Enter(24);
    g->EndingClock = 2000;   // past the beats of stages 1 to 6
    g->Delta = 0.3f;
    const float expected[] = {1, 2, 3, 4, 5, 6, 6, 6};
    for (float stage : expected) {
        Step();
        EXPECT_EQ(g->EndingStage, stage);
    }
}

TEST_F(EndingFixture, TheScreenLeavesFromStage18OrBeyond) {
    const struct {
        float stage;
        bool leaves;
    } table[] = {{17, false}, {18, true}, {19, true}, {40, true}};
    for (auto& c : table) {
        EnterEnding(static_cast<int>(c.stage));
        Step();
        EXPECT_EQ(g->GameMode == ModeMenu, c.leaves) << c.stage;
    }
    // Not before the delay has passed.
    EnterEnding(18);
    g->AwardDelay = 50;
    Step();
    EXPECT_EQ(g->GameMode, ModeAward);
}

TEST_F(EndingFixture, AClickAfterTheDelayLeavesAtAnyStage) {
    for (int stage : {0, 3, 8, 12}) {
        EnterEnding(stage);
        g->MouseDownAll = 1;
        Step();
        EXPECT_EQ(g->GameMode, ModeMenu) << stage;
        g->MouseDownAll = 0;
    }
}

TEST_F(EndingFixture, TheCentreSpriteNeverShowsFrame11) {
    EnterEnding(5);
    std::set<int> seen;
    int changes = 0;
    for (int update = 0; update < 20000; update++) {
        const float before = g->PlayState[Facing];
        g->AdvanceEndingClock();
        const float f = g->PlayState[Facing];
        ASSERT_NE(f, 11);
        ASSERT_GE(f, 0);
        ASSERT_LE(f, 79);
        seen.insert(static_cast<int>(f));
        changes += f != before;
    }
    EXPECT_EQ(seen.size(), 79u);              // 0..79 but 11
    EXPECT_NEAR(changes, 2000, 300);          // about one update in ten
    const float shownFrame = g->PlayState[Facing];   // the update draws before it may change it
    Step();
    const std::vector<QueuedImage> sprites = Images(0);
    ASSERT_FALSE(sprites.empty());
    const QueuedImage& centre = sprites.back();
    EXPECT_EQ(centre.frame, static_cast<int>(shownFrame));
    EXPECT_NEAR(centre.sizeX, 8, 1e-4);
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
}

// ---- falling sprites and tiles ----

struct FallCase {
    int stage;
    float y;           // before the update; speed 2, Delta 1
    float yAfter;      // -1000: re-entered at the top
    int slot;          // image drawn, -1 for none
};

TEST_F(EndingFixture, FallingPartsReenterFallOutOrRest) {
    const FallCase table[] = {
        {3, 100, 102, 0},        // falls and shows as a sprite
        {3, 617, -14, 0},        // below the canvas: enters again at the top
        {6, 617, -14, 0},
        {7, 617, 619, -1},       // from stage 7 the sprites fall out of view
        {9, 500, 502, 0},
        {3, 664, 664, -1},       // far below: neither moved nor drawn
        {11, 617, -14, 11},      // tiles enter again
        {16, 617, -14, 11},
        {17, 617, 619, -1},      // and from stage 17 fall out of view
        {12, 300, 302, 11},
        {12, -20, -18, -1},      // above the canvas: moves, not drawn yet
    };
    for (const FallCase& c : table) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " y " << c.y);
        EnterEnding(c.stage);
        for (int i = 0; i < 100; i++) {
            g->Objects[i][2] = 5000;   // every other record rests far below
            g->Objects[i][4] = 2;
        }
        float* part = g->Objects[0];
        part[0] = 5;
        part[1] = 200;
        part[2] = c.y;
        part[5] = 10;
        part[6] = 3;
        Step();
        EXPECT_FLOAT_EQ(part[2], c.yAfter);
        const std::vector<QueuedImage> sprites = Images(0), tiles = Images(11);
        // Slot 0 also holds the centre sprite, always queued last.
        const size_t spritesShown = sprites.size() - 1;
        EXPECT_EQ(spritesShown, c.slot == 0 ? 1u : 0u);
        EXPECT_EQ(tiles.size(), c.slot == 11 ? 1u : 0u);
        if (c.slot < 0) continue;
        const QueuedImage& shown = c.slot == 0 ? sprites[0] : tiles[0];
        EXPECT_EQ(shown.frame, static_cast<int>(part[0]));
        EXPECT_NEAR(shown.sizeX, c.slot == 0 ? 3 : 2, 1e-4);
        EXPECT_NEAR(shown.alpha, 0.75, 0.01);
        EXPECT_FLOAT_EQ(static_cast<float>(shown.rotation), 13);   // turned by its spin
    }
}

TEST_F(EndingFixture, InStage10EveryRecordWaitsAboveTheCanvasAsATile) {
    EnterEnding(10);
    for (int update = 0; update < 30; update++) {
        Step();
        EXPECT_TRUE(Images(11).empty());
        EXPECT_EQ(Images(0).size(), 1u);   // the centre sprite only
    }
    for (int i = 0; i < 100; i++) {
        EXPECT_LE(g->Objects[i][0], 48);
        EXPECT_LT(g->Objects[i][2], -160 + 3 + 1e-3);
        EXPECT_GE(g->Objects[i][2], -1600);
    }
}

TEST_F(EndingFixture, SpritesChangeAtRandomOnlyBeforeStage10) {
    const struct {
        int stage;
        bool changes;
    } table[] = {{3, true}, {9, true}, {12, false}};
    for (auto& c : table) {
        EnterEnding(c.stage);
        for (int i = 0; i < 100; i++) {
            g->Objects[i][0] = 7;
            g->Objects[i][2] = 100;
            g->Objects[i][4] = 0;
        }
        for (int update = 0; update < 10; update++) Step();
        int changed = 0;
        for (int i = 0; i < 100; i++) changed += g->Objects[i][0] != 7;
        // One chance in 30 per update: about a third change in ten updates.
        if (c.changes) {
            EXPECT_GT(changed, 10) << c.stage;
        } else {
            EXPECT_EQ(changed, 0) << c.stage;
        }
    }
}

// ---- the marquee ----

TEST_F(EndingFixture, TheMarqueeRunsOnlyInStages6To11) {
    for (int stage = 3; stage <= 17; stage++) {
        EnterEnding(stage);
        g->PlayState[PlayerX] = 405;
        Step();
        const bool runs = stage >= 6 && stage <= 11;
        EXPECT_FLOAT_EQ(g->PlayState[PlayerX], runs ? 400 : 405) << stage;
    }
}

TEST_F(EndingFixture, ABarTakesItsRoomAndNothingFromTheEndMarkIsDrawn) {
    EnterEnding(6);
    SetVerse("\tAB|C[DE");
    g->PlayState[PlayerX] = 105;
    Step();
    std::vector<QueuedImage> glyphs;
    for (const QueuedImage& q : Images(kFontSlot))
        if (q.frame >= 0 && q.y < 300) glyphs.push_back(q);   // the closing lines stand lower
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].frame, 'A' - 32);
    EXPECT_EQ(glyphs[1].frame, 'B' - 32);
    EXPECT_EQ(glyphs[2].frame, 'C' - 32);
    // At size 2 a glyph advances by twice its table width less one; the tab
    // takes no room and the bar takes its own.
    const double a = 2 * 14, b = 2 * 14, bar = 2 * 4;
    EXPECT_NEAR(glyphs[1].x - glyphs[0].x, a, 1e-3);
    EXPECT_NEAR(glyphs[2].x - glyphs[1].x, b + bar, 1e-3);
    // Each glyph bobs on its own phase around a quarter of the height.
    for (const QueuedImage& q : glyphs) EXPECT_NEAR(q.y, 150, 8.001);
}

TEST_F(EndingFixture, TheMarqueeStopsAtAZeroByteAndAtTheEndOfItsBuffer) {
    EnterEnding(8);
    SetVerse("AB");   // no end mark: the zero after it ends the scan
    g->PlayState[PlayerX] = 105;
    Step();
    int shown = 0;
    for (const QueuedImage& q : Images(kFontSlot)) shown += q.y < 300;
    EXPECT_EQ(shown, 2);
    // A buffer full of letters with neither mark nor zero is read to its end
    // and no further.
    memset(g->EndingText, 'i', sizeof g->EndingText);
    g->PlayState[PlayerX] = -8 * 4100 + 400;   // the last glyphs stand on the canvas
    Step();
    shown = 0;
    for (const QueuedImage& q : Images(kFontSlot)) shown += q.y < 300;
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, 4100);
}

TEST_F(EndingFixture, OnlyGlyphsNearTheCanvasAreDrawnInTheirHues) {
    EnterEnding(7);
    SetVerse("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA[");
    g->PlayState[PlayerX] = -500 + 5;
    Step();
    for (const QueuedImage& q : Images(kFontSlot)) {
        if (q.y >= 300) continue;
        // The glyph's pen stood within 64 of the canvas; at size 2 the
        // single-glyph call draws it 14 units to the right of the pen.
        EXPECT_GT(q.x, -64 + 14);
        EXPECT_LT(q.x, 800 + 64 + 14);
    }
    // Glyph i is tinted with hue 17 i at saturation 0.75 and value 1.25,
    // held to 255: glyph 0 is hue 0, red.
    SetVerse("A[");
    g->PlayState[PlayerX] = 105;
    Step();
    const QueuedImage first = Images(kFontSlot)[0];
    EXPECT_EQ(first.r, 255);
    EXPECT_NEAR(first.g, 0.25 * 1.25 * 255, 0.5);
    EXPECT_NEAR(first.b, 0.25 * 1.25 * 255, 0.5);
}

TEST_F(EndingFixture, TheWholeVersePassesAcrossTheCanvasInSixStages) {
    g->SetEndingText();
    Enter(24);
    g->EndingClock = 1855.5f;   // stage 6 begins in the next update
    g->EndingStage = 5;
    g->EndingNextBeat = 1855;
    g->PlayState[PlayerX] = 800 + 1468;
    std::set<int> drawn;
    while (g->EndingStage < 12) {
        Step();
        if (g->EndingStage < 6 || g->EndingStage > 11) continue;
        for (const QueuedImage& q : Images(kFontSlot))
            if (q.y < 300 && q.frame >= 0) drawn.insert(q.frame);
    }
    EXPECT_NEAR(g->PlayState[PlayerX], 800 + 1468 - 11010, 5.01);
    // Every letter of the verse showed; no bar and no end mark ever did.
    for (const char* p = g->EndingText + 1; *p && *p != '['; p++)
        if (*p != '|') {
            EXPECT_TRUE(drawn.count(*p - 32)) << *p;
        }
    EXPECT_FALSE(drawn.count('|' - 32));
    EXPECT_FALSE(drawn.count('[' - 32));
}

// ---- closing lines and sky ----

TEST_F(EndingFixture, ClosingLinesThankContributorsThenSupporters) {
    for (int stage = 3; stage <= 17; stage++) {
        SCOPED_TRACE(stage);
        EnterEnding(stage);
        Step();
        std::map<int, QueuedLine> lines = Lines();
        const QueuedLine heading = lines[600 - 64], line = lines[600 - 32];
        if (stage <= 6) {
            EXPECT_EQ(heading.text, "Thanks to");
            EXPECT_FALSE(line.text.empty());
        } else if (stage >= 11 && stage <= 14) {
            EXPECT_EQ(heading.text, MyGame::ClosingHeading(11));
            EXPECT_EQ(line.text, MyGame::ClosingLine(stage));
        } else {
            EXPECT_TRUE(heading.text.empty());
            EXPECT_TRUE(line.text.empty());
        }
        if (!heading.text.empty()) {
            EXPECT_NEAR(heading.x, 32 + 14, 1e-3);   // left-aligned: the pen starts a space in
            EXPECT_EQ(heading.r + heading.g + heading.b, 3 * 255);
        }
    }
    EXPECT_STREQ(MyGame::ClosingLine(6), "You for Playing");
    // Each supporter is named once, each acknowledgement is its own.
    std::set<std::string> distinct;
    for (int stage : {3, 4, 5, 6, 11, 12, 13, 14}) distinct.insert(MyGame::ClosingLine(stage));
    EXPECT_EQ(distinct.size(), 8u);
}

TEST_F(EndingFixture, TheSkyCyclesThroughDarkHues) {
    const struct {
        int ms;
        float r, g, b;
    } table[] = {{0, 25.5f, 0, 0}, {12000, 0, 25.5f, 0}, {24050, 0, 0, 25.5f}, {36000, 25.5f, 0, 0}};
    for (auto& c : table) {
        EnterEnding(4);
        clock.Set(GameStartTime + c.ms);
        Step();
        EXPECT_NEAR(ASys.DrawSet[DS_ClsTarget], c.r, 0.01) << c.ms;
        EXPECT_NEAR(ASys.DrawSet[DS_ClsTarget + 1], c.g, 0.01) << c.ms;
        EXPECT_NEAR(ASys.DrawSet[DS_ClsTarget + 2], c.b, 0.01) << c.ms;
        EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsFade], 8);
    }
}

}  // namespace
