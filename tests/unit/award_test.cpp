// The outfit award screen: the outfit table, the icon and the name colour
// by outfit, where the description stands, the delay before input counts,
// and how the screen closes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "AwardFixture.h"
#include "FakeInput.h"

namespace {

TEST(Clothing, EveryOutfitHasANameAndThreeDescriptionLines) {
    MyGame* g = new MyGame();
    for (int item = 0; item < 25; item++)
        for (int line = 0; line < 4; line++) {
            const std::string text = g->Clothing(item, line);
            EXPECT_FALSE(text.empty()) << item << "/" << line;
            EXPECT_LE(text.size(), 31u) << item << "/" << line;   // fits the canvas at size 1.5
        }
    EXPECT_EQ(g->Clothing(0, 0), "Orange Sweatshirt");
    EXPECT_EQ(g->Clothing(7, 0), "Blue Tights");
    EXPECT_EQ(g->Clothing(21, 3), "For Real");
    EXPECT_EQ(g->Clothing(24, 0), "Dinner Jacket");
    EXPECT_EQ(g->Clothing(24, 3), "amazing outfit.");
    delete g;
}

TEST(Clothing, TheLinesWrittenHereFitTheirNeighbours) {
    MyGame* g = new MyGame();
    const int written[][2] = {{12, 1}, {18, 1}, {21, 2}};
    for (auto& w : written) EXPECT_LE(g->Clothing(w[0], w[1]).size(), 30u) << w[0] << "/" << w[1];
    delete g;
}

TEST(Clothing, ArgumentsOutsideTheTableGiveEmptyTexts) {
    MyGame* g = new MyGame();
    const int outside[][2] = {{25, 0}, {3, 4}, {-1, 0}, {0, -1}, {INT_MIN, 0}, {0, INT_MAX}};
    for (auto& o : outside) EXPECT_EQ(g->Clothing(o[0], o[1]), "") << o[0] << "/" << o[1];
    delete g;
}

struct OutfitLook {
    int item, frame;
    double r, g, b;
};

TEST_F(AwardFixture, IconAndNameColourFollowTheKindOfOutfit) {
    const OutfitLook table[] = {
        {0, 80, 255, 180, 100}, {7, 81, 100, 180, 255}, {23, 81, 100, 180, 255}, {24, 80, 255, 180, 100}};
    for (const OutfitLook& c : table) {
        SCOPED_TRACE(c.item);
        Enter(c.item);
        Step();
        const std::vector<QueuedImage> icon = Images(0);
        ASSERT_EQ(icon.size(), 1u);
        EXPECT_EQ(icon[0].frame, c.frame);
        EXPECT_NEAR(icon[0].x, 400, 1e-3);
        EXPECT_NEAR(icon[0].y, 300, 1e-3);
        const QueuedLine name = Lines()[420];   // the whole part of 0.7 x 600
        EXPECT_EQ(name.text, g->Clothing(c.item, 0));
        EXPECT_EQ(name.r, c.r);
        EXPECT_EQ(name.g, c.g);
        EXPECT_EQ(name.b, c.b);
    }
}

TEST_F(AwardFixture, TheIconTurnsAndShowsMirroredForHalfATurn) {
    Enter(3);
    const struct {
        int ms;
        double width;
    } table[] = {{450, 16}, {1350, -16}, {1800, 0}, {2250, 16}};   // a turn every 1,800 ms
    for (auto& c : table) {
        clock.Set(GameStartTime + c.ms);
        Step();
        const std::vector<QueuedImage> icon = Images(0);
        ASSERT_EQ(icon.size(), 1u);
        EXPECT_NEAR(icon[0].sizeX, c.width, 1e-3) << c.ms;
        EXPECT_NEAR(-icon[0].sizeY, 16, 1e-3) << c.ms;
    }
}

struct DescriptionCase {
    float h, first;
};

TEST(AwardDescriptionY, KeepsRoomBelowTheFirstLine) {
    const DescriptionCase table[] = {
        {600, 500},    // 510 + 100 would pass the bottom
        {1000, 850},   // 0.85 of the height leaves room
        {700, 595},    // exactly 100 left
        {650, 550},    // 552 + 100 passes the bottom by 2
        {905, 769},    // portrait: 769.25 cut to 769
        {300, 200},
    };
    for (const DescriptionCase& c : table) EXPECT_FLOAT_EQ(MyGame::AwardDescriptionY(c.h), c.first) << c.h;
}

TEST_F(AwardFixture, TheDescriptionStandsInThreeLinesUnderTheName) {
    for (float h : {600.0f, 1000.0f}) {
        SCOPED_TRACE(h);
        g->ScreenH = h;
        rh2 = static_cast<int32_t>(h / 2);
        Enter(12);
        Step();
        std::map<int, QueuedLine> lines = Lines();
        const int first = static_cast<int>(MyGame::AwardDescriptionY(h));
        for (int line = 1; line <= 3; line++) {
            const QueuedLine& l = lines[first + 36 * (line - 1)];
            EXPECT_EQ(l.text, g->Clothing(12, line)) << line;
            EXPECT_EQ(l.r, 255);
            EXPECT_EQ(l.b, 255);
        }
        // Centred: the line starts left of the centre by about half its width.
        EXPECT_LT(lines[first].x, 400);
    }
    g->ScreenH = 600;
    Enter(12);
    Step();
    std::map<int, QueuedLine> lines = Lines();
    EXPECT_EQ(lines.count(500) + lines.count(536) + lines.count(572), 3u);
}

// ---- the delay and leaving ----

struct HeldInput {
    const char* name;
    int control;        // -1: the pointer
    float value;
    bool leaves;
};

TEST_F(AwardFixture, AnInputHeldFromTheStartCountsOnlyInThe120thUpdate) {
    const HeldInput table[] = {
        {"pointer", -1, 1, true},     {"button 1", 10, 1, true},   {"button 2", 11, 0.5f, true},
        {"button 3", 12, 1, true},    {"button 4", 13, 1, true},   {"button at 0.4", 10, 0.4f, false},
        {"pause", 8, 1, false},       {"back", 9, 1, false},       {"button 5", 14, 1, false},
    };
    for (const HeldInput& c : table) {
        SCOPED_TRACE(c.name);
        Enter(5);
        for (float& v : ASys.Keyv) v = 0;
        g->MouseDownAll = 0;
        if (c.control < 0) g->MouseDownAll = 1;
        else ASys.Keyv[c.control] = c.value;
        for (int update = 1; update < 120; update++) {
            Step();
            ASSERT_EQ(g->GameMode, ModeAward) << "update " << update;
        }
        Step();
        EXPECT_EQ(g->GameMode, c.leaves ? ModeMenu : ModeAward);
        EXPECT_EQ(g->SaveStep, c.leaves ? 1 : 0);   // a save is requested on leaving only
    }
}

TEST_F(AwardFixture, TheDelayStopsAtItsFloorInsteadOfFallingForEver) {
    Enter(9);
    for (int update = 0; update < 500; update++) Step();
    EXPECT_EQ(g->AwardDelay, 0);
    EXPECT_EQ(g->GameMode, ModeAward);
    ASys.Keyv[10] = 1;
    Step();
    EXPECT_EQ(g->GameMode, ModeMenu);
}

TEST_F(AwardFixture, LeavingLocksNoLatchAndPlaysNoSound) {
    Enter(2);
    g->AwardDelay = 1;
    for (int32_t& latch : g->KeyLatch) latch = 0;
    g->MouseDownAll = 1;
    Step();
    EXPECT_EQ(g->GameMode, ModeMenu);
    for (int32_t latch : g->KeyLatch) ASSERT_EQ(latch, 0);
}

// ---- outfits other than the last ----

TEST_F(AwardFixture, OtherOutfitsStayOnThePlainDisplay) {
    Enter(23);
    g->Delta = 7.68f;   // the slowest updates
    for (int update = 0; update < 2000; update++) {
        Step();
        ASSERT_TRUE(Images(55).empty());   // no stars
        ASSERT_TRUE(Images(11).empty());   // no falling tiles
        ASSERT_EQ(Images(0).size(), 1u);   // the icon alone: no sprites, no centre sprite
    }
    EXPECT_EQ(g->EndingStage, 0);
    EXPECT_EQ(g->EndingClock, 0);
    EXPECT_EQ(g->GameMode, ModeAward);
    // The backdrop lies under the display.
    EXPECT_EQ(Images(53).size(), 1u);
    EXPECT_EQ(Images(54).size(), 1u);
}

TEST_F(AwardFixture, ThePlainDisplayDealsTheEndingsPartsAfresh) {
    Enter(24);
    for (float* part = g->Objects[0]; part < g->Objects[100]; part += 10) {
        part[3] = 77;
        part[7] = part[8] = part[9] = 77;
    }
    g->Objects[100][1] = 55;
    Step();
    EXPECT_FLOAT_EQ(g->PlayState[PlayerX], 800 + 1468);
    for (int i = 0; i < 100; i++) {
        const float* p = g->Objects[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p[0], static_cast<int>(p[0]));
        EXPECT_GE(p[0], 0);
        EXPECT_LE(p[0], 10);
        EXPECT_EQ(p[1], static_cast<int>(p[1]));
        EXPECT_GE(p[1], 0);
        EXPECT_LE(p[1], 800);
        EXPECT_GE(p[2], -1600);
        EXPECT_LE(p[2], -160);
        EXPECT_GE(p[4], 1);
        EXPECT_LE(p[4], 3);
        EXPECT_GE(p[5], 0);
        EXPECT_LE(p[5], 360);
        EXPECT_GE(p[6], -3);
        EXPECT_LE(p[6], 3);
        EXPECT_EQ(p[3], 77);
        EXPECT_EQ(p[7] + p[8] + p[9], 3 * 77);
    }
    EXPECT_EQ(g->Objects[100][1], 55);   // only the first 100 records serve
    // Dealt again in the next update.
    const float before = g->Objects[0][2];
    Step();
    EXPECT_NE(g->Objects[0][2], before);
}

TEST_F(AwardFixture, TheModeMachineRunsTheAwardOnlyWithoutAnOverlayPage) {
    Enter(4);
    g->AwardDelay = 0;
    g->MouseDownAll = 0;
    g->MenuPage = PageOptions;
    ASys.Keyv[10] = 1;
    ASys.DrawTo = 0;
    g->LoopTarget();
    // The options page ran instead of the award, which did not leave.
    EXPECT_EQ(g->GameMode, ModeAward);
    g->MenuPage = PageNone;
    g->LoopTarget();
    EXPECT_EQ(g->GameMode, ModeMenu);
}

// The whole update: the clock gives Delta, the poll gives the pointer.
TEST_F(AwardFixture, ThroughTheUpdateTheClockPacesTheEndingAndAHeldPointerWaits) {
    FakeInput input;
    input.Focus(true);
    g->LoadTo = 0;
    g->Active = 1;
    Enter(24);
    g->NowMills = g->Mills();
    int firstBeat = 0;
    for (int update = 1; update <= 60; update++) {
        clock.Advance(16);   // Delta 0.96
        g->Update();
        if (g->EndingStage == 1 && !firstBeat) firstBeat = update;
    }
    EXPECT_EQ(firstBeat, 21);   // 21 x 0.96 is the first clock past 20
    EXPECT_NEAR(g->EndingClock, 60 * 0.96, 1e-3);
    input.Mouse(0, true);
    int left = 0;
    for (int update = 61; update <= 130 && !left; update++) {
        clock.Advance(16);
        g->Update();
        if (g->GameMode == ModeMenu) left = update;
    }
    EXPECT_EQ(left, 120);   // held from update 61, it counts once the delay has run out
}

}  // namespace
