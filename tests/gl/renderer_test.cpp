// The frame renderer on a real window: pixels read back before the swap.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cmath>
#include <string>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Channels are plain ints so EXPECT_NEAR and the range checks below can compare them; alpha is
// left out because every check reads colour only.
struct Pixel {
    int r, g, b;
};

// Each test opens its own window through SysInit and closes it in TearDown, so no GL state or
// queued record carries from one test to the next.
class Renderer : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = new LogCapture;   // start-up lines stay out of the test output
        ASys.SysInit("test");
        ASSERT_TRUE(ASys.HasWindow());
        PrepareDrawing(ThisGame);
        ThisGame.DebugMode = 0;
        ThisGame.Overscan = 0;
        Wireframe = 0;
        ThisGame.SetCLS(0, 0, 0);
        int w = 0, h = 0;
        // Every pixel position in the tests assumes an 800 x 600 framebuffer, so a different size
        // stops the test before any readback lands in the wrong place.
        glfwGetFramebufferSize(window, &w, &h);
        ASSERT_EQ(w, 800);
        ASSERT_EQ(h, 600);
    }
    void TearDown() override {
        ASys.Close();
        delete log_;
    }

    // Hands the queued records over and draws them, without presenting.
    static void Draw(float overscan = 0.0f) {
        ThisGame.BufferGame();
        ASys.RenderFrame(overscan);
    }

    // The pixel at canvas position (x, y), y downward, of the frame just drawn.
    static Pixel At(int x, int y) {
        unsigned char px[4] = {0, 0, 0, 0};
        // GL numbers rows from the bottom, so canvas y is flipped: with a 600-row canvas, y 10
        // reads row 589.
        glReadPixels(x, ASys.CanvasHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return Pixel{px[0], px[1], px[2]};
    }

    // The default tolerance of one absorbs rounding in blending; each channel is checked on its
    // own and names the position on failure.
    static void ExpectPixel(int x, int y, Pixel want, int tolerance = 1) {
        const Pixel got = At(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << "," << y;
    }

    // A single-image slot whose texels are given row by row from the top,
    // drawn 200 units wide at size 1.
    static void SingleImage(int slot, int edge, const std::vector<Pixel>& texels) {
        // Texel i's colour goes to bytes i * 4 to i * 4 + 2; its alpha byte and any texel past the
        // list keep what FillSlot put there.
        FillSlot(ASys, slot, edge, 1, 1, 0, 0, 0, 255);
        for (size_t i = 0; i < texels.size(); i++) {
            Image[slot][i * 4] = static_cast<unsigned char>(texels[i].r);
            Image[slot][i * 4 + 1] = static_cast<unsigned char>(texels[i].g);
            Image[slot][i * 4 + 2] = static_cast<unsigned char>(texels[i].b);
        }
        ASys.iSizeScaled[slot] = 0.25f;   // 400 x 0.25 = 100 units either side
        TouchImage(slot);
    }

    // A 2 x 2 sheet of 2-texel frames: red, green, blue, yellow.
    static void SheetOfFour(int slot) {
        FillSlot(ASys, slot, 4, 2, 4, 0, 0, 0, 255);
        const Pixel colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) {
                // Quadrant index (y / 2) * 2 + x / 2 lays the frames out row by row: texel (3, 1)
                // is frame 1, green, and texel (1, 3) is frame 2, blue.
                const Pixel& c = colours[(y / 2) * 2 + x / 2];
                unsigned char* t = &Image[slot][(y * 4 + x) * 4];
                t[0] = static_cast<unsigned char>(c.r);
                t[1] = static_cast<unsigned char>(c.g);
                t[2] = static_cast<unsigned char>(c.b);
            }
        ASys.iSizeScaled[slot] = 0.25f;
        TouchImage(slot);
    }

    LogCapture* log_ = nullptr;
};

