// The menu backdrop and its logo fit, the tiled backdrop, and the loading
// screen's cells and text alpha, read from the draw queue.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DrawTestSupport.h"
#include "GameFixture.h"

namespace {

// One queued image in canvas units: the slot it came from, its frame, its centre and its scale.
struct Drawn {
    int slot, frame;
    double x, y, size;
};

struct BackdropFixture : DrawingGameTest {
    void SetUp() override {
        DrawingGameTest::SetUp();
        // Each test starts with the five backdrop slots filled alike, so the drawing calls under
        // test have images to queue.
        for (int slot : {50, 53, 54, 56, 60}) FillSlot(ASys, slot, 256, 4, 16, 200, 200, 200, 255);
    }
    // The image records of a slot in the queue, in canvas units.
    std::vector<Drawn> Images(int slot) {
        std::vector<Drawn> out;
        for (int i = 0; i < ASys.DrawTo; i++) {
            const double* r = QueuedRecord(i);
            // Field 28 of a queued record holds the slot, and field 29 holds the frame. Records of
            // other kinds or slots are skipped.
            if (r[0] != KindImage || r[28] != slot) continue;
            // Queued positions are offsets from the canvas centre, so rw2 and rh2 are added back.
            // The size is brought to canvas units through ViewScale over VirtualScale.
            out.push_back({slot, static_cast<int>(r[29]), r[1] + rw2, r[2] + rh2,
                           r[3] * ViewScale / ASys.VirtualScale});
        }
        return out;
    }
};

struct FitCase {
    float w, h, a;
};

// The rows agree with the smaller of (w − 32) / 1024 and (h − 196) / 512. For 800x579 the height
// gives 383/512. For 800x580 the height would give 384/512, the same as the width's 768/1024, so
// 0.75 holds from 580 upward.
TEST(LogoFit, FitsByWidthOrByHeight) {
    const FitCase table[] = {{800, 600, 0.75f}, {800, 300, 0.203125f}, {512, 900, 0.46875f},
                             {800, 580, 0.75f}, {800, 579, 383.0f / 512}};
    for (const FitCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_FLOAT_EQ(MyGame::LogoFit(c.w, c.h), c.a);
    }
}

struct LogoCase {
    float screenW, screenH, logoScale, stored, size;
};

TEST_F(BackdropFixture, TheLogoIsFittedAndHeldWithinItsScale) {
    // The stored scale is held between 1 and 2: 0.5 is raised to 1 and 3 is cut to 2. The drawn
    // size is the fit divided by it, so 0.75 at scale 1.5 draws at 0.5.
    const LogoCase table[] = {
        {800, 600, 1.0f, 1.0f, 0.75f},    {800, 300, 1.0f, 1.0f, 0.203125f},
        {800, 600, 0.5f, 1.0f, 0.75f},    {800, 600, 3.0f, 2.0f, 0.375f},
        {800, 600, 1.5f, 1.5f, 0.5f},
    };
    for (const LogoCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " at " << c.logoScale);
        ASys.DrawTo = 0;
        g->ScreenW = c.screenW;
        g->ScreenH = c.screenH;
        g->LogoScale = c.logoScale;
        g->Menu_Background();
        EXPECT_FLOAT_EQ(g->LogoScale, c.stored);
        std::vector<Drawn> logo = Images(54);
        ASSERT_EQ(logo.size(), 1u);
        EXPECT_NEAR(logo[0].size, c.size, 1e-5);
        EXPECT_NEAR(logo[0].x, c.screenW / 2, 1e-3);
        EXPECT_NEAR(logo[0].y, c.size * 256 + 16, 1e-3);   // top edge 16 below the canvas top
    }
}

