// The frame hand-over and the virtual canvas derived after each render.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// The text of the glyph records queued from record `first` on (frame n is
// character n + 32).
std::string QueuedText(int first) {
    std::string text;
    // Field 29 of a glyph record holds its frame number.
    for (int i = first; i < ASys.DrawTo; i++) text += static_cast<char>(QueuedRecord(i)[29] + 32);
    return text;
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareDrawing(ThisGame);
        ASys.FontImage = 0;
        ASys.iFrames[0] = 96;   // the font slot
    }
};

// Each case gives the framebuffer size, the virtual width left by the previous render, and the
// expected virtual size, halves, bump, screen size and next width.
struct CanvasCase {
    const char* name;
    int fbW, fbH;
    float virtualWidth;   // width chosen by the previous render
    float w, h;
    int rw2, rh2, bump, scrWide, scrHigh;
    float nextWidth;
};

TEST_F(Frame, CanvasFollowsTheFramebufferShape) {
    // An example: 1920x1080 at width 800 gives a height of 800 × 1080 / 1920 = 450, with halves
    // 400 and 225. A portrait frame first renders at the old 800 width and switches to 512 for the
    // next render, which gives 512 × 800 / 600 = 682.667.
    const CanvasCase cases[] = {
        {"800x600", 800, 600, 800, 800, 600, 400, 300, 0, 800, 600, 800},
        {"1920x1080", 1920, 1080, 800, 800, 450, 400, 225, 0, 800, 450, 800},
        {"portrait after landscape", 600, 800, 800, 800, 1066.667f, 400, 533, 0, 800, 1066, 512},
        {"portrait", 600, 800, 512, 512, 682.667f, 256, 341, 0, 512, 682, 512},
        {"tall portrait", 400, 1000, 512, 512, 1248, 256, 608, 1, 512, 1248, 512},
        {"wide", 2000, 800, 800, 768, 320, 368, 160, 2, 768, 320, 800},
    };
    for (const CanvasCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASys.CanvasWidth = c.fbW;
        ASys.CanvasHeight = c.fbH;
        // The ratio is width over height, set as the previous frame would have left it.
        ASys.Ratio = (1.0f / c.fbH) * c.fbW;
        ASys.VirtualWidth = c.virtualWidth;
        float w = 0, h = 0;
        ThisGame.RenderGame(w, h);
        EXPECT_NEAR(w, c.w, 0.01);
        EXPECT_NEAR(h, c.h, 0.01);
        EXPECT_EQ(rw2, c.rw2);
        EXPECT_EQ(rh2, c.rh2);
        EXPECT_EQ(iBump, c.bump);
        EXPECT_EQ(ASys.offx, c.rw2);
        EXPECT_EQ(ASys.offy, c.rh2);
        EXPECT_EQ(ThisGame.ScrWide, c.scrWide);
        EXPECT_EQ(ThisGame.ScrHigh, c.scrHigh);
        EXPECT_EQ(ThisGame.RealW, c.fbW);
        EXPECT_EQ(ThisGame.RealH, c.fbH);
        EXPECT_EQ(ASys.VirtualWidth, c.nextWidth);
        // Both scales follow the width chosen for the next frame: 800 / width and 2 / width.
        EXPECT_FLOAT_EQ(ASys.VirtualScale, 800.0f / c.nextWidth);
        EXPECT_FLOAT_EQ(ViewScale, 2.0f / c.nextWidth);
    }
}

