// The frame hand-over and the virtual canvas derived after each render.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// What the statistics overlay last asked Text to draw.
struct OverlayCall {
    int calls = 0;
    float x = 0, y = 0, align = -1;
    std::string text;
    float sizeX = 0;
} Overlay;

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareDrawing(ThisGame);
        Overlay = OverlayCall{};
    }
};

struct CanvasCase {
    const char* name;
    int fbW, fbH;
    float virtualWidth;   // width chosen by the previous render
    float w, h;
    int rw2, rh2, bump, scrWide, scrHigh;
    float nextWidth;
};

TEST_F(Frame, CanvasFollowsTheFramebufferShape) {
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
        EXPECT_FLOAT_EQ(ASys.VirtualScale, 800.0f / c.nextWidth);
        EXPECT_FLOAT_EQ(ViewScale, 2.0f / c.nextWidth);
    }
}

TEST_F(Frame, CanvasStaysFiniteBeforeAnyFrameHasADrawnRatio) {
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
    ThisGame.RenderCount = -1;
    float w, h;
    clock.Set(500);
    for (int i = 0; i < 3; i++) ThisGame.RenderGame(w, h);
    EXPECT_EQ(ThisGame.RenderCount, -1);
    clock.Set(1000);
    ThisGame.RenderGame(w, h);
    EXPECT_EQ(ThisGame.RenderCount, 4);
    EXPECT_EQ(ThisGame.RenderSec, 1000);
    clock.Set(1400);
    ThisGame.RenderGame(w, h);
    clock.Set(-500);
    ThisGame.RenderGame(w, h);
    EXPECT_EQ(ThisGame.RenderCount, 2);
    EXPECT_EQ(ThisGame.RenderSec, -500);
}

TEST_F(Frame, BufferGameHandsOverAndTakesTheLastTriangleCount) {
    ThisGame.DebugMode = 0;
    ASys.PolyCount = 321;
    ThisGame.Rect(1, 1, 1);
    ThisGame.BufferGame();
    EXPECT_EQ(DrawToRT, 1);
    EXPECT_EQ(ThisGame.PolyCountR, 321);
    EXPECT_EQ(ASys.DrawTo, 0);
    EXPECT_EQ(Overlay.calls, 0);
}

TEST_F(Frame, StatisticsOverlayIsQueuedAtHalfSizeInTheBottomLeft) {
    struct Case {
        int bump;
        float y;
    } cases[] = {{0, 592}, {1, 560}, {2, 592}};
    for (const Case& c : cases) {
        PrepareDrawing(ThisGame);
        iBump = c.bump;
        ThisGame.DebugMode = 1;
        ThisGame.UpdateCount = 59;
        ThisGame.RenderCount = 59;
        ThisGame.PolyCountR = 1234;
        ThisGame.SetCol(1, 2, 3);
        ThisGame.BufferGame();
        EXPECT_EQ(Overlay.text, "Update 60fps - Render 60fps - Polys 1234");
        EXPECT_EQ(Overlay.x, 8);
        EXPECT_FLOAT_EQ(Overlay.y, c.y);
        EXPECT_EQ(Overlay.align, 0);
        EXPECT_FLOAT_EQ(Overlay.sizeX, 200);   // size 0.5
        EXPECT_EQ(ThisGame.UpdateCount, 60);
        EXPECT_EQ(ThisGame.RenderCount, 60);
        EXPECT_EQ(ASys.DrawSet[DS_Colour1 + 1], 255);   // the overlay resets the state
    }
    ThisGame.UpdateCount = 58;
    ThisGame.BufferGame();
    EXPECT_EQ(Overlay.text, "Update 58fps - Render 60fps - Polys 0");
}

TEST_F(Frame, RenderingWithoutAWindowDrawsNothingAndKeepsTheRatio) {
    ASys.Ratio = 1.5f;
    ASys.PolyCount = 77;
    ThisGame.Rect(1, 1, 1);
    ThisGame.DebugMode = 0;
    ThisGame.BufferGame();
    float w, h;
    ThisGame.RenderGame(w, h);
    EXPECT_EQ(ASys.Ratio, 1.5f);
    EXPECT_EQ(ASys.PolyCount, 77);
}

}  // namespace

// Stand-in for the bitmap-font text call until the text engine is linked in:
// records what the overlay asked for. The real one takes precedence.
__attribute__((weak)) void VorlCore::Text(float x, float y, const std::string& s, float align) {
    Overlay.calls += 1;
    Overlay.x = x;
    Overlay.y = y;
    Overlay.text = s;
    Overlay.align = align;
    Overlay.sizeX = ASys.DrawSet[DS_SizeX];
}
__attribute__((weak)) void VorlSys::Screenshot() {}
__attribute__((weak)) void VorlSys::GrabBuffer() {}
__attribute__((weak)) float VorlCore::Sin(float deg) { return static_cast<float>(std::sin(deg * 0.0174532925)); }
__attribute__((weak)) float VorlCore::Cos(float deg) { return static_cast<float>(std::cos(deg * 0.0174532925)); }
__attribute__((weak)) float VorlCore::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) / 0.017453);
}