TEST_F(BackdropFixture, ThePatternLiesTurnedAndGreyUnderTheLogo) {
    // Set beforehand to check that drawing the menu backdrop clears it.
    g->InEditor = 1;
    g->Menu_Background();
    EXPECT_EQ(g->InEditor, 0);
    std::vector<Drawn> back = Images(53);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].size, 2.5, 1e-5);
    EXPECT_NEAR(back[0].x, 400, 1e-3);
    EXPECT_NEAR(back[0].y, 300, 1e-3);
    // The pattern is queued before the logo.
    int patternAt = -1, logoAt = -1;
    // Each loop keeps the last index at which a slot appears.
    for (int i = 0; i < ASys.DrawTo; i++) {
        if (QueuedRecord(i)[28] == 53) patternAt = i;
        if (QueuedRecord(i)[28] == 54) logoAt = i;
    }
    EXPECT_LT(patternAt, logoAt);
    // The clear colour eases to black.
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsTarget], 0);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsFade], 8);
}

TEST(PlatBGOffset, RisesOneUnitEvery32MsAndRepeatsEvery64) {
    // The rows agree with whole 32 ms steps taken modulo 64: 2047 gives 63 and 2048 wraps to 0. A
    // negative time wraps upward, so −32 gives 63.
    const int table[][2] = {{0, 0}, {31, 0}, {32, 1}, {2047, 63}, {2048, 0}, {2080, 1}, {-32, 63}};
    for (auto& c : table) EXPECT_EQ(MyGame::PlatBGOffset(c[0]), c[1]) << c[0];
}

TEST_F(BackdropFixture, TheTiledBackdropIsTwoCopiesOneAboveTheOther) {
    // 2080 ms gives offset 1, so the two copies sit at 300 − 1 minus and plus 512.
    clock.Advance(2080);
    g->AddPlatBG();
    std::vector<Drawn> tiles = Images(56);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_NEAR(tiles[0].y, 300 - 1 - 512, 1e-3);
    EXPECT_NEAR(tiles[1].y, 300 - 1 + 512, 1e-3);
    EXPECT_NEAR(ASys.DrawSet[DS_Colour1], 0.3 * 255, 0.01);
}

TEST_F(BackdropFixture, MakePlatBGCoversTheBufferWithTheTile) {
    FillSlot(ASys, 50, 216, 3, 9, 10, 200, 30, 255);
    ASys.iFramesSquare[50] = 64;   // 64-pixel cells on a 72-pixel pitch
    g->CreateBuffer(56, 1024);
    g->MakePlatBG();
    size_t covered = 0;
    // Four bytes per pixel. A pixel counts when its red, green and alpha match the tile, so every
    // one of the 1024 × 1024 pixels must be covered.
    for (size_t i = 0; i < Image[56].size(); i += 4)
        covered += Image[56][i] == 10 && Image[56][i + 1] == 200 && Image[56][i + 3] == 255;
    EXPECT_EQ(covered, 1024u * 1024u);
}

TEST_F(BackdropFixture, MakePlatBGLeavesTransparentTilePixelsTransparent) {
    FillSlot(ASys, 50, 216, 3, 9, 10, 200, 30, 0);
    ASys.iFramesSquare[50] = 64;
    g->CreateBuffer(56, 1024);
    g->MakePlatBG();
    // A stride of 4097 pixels moves four rows and one column each time, so the samples spread over
    // many columns.
    for (size_t i = 3; i < Image[56].size(); i += 4 * 4097) EXPECT_EQ(Image[56][i], 0);
}

TEST_F(BackdropFixture, MakePlatBGOnAMissingBufferChangesNothing) {
    Image[56].clear();
    // With the image empty and no frames recorded, MakePlatBG must write nothing.
    ASys.iFrames[56] = -1;
    g->MakePlatBG();
    EXPECT_TRUE(Image[56].empty());
}

// ---- loading screen ----

struct CellCase {
    int n, r, q;
    double size;   // an exact sine in the table, compared within 1e-6
};