TEST_F(Frame, CanvasStaysFiniteBeforeAnyFrameHasADrawnRatio) {
    // With every size and the ratio at zero, the canvas falls back to 800x600 instead of dividing
    // by zero.
    ASys.Ratio = 0;
    ASys.CanvasWidth = 0;
    ASys.CanvasHeight = 0;
    ASys.VirtualWidth = 0;
    float w = 0, h = 0;
    ThisGame.RenderGame(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(rh2, 300);
}

TEST_F(Frame, RenderRateIsSampledEverySecondAndWhenTheClockGoesBack) {
    FakeClock clock(0);
    GameStartTime = 0;
    RenderCountLive = 0;
    ThisGame.RenderSec = 0;
    // A count of -1 means no second has been sampled yet.
    ThisGame.RenderCount = -1;
    float w, h;
    clock.Set(500);
    for (int i = 0; i < 3; i++) ThisGame.RenderGame(w, h);
    EXPECT_EQ(ThisGame.RenderCount, -1);
    clock.Set(1000);
    ThisGame.RenderGame(w, h);
    // At 1000 the renders at 500 and the one at 1000 are counted, making 4, and the sample time
    // moves to 1000.
    EXPECT_EQ(ThisGame.RenderCount, 4);
    EXPECT_EQ(ThisGame.RenderSec, 1000);
    clock.Set(1400);
    ThisGame.RenderGame(w, h);
    clock.Set(-500);
    ThisGame.RenderGame(w, h);
    // A clock that goes back to -500 forces a new sample. It counts the two renders since the last
    // sample, at 1400 and at -500.
    EXPECT_EQ(ThisGame.RenderCount, 2);
    EXPECT_EQ(ThisGame.RenderSec, -500);
}

TEST_F(Frame, BufferGameHandsOverAndTakesTheLastTriangleCount) {
    ThisGame.DebugMode = 0;
    ASys.PolyCount = 321;
    ThisGame.Rect(1, 1, 1);
    // BufferGame moves the queued record count into DrawToRT and the polygon count into
    // PolyCountR, then empties the queue.
    ThisGame.BufferGame();
    EXPECT_EQ(DrawToRT, 1);
    EXPECT_EQ(ThisGame.PolyCountR, 321);
    EXPECT_EQ(ASys.DrawTo, 0);
}

TEST_F(Frame, StatisticsOverlayIsQueuedLastAtHalfSizeInTheBottomLeft) {
    struct Case {
        int bump;
        float y;
    } cases[] = {{0, 592}, {1, 560}, {2, 592}};
    for (const Case& c : cases) {
        PrepareDrawing(ThisGame);
        ASys.iFrames[0] = 96;
        iBump = c.bump;
        ThisGame.DebugMode = 1;
        ThisGame.UpdateCount = 59;
        ThisGame.RenderCount = 59;
        // The shown polygon count is PolyCountR from before this hand-over. Afterwards it takes
        // the new PolyCount of 5.
        ThisGame.PolyCountR = 1234;
        ThisGame.SetCol(1, 2, 3);
        ThisGame.Rect(1, 1, 1);
        ASys.PolyCount = 5;
        ThisGame.BufferGame();
        const std::string line = "Update 60fps - Render 60fps - Polys 1234";
        ASSERT_EQ(DrawToRT, 1 + static_cast<int>(line.size()));
        // The copy puts the handed-over records back into Draw, where QueuedRecord reads them.
        ASys.DrawTo = DrawToRT;   // read the handed-over records back
        std::copy(DrawR, DrawR + DrawToRT * kDrawRecordDoubles, ASys.Draw);
        EXPECT_EQ(QueuedText(1), line);
        const double* first = QueuedRecord(1);
        EXPECT_EQ(first[0], KindImage);
        EXPECT_EQ(first[28], 0);
        EXPECT_NEAR(first[1], 8 + 14 * 0.5 - 400, 1e-3);   // lead-in of half a space
        // Record coordinates are centred, so 400 and 300 are taken off the canvas position.
        EXPECT_NEAR(first[2], c.y - 300, 1e-3);
        EXPECT_NEAR(first[3], 200, 1e-3);   // size 0.5
        EXPECT_EQ(first[11], 255);          // the overlay resets the state
        EXPECT_EQ(ThisGame.UpdateCount, 60);
        EXPECT_EQ(ThisGame.RenderCount, 60);
        EXPECT_EQ(ThisGame.PolyCountR, 5);
        EXPECT_EQ(ASys.DrawTo, DrawToRT);
        ASys.DrawTo = 0;
    }
    // With the counts left at 60 and the update count set to 58, the next overlay shows the two
    // rates apart.
    ThisGame.UpdateCount = 58;
    ThisGame.BufferGame();
    ASys.DrawTo = DrawToRT;
    std::copy(DrawR, DrawR + DrawToRT * kDrawRecordDoubles, ASys.Draw);
    EXPECT_EQ(QueuedText(0), "Update 58fps - Render 60fps - Polys 5");
}

TEST_F(Frame, RenderingWithoutAWindowDrawsNothingAndKeepsTheRatio) {
    ASys.Ratio = 1.5f;
    ASys.PolyCount = 77;
    ThisGame.Rect(1, 1, 1);
    ThisGame.DebugMode = 0;
    ThisGame.BufferGame();
    float w, h;
    ThisGame.RenderGame(w, h);
    // Without a window, rendering leaves the ratio and the polygon count as they were set.
    EXPECT_EQ(ASys.Ratio, 1.5f);
    EXPECT_EQ(ASys.PolyCount, 77);
}

}  // namespace