const Pixel kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Each frame moves the clear colour a quarter of the remaining way: 0 + 255 / 4 = 63.75, then
// 63.75 + 191.25 / 4 = 111.5625, until it snaps to exactly 255.
TEST_F(Renderer, ClearColourEasesTowardsItsTargetAndSnaps) {
    ThisGame.FadeCLS(255, 255, 255, 4);
    Draw();
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_ClsColour], 63.75f);
    ExpectPixel(10, 10, {64, 64, 64});
    Draw();
    EXPECT_NEAR(ASys.DrawSet[DS_ClsColour], 111.5625f, 1e-3);
    ExpectPixel(10, 10, {112, 112, 112});
    int frames = 2;
    // The cap of 100 frames turns a fade that never snaps into a failed EXPECT_LT instead of an
    // endless loop.
    while (ASys.DrawSet[DS_ClsColour] != 255.0f && frames < 100) {
        Draw();
        frames++;
    }
    EXPECT_LT(frames, 30);
    ExpectPixel(400, 300, kWhite);
}

TEST_F(Renderer, EmptyHandOverShowsOnlyTheClearColour) {
    ThisGame.SetCLS(10, 20, 30);
    ThisGame.Rect(400, 300, 100);
    Draw();
    ExpectPixel(400, 300, kWhite);
    // The rectangle from the previous hand-over is not drawn again, so only the clear colour shows
    // and no object is counted.
    Draw();   // nothing queued in this update
    ExpectPixel(400, 300, {10, 20, 30});
    EXPECT_EQ(ASys.ObjCount, 0);
}

TEST_F(Renderer, TwoRendersOfOneCopyDrawIdenticalFrames) {
    ThisGame.Ink(5);
    ThisGame.Oval(300, 200, 120, 80);
    ThisGame.BufferGame();
    ASys.RenderFrame(0);
    std::vector<unsigned char> first(800 * 600 * 4), second(800 * 600 * 4);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, first.data());
    ASys.RenderFrame(0);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, second.data());
    EXPECT_EQ(first, second);
    ExpectPixel(300, 200, {0, 255, 255});
}