TEST_F(BackdropFixture, ALogoCellRisesGrowsAndComesToRest) {
    // The rows agree with an angle of 6n − r − q. Below 30 degrees a cell draws nothing, and from
    // 30 to 135 its size is the sine. Above 135 it rests at 0.5: for 31 with (24, 24) the angle is
    // 138.
    const CellCase table[] = {
        {5, 0, 0, 0},                       // 30 degrees would show, but value 5 draws no cells
        {6, 0, 0, std::sin(36 * 3.14159265358979 / 180)},
        {6, 3, 3, 0.5f},                    // sin 30 counts as 0.5
        {6, 4, 3, 0},                       // 29 degrees: not yet
        {15, 0, 0, 1.0f},                   // 90 degrees: full size, highest
        {23, 3, 0, std::sin(135 * 3.14159265358979 / 180)},
        {23, 2, 0, 0.5f},                   // 136: at rest
        {103, 24, 24, 0.5f},
        {31, 24, 24, 0.5f},                 // the last cell rests at value 31
        {30, 24, 24, std::sin(132 * 3.14159265358979 / 180)},
        {12, 24, 24, 0},
        {13, 24, 24, 0.5f},                 // ...and comes into view at 13
    };
    for (const CellCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.n << ": " << c.r << "," << c.q);
        // Values up to 5 draw no cells, so the size is not asked for and 0 stands in the table.
        float s = c.n > 5 ? g->LoadingCellSize(c.n, c.r, c.q) : 0;
        EXPECT_NEAR(s, c.size, 1e-6);
    }
}

TEST_F(BackdropFixture, Value5ShowsOnlyTheGradientAndTheText) {
    g->LoadTo = 5;
    g->LoadingScreen();
    EXPECT_TRUE(Images(60).empty());
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsColour], 40);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsColour + 2], 80);
    EXPECT_EQ(QueuedRecord(0)[0], KindQuad);   // the full-canvas gradient comes first
}

TEST_F(BackdropFixture, Value6ShowsThe28CellsNearestTheTopLeft) {
    g->LoadTo = 6;
    g->LoadingScreen();
    std::vector<Drawn> cells = Images(60);
    ASSERT_EQ(cells.size(), 28u);
    // Frame f is cell r + 25q, so f % 25 + f / 25 is r + q. At value 6 the cells with r + q ≤ 6
    // have reached 30 degrees, which is 7 · 8 / 2 = 28 cells.
    for (const Drawn& d : cells) EXPECT_LE(d.frame % 25 + d.frame / 25, 6) << d.frame;
    EXPECT_EQ(cells[0].frame, 0);
    EXPECT_NEAR(cells[0].size, std::sin(36 * 3.14159265358979 / 180), 1e-5);
    EXPECT_NEAR(cells[0].x, 200, 1e-3);
    // A cell stands 400 units higher per unit of size, so it rises as it grows.
    EXPECT_NEAR(cells[0].y, 300 - 400 * cells[0].size, 1e-3);
}

TEST_F(BackdropFixture, AtTheEndTheLogoStandsAssembledAsA400UnitSquare) {
    g->LoadTo = 103;
    g->LoadingScreen();
    std::vector<Drawn> cells = Images(60);
    // 25 × 25 cells, 16 units apart, make a 400-unit square from (200, 100).
    ASSERT_EQ(cells.size(), 625u);
    for (int f = 0; f < 625; f++) {
        const int r = f % 25, q = f / 25;
        EXPECT_EQ(cells[f].frame, f);
        EXPECT_NEAR(cells[f].size, 0.5, 1e-6);
        EXPECT_NEAR(cells[f].x, 200 + 16 * r, 1e-3);
        EXPECT_NEAR(cells[f].y, 100 + 16 * q, 1e-3);
    }
}

struct AlphaCase {
    int n;
    float alpha;
};

TEST_F(BackdropFixture, LoadingFadesOutFromValue30To90) {
    // The alpha is 1 up to 30, then falls evenly to 0 at 90: 45 gives 1 − 15/60 = 0.75.
    const AlphaCase table[] = {{2, 1}, {30, 1}, {45, 0.75f}, {60, 0.5f}, {90, 0}, {103, 0}};
    for (const AlphaCase& c : table) {
        SCOPED_TRACE(c.n);
        EXPECT_NEAR(MyGame::LoadingTextAlpha(c.n), c.alpha, 1e-6);
        ASys.DrawTo = 0;
        g->LoadTo = c.n;
        g->LoadingScreen();
        // The queued text colour carries the same alpha scaled to 255.
        EXPECT_NEAR(ASys.DrawSet[DS_Colour1], c.alpha * 255, 0.01);
    }
}

}  // namespace