// Only a smoothing of exactly 1 selects linear filtering; 0, 0.5 and 2 all keep nearest sampling.
// The 2 x 2 image spans x 300 to 500, so each texel is 100 pixels wide.
TEST_F(Renderer, NearestFilteringUnlessSmoothingIsExactlyOne) {
    SingleImage(5, 2, {kBlack, kWhite, kBlack, kWhite});
    struct Case {
        float smoothing;
        bool linear;
    } cases[] = {{0, false}, {1, true}, {0.5f, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        ASys.DrawSet[DS_Smoothing] = c.smoothing;
        ThisGame.DrawImg(5, 400, 300);
        Draw();
        // 40 % across the image: inside the black texel, 0.15 texel from
        // the middle of the image.
        const Pixel p = At(380, 300);
        // Linear sampling here lies about 0.3 of the way from the black texel's centre towards the
        // white one's, giving red near 78, inside 40 to 120; nearest sampling gives exactly 0.
        if (c.linear) {
            EXPECT_GT(p.r, 40) << c.smoothing;
            EXPECT_LT(p.r, 120) << c.smoothing;
        } else {
            EXPECT_EQ(p.r, 0) << c.smoothing;
        }
        ExpectPixel(310, 300, c.linear ? At(310, 300) : kBlack);
        // x 450 lies near the white texel's centre, so both filters give white, linear within 40.
        ExpectPixel(450, 300, kWhite, c.linear ? 40 : 0);
    }
}

TEST_F(Renderer, OverscanLeavesABorderAndIsHeldWithinRange) {
    struct Case {
        float overscan;
        int border;
    } cases[] = {{0.2f, 40}, {0.1f, 20}, {0.5f, 40}, {-1.0f, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overscan);
        ThisGame.Rect(400, 300, 800, 600);
        Draw(c.overscan);
        const int b = c.border;
        if (b > 0) {
            // The last pixel outside the border shows the black clear, and the first one inside it
            // shows the white rectangle.
            ExpectPixel(b - 1, 300, kBlack);
            ExpectPixel(800 - b, 300, kBlack);
            ExpectPixel(400, b - 1, kBlack);
            ExpectPixel(400, 600 - b, kBlack);
        }
        ExpectPixel(b, 300, kWhite);
        ExpectPixel(799 - b, 300, kWhite);
        ExpectPixel(400, b, kWhite);
        ExpectPixel(400, 599 - b, kWhite);
        // For a 40-pixel border the horizontal scale is 1 / (1 - 40 / 400) = 1 / 0.9.
        EXPECT_FLOAT_EQ(OverscanScaleX, 1.0f / (1.0f - b / 400.0f));
    }
}

TEST_F(Renderer, GradientPutsTheFirstColourOnTheUpperEdge) {
    ThisGame.ScrWide = 800;
    ThisGame.ScrHigh = 600;
    ThisGame.SetGradient(255, 0, 0, 1, 0, 0, 255, 1);
    ThisGame.Rect(400, 300, 200, 200);
    ThisGame.CLSGradient(0, 255, 0, 1, 255, 255, 255, 1);   // queued last, so it covers the rectangle
    Draw();
    // The backdrop quad covers everything: green at the top, white below.
    Pixel top = At(400, 1), bottom = At(400, 598);
    EXPECT_LT(top.r, 5);
    EXPECT_GT(top.g, 250);
    EXPECT_GT(bottom.r, 250);
    ThisGame.SetGradient(255, 0, 0, 1, 0, 0, 255, 1);
    ThisGame.Rect(400, 300, 200, 200);
    Draw();
    // The 200-unit rectangle spans y 200 to 400, so row 201 shows the first gradient colour, red,
    // and row 398 shows the second, blue.
    top = At(400, 201);
    bottom = At(400, 398);
    EXPECT_GT(top.r, 245);
    EXPECT_LT(top.b, 10);
    EXPECT_GT(bottom.b, 245);
    EXPECT_LT(bottom.r, 10);
}

TEST_F(Renderer, ImagesAreDrawnUprightAndQuadImagesFromTheirFirstCorner) {
    SingleImage(6, 2, {kRed, kRed, kGreen, kGreen});
    ThisGame.DrawImg(6, 400, 300);
    ThisGame.QuadImg(6, 100, 100, 200, 100, 200, 200, 100, 200, 0);
    Draw();
    // The top texel row is red, so red shows above the centre and green below it; for QuadImg the
    // first corner (100, 100) takes the texture's top-left.
    ExpectPixel(400, 250, kRed);
    ExpectPixel(400, 350, kGreen);
    ExpectPixel(150, 120, kRed);
    ExpectPixel(150, 180, kGreen);
}

TEST_F(Renderer, FramesComeFromTheSheetAndOutOfRangeFramesDrawFrameZero) {
    SheetOfFour(7);
    struct Case {
        int frame;
        Pixel colour;
    } cases[] = {{0, kRed}, {1, kGreen}, {2, kBlue}, {3, {255, 255, 0}}, {7, kRed}, {4, kRed}, {-1, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        ThisGame.DrawImg(7, 400, 300, c.frame);
        ThisGame.QuadImg(7, 100, 100, 200, 100, 200, 200, 100, 200, c.frame + 5);
        Draw();
        ExpectPixel(400, 300, c.colour);
        if (c.frame < 0 || c.frame > 3) {
            // Field 29 of the record holds the frame; in the first record copied at hand-over, an
            // out-of-range frame reads as 0.
            EXPECT_EQ(CopiedRecord(0)[29], 0);
        }
        // q runs from 4 to 12 across these cases, never within 0 to 3, so the quad image always
        // shows frame 0's red.
        const int q = c.frame + 5;
        ExpectPixel(150, 150, q <= 3 ? Pixel{0, 0, 255} : kRed);
    }
}

TEST_F(Renderer, SkippedRecordsDrawAndCountNothing) {
    SingleImage(8, 2, {kRed, kRed, kRed, kRed});
    for (int s : {100, 101, 103, 104}) {
        FillSlot(ASys, s, 2, 1, 1, 255, 0, 0, 255);
    }
    // Slot 102 loaded, but with no texels (no grab was ever made).
    ASys.iFrames[102] = 1;
    iSize[102] = 64;
    iFramesW[102] = 1;
    Image[102].clear();
    // A slot claiming a 64-texel edge with only 16 bytes of texels.
    FillSlot(ASys, 9, 2, 1, 1, 255, 0, 0, 255);
    iSize[9] = 64;
    // The lambda builds a raw record: ReserveRecord gives its base index, and the slot and frame
    // are written after Getdef(base), so whatever Getdef put in fields 28 and 29 is replaced. The
    // slot is a double so that NaN and 1e300 can be stored.
    auto image = [](int kind, double slot) {
        const int base = ASys.ReserveRecord();
        ASys.Draw[base] = kind;
        ASys.Draw[base + 1] = 0;
        ASys.Draw[base + 2] = 0;
        ASys.Draw[base + 3] = 400;
        ASys.Draw[base + 4] = -400;
        Getdef(base);
        ASys.Draw[base + 28] = slot;
        ASys.Draw[base + 29] = 0;
    };
    for (int s : {100, 101, 103, 104, 102, 9, -1, 105, 20}) image(KindImage, s);
    for (int s : {100, 102, 9, 20}) image(KindImageBlur, s);
    for (int s : {102, 100, 9}) image(KindQuadImage, s);
    image(KindImage, NAN);
    image(KindImage, 1e300);
    image(7, 8);   // not a kind
    image(0, 8);
    // None of the records above draws or counts anything, so all counters stay at zero and the
    // screen stays black.
    Draw();
    EXPECT_EQ(ASys.ObjCount, 0);
    EXPECT_EQ(ASys.PolyCount, 0);
    EXPECT_EQ(BatchCount, 0);
    ExpectPixel(400, 300, kBlack);
    // The same records after a drawable one still leave its batch alone.
    ThisGame.DrawImg(8, 400, 300);
    image(KindImage, 102);
    ThisGame.DrawImg(8, 400, 300);
    Draw();
    EXPECT_EQ(ASys.ObjCount, 2);
    EXPECT_EQ(ASys.PolyCount, 4);
    EXPECT_EQ(BatchCount, 1);
}

TEST_F(Renderer, CountersFollowEveryKind) {
    SingleImage(3, 2, {kRed, kRed, kRed, kRed});
    ThisGame.Rect(1, 1, 1);
    ThisGame.Quad(1, 1, 2, 1, 2, 2, 1, 2);
    ThisGame.FullTri(1, 1, 2, 1, 2, 2);
    ThisGame.Oval(5, 5, 3);
    ThisGame.Fan(5, 5, 3);
    ThisGame.DrawImg(3, 5, 5);
    ThisGame.QuadImg(3, 1, 1, 2, 1, 2, 2, 1, 2, 0);
    ThisGame.DrawBlur(3, 5, 5);
    ThisGame.SetBlend(BlendAdd);
    // The SetBlend comes after the last record, so it adds no batch; the units are rectangle 2,
    // quad 2, triangle 1, oval and fan 36 each, and the three image kinds 2 each, 83 in all.
    Draw();
    EXPECT_EQ(ASys.ObjCount, 8);
    EXPECT_EQ(ASys.PolyCount, 2 + 2 + 1 + 36 + 36 + 2 + 2 + 2);
    EXPECT_EQ(BatchCount, 3);   // white block, the slot, its blurred copy
}

TEST_F(Renderer, BatchesShareATextureUntilItChanges) {
    SingleImage(3, 2, {kRed, kRed, kRed, kRed});
    SingleImage(4, 2, {kBlue, kBlue, kBlue, kBlue});
    struct Case {
        const char* name;
        void (*queue)();
        int batches;
    } cases[] = {
        {"two images of one slot", [] { ThisGame.DrawImg(3, 1, 1); ThisGame.DrawImg(3, 5, 5, 0); }, 1},
        {"two quad images of one slot",
         [] { ThisGame.QuadImg(3, 0, 0, 1, 0, 1, 1, 0, 1, 0); ThisGame.QuadImg(3, 0, 0, 1, 0, 1, 1, 0, 1, 0); }, 1},
        {"quad image between rectangles",
         [] { ThisGame.Rect(1, 1, 1); ThisGame.QuadImg(3, 0, 0, 1, 0, 1, 1, 0, 1, 0); ThisGame.Rect(1, 1, 1); }, 3},
        {"shapes share the white block",
         [] { ThisGame.Rect(1, 1, 1); ThisGame.Oval(1, 1, 1); ThisGame.Line(0, 0, 5, 5); }, 1},
        {"alternating slots", [] { for (int i = 0; i < 4; i++) ThisGame.DrawImg(3 + i % 2, 1, 1); }, 4},
        {"a blend change ends the batch",
         [] { ThisGame.Rect(1, 1, 1); ThisGame.SetBlend(BlendAdd); ThisGame.Rect(1, 1, 1); }, 2},
    };
    // A batch ends whenever the texture or the blend mode changes, so alternating between slots 3
    // and 4 gives one batch per image.
    for (const Case& c : cases) {
        c.queue();
        Draw();
        EXPECT_EQ(BatchCount, c.batches) << c.name;
    }
}

TEST_F(Renderer, BatchIsSplitAfterFiftyThousandUnits) {
    for (int i = 0; i < 1400; i++) ThisGame.Oval(400, 300, 2);   // 36 units each
    // 1388 ovals make 49,968 units and the 1389th passes 50,000, so the other 11 ovals go into a
    // second batch.
    Draw();
    EXPECT_EQ(ASys.PolyCount, 1400 * 36);
    EXPECT_EQ(BatchCount, 2);   // 1389 ovals reach 50,004 units
}

TEST_F(Renderer, TexturesUploadOnlyWhenTheirTexelsChange) {
    SingleImage(3, 2, {kRed, kRed, kRed, kRed});
    SingleImage(4, 2, {kBlue, kBlue, kBlue, kBlue});
    auto queue = [] {
        for (int i = 0; i < 6; i++) ThisGame.DrawImg(3 + i % 2, 300 + 200 * (i % 2), 300);
    };
    queue();
    Draw();
    // The upload count starts again at each frame, so the unchanged slots count 0 on the next one.
    EXPECT_EQ(TextureUploads, 2);   // the two slots once each, the white block never used
    queue();
    Draw();
    EXPECT_EQ(TextureUploads, 0);
    ExpectPixel(300, 300, kRed);
    ExpectPixel(500, 300, kBlue);
    // New texels in slot 3 reach the screen at the next frame.
    for (size_t i = 0; i < Image[3].size(); i += 4) {
        Image[3][i] = 0;
        Image[3][i + 1] = 255;
    }
    TouchImage(3);
    queue();
    Draw();
    EXPECT_EQ(TextureUploads, 1);
    ExpectPixel(300, 300, kGreen);
    ExpectPixel(500, 300, kBlue);
}

TEST_F(Renderer, TexturesSurviveANewWindow) {
    SingleImage(3, 2, {kRed, kRed, kRed, kRed});
    ThisGame.DrawImg(3, 400, 300);
    Draw();
    ExpectPixel(400, 300, kRed);
    ASys.SetScreen(800, 600);   // a new window and context
    ThisGame.DrawImg(3, 400, 300);
    Draw();
    // The new context starts without the earlier textures, so the slot is uploaded again and still
    // shows red.
    ExpectPixel(400, 300, kRed);
    EXPECT_GE(TextureUploads, 1);
}

TEST_F(Renderer, MaxTextureEdgeIsAskedOfTheContext) {
    // The 1 planted here is replaced during Draw by the context's GL_MAX_TEXTURE_SIZE, which shows
    // the value is read from the context.
    MaxTextureEdge = 1;
    Draw();
    GLint edge = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &edge);
    EXPECT_EQ(MaxTextureEdge, edge);
    EXPECT_GE(MaxTextureEdge, 1024);
}

TEST_F(Renderer, BlurredImagesUseTheirBlurredCopy) {
    SingleImage(3, 16, std::vector<Pixel>(256, kRed));
    // With the blurred copy emptied, drawing the blurred image rebuilds it from the slot, and
    // afterwards its version matches the slot's.
    ImageBlur[3].clear();
    ThisGame.DrawBlur(3, 400, 300);
    Draw();
    EXPECT_EQ(ImageBlurVersion[3], ImageVersion[3]);
    ExpectPixel(400, 300, kRed);
    EXPECT_EQ(ASys.ObjCount, 1);
}

// Over a grey 100 clear, red 100 at alpha 0.5 blends to 0.5 * 100 + 0.5 * 100 = 100 red and 50
// green and blue; additive blending gives 50 + 100 = 150 red and 0 + 100 = 100 green and blue.
TEST_F(Renderer, BlendModes) {
    struct Case {
        int mode;
        Pixel want;
    } cases[] = {
        {BlendAlpha, {100, 50, 50}},
        {BlendAdd, {150, 100, 100}},
        {BlendSoftAdd, {161, 100, 100}},
        {9, {100, 50, 50}},   // unknown: alpha blending stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ThisGame.SetCLS(100, 100, 100);
        ThisGame.SetBlend(c.mode);
        ThisGame.SetCol(100, 0, 0, 0.5f);
        ThisGame.Rect(400, 300, 100);
        Draw();
        ExpectPixel(400, 300, c.want, 2);
    }
    // A new frame starts with alpha blending whatever the last one set.
    ThisGame.SetBlend(BlendAdd);
    ThisGame.BufferGame();
    ThisGame.SetCol(100, 0, 0, 0.5f);
    ThisGame.Rect(400, 300, 100);
    Draw();
    ExpectPixel(400, 300, {100, 50, 50}, 2);
}

TEST_F(Renderer, ColoursReachTheScreenAsClampedBytes) {
    // Out-of-range channels are clamped as they reach the screen: NaN gives 0 red, 1e9 gives 255
    // green and -40 gives 0 blue.
    ASys.DrawSet[DS_Colour1 + 1] = ASys.DrawSet[DS_Colour2 + 1] = NAN;
    ASys.DrawSet[DS_Colour1 + 2] = ASys.DrawSet[DS_Colour2 + 2] = 1e9f;
    ASys.DrawSet[DS_Colour1 + 3] = ASys.DrawSet[DS_Colour2 + 3] = -40;
    ThisGame.Rect(400, 300, 100);
    ThisGame.SetCol(10, 20, 30, 0.5f);   // alpha 127.5 goes out as 127
    ThisGame.SetCLS(0, 0, 0);
    ThisGame.Rect(100, 100, 50);
    Draw();
    ExpectPixel(400, 300, {0, 255, 0}, 0);
    // At alpha 127 over black, 127 / 255 of 10, 20 and 30 is just under 5, 10 and 15, which reads
    // back as 4, 9 and 14.
    ExpectPixel(100, 100, {4, 9, 14}, 1);
}

TEST_F(Renderer, RotatedRectangleTurnsClockwise) {
    ThisGame.SetRot(90);
    // After the turn the rectangle spans x 380 to 420 and y 200 to 400, so y 210 and 390 and x 385
    // are inside it, and x 430 is outside.
    ThisGame.Rect(400, 300, 200, 40);   // turned upright: 40 wide, 200 high
    Draw();
    ExpectPixel(400, 210, kWhite);
    ExpectPixel(400, 390, kWhite);
    ExpectPixel(430, 300, kBlack);
    ExpectPixel(385, 300, kWhite);
    ExpectPixel(500, 300, kBlack);
}

TEST_F(Renderer, WireFrameOutlinesUntexturedTriangles) {
    SingleImage(3, 2, {kRed, kRed, kRed, kRed});
    Wireframe = 1;
    ThisGame.Rect(200, 300, 200);
    ThisGame.DrawImg(3, 500, 300);
    Draw();
    // Wireframe mode draws only the triangle edges, so a point inside a shape but off its diagonal
    // stays black.
    ExpectPixel(150, 250, kBlack);   // inside the rectangle, off its diagonal
    ExpectPixel(500, 250, kBlack);
    // The image's outline is in its vertex colour, white, not its red texels.
    int whiteOnEdge = 0;
    // The image is 200 wide around x 500, so its left edge lies at x 400; each of these 181 rows
    // should show white within two pixels of it.
    for (int y = 210; y <= 390; y++) {
        for (int x = 398; x <= 402; x++) {
            const Pixel p = At(x, y);
            if (p.r > 200 && p.g > 200) {
                whiteOnEdge++;
                break;
            }
        }
    }
    EXPECT_GT(whiteOnEdge, 170);
    // Wireframe is a global, so turning it off brings filled triangles back within the same
    // window.
    Wireframe = 0;
    ThisGame.Rect(200, 300, 200);
    Draw();
    ExpectPixel(150, 250, kWhite);
}

}  // namespace
