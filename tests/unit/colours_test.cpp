// The draw state: colours, alpha, gradients, palette, hues, size, line
// thickness, depth, filter and the clear colour.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawTestSupport.h"
#include "MyGame.h"

namespace {

// Each test starts from PrepareDrawing(ThisGame), and ExpectColour reads colour 1 or 2 straight
// from the shared ASys.DrawSet array.
class Colours : public ::testing::Test {
protected:
    void SetUp() override { PrepareDrawing(ThisGame); }
    // Colour n (1 or 2) as alpha, red, green, blue.
    static void ExpectColour(int n, float a, float r, float g, float b) {
        // Each colour is four consecutive floats (alpha, red, green, blue) starting at its DS_
        // offset. The 0.05 tolerance covers scaled values such as 0.25 * 255 = 63.75.
        const float* s = ASys.DrawSet + (n == 1 ? DS_Colour1 : DS_Colour2);
        EXPECT_NEAR(s[0], a, 0.05) << "alpha of colour " << n;
        EXPECT_NEAR(s[1], r, 0.05) << "red of colour " << n;
        EXPECT_NEAR(s[2], g, 0.05) << "green of colour " << n;
        EXPECT_NEAR(s[3], b, 0.05) << "blue of colour " << n;
    }
};

// The first 50 entries are first filled with 3, so any entry ResetDraw does not write still reads
// 3 afterwards. Size 1 is held as 400 and -400, with the Y entry negated.
TEST_F(Colours, ResetDrawGivesWhiteSizeOneThinLinesAndMiddleDepth) {
    for (int i = 0; i < 50; i++) ASys.DrawSet[i] = 3;
    ThisGame.ResetDraw();
    ExpectColour(1, 255, 255, 255, 255);
    ExpectColour(2, 255, 255, 255, 255);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeX], 400);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeY], -400);
    EXPECT_EQ(ASys.DrawSet[DS_DrawRot], 0);
    EXPECT_EQ(ASys.DrawSet[DS_LineHalfThick], 0.5f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth], 0.5f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth + 1], 0.5f);
    // The clear colour and the filter are not the draw state's to reset.
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour], 3);
    EXPECT_EQ(ASys.DrawSet[DS_ClsFade], 3);
    EXPECT_EQ(ASys.DrawSet[DS_Smoothing], 3);
}

// Alpha is given as a fraction and stored times 255 (0.25 gives 63.75), and SetCol without an
// alpha keeps the current one. Channels are clamped to 0..255 (300 gives 255, -5 gives 0). A
// fourth argument replaces the alpha (0.5 gives 127.5), and Alpha(7) gives 255, so alpha is capped
// too.
TEST_F(Colours, SetColClampsAndKeepsAlphas) {
    ThisGame.SetAlpha(0.25f);
    ThisGame.SetCol(300, -5, 128);
    ExpectColour(1, 63.75f, 255, 0, 128);
    ExpectColour(2, 63.75f, 255, 0, 128);
    ThisGame.SetCol(10, 20, 30, 0.5f);
    ExpectColour(1, 127.5f, 10, 20, 30);
    ExpectColour(2, 127.5f, 10, 20, 30);
    ThisGame.Alpha(7);
    ExpectColour(1, 255, 10, 20, 30);
}

// Every comparison with NaN is false, so the red entry is expected to stay NaN rather than be
// clamped into 0..255.
TEST_F(Colours, NotANumberPassesTheClampUnchanged) {
    ThisGame.SetCol(NAN, 10, 10);
    EXPECT_TRUE(std::isnan(ASys.DrawSet[DS_Colour1 + 1]));
}

// The first colour and its alpha go to Colour2. The second colour goes to Colour1, clamped: 400
// gives 255, -6 gives 0, and alpha 2 gives 255.
TEST_F(Colours, GradientPutsTheFirstColourInColour2) {
    ThisGame.SetGradient(1, 2, 3, 0.5f, 400, 5, -6, 2);
    ExpectColour(2, 127.5f, 1, 2, 3);
    ExpectColour(1, 255, 255, 5, 0);
}

struct InkCase {
    int n;
    float r, g, b;
};

// Ink picks the palette entry from n % 10 as C++ computes it: 12 gives 2 (orange), and 10 and -10
// give 0 (black). -3 leaves a remainder of -3 and is expected to give white. Setting alpha to 0
// first shows that Ink always restores alpha to 255.
TEST_F(Colours, InkPicksThePaletteBySignedRemainder) {
    const InkCase cases[] = {
        {0, 0, 0, 0},       {1, 255, 0, 0},     {2, 255, 128, 0},  {3, 255, 255, 0},
        {4, 0, 255, 0},     {5, 0, 255, 255},   {6, 0, 0, 255},    {7, 180, 0, 255},
        {8, 255, 0, 180},   {9, 255, 255, 255}, {12, 255, 128, 0}, {10, 0, 0, 0},
        {-3, 255, 255, 255}, {-10, 0, 0, 0},
    };
    for (const InkCase& c : cases) {
        ThisGame.SetAlpha(0);
        ThisGame.Ink(c.n);
        SCOPED_TRACE(c.n);
        ExpectColour(1, 255, c.r, c.g, c.b);
        ExpectColour(2, 255, c.r, c.g, c.b);
    }
}

struct HueCase {
    double h, s, v;
    float r, g, b;
};

// Hue is in degrees: 420 reads as 60 (yellow), and -30 is expected to give pure red. Worked case:
// hue 30, s 0.5, v 1 has max 255 and min 127.5, so green is 127.5 + 127.5 * 0.5 = 191.25.
// Saturation -1 behaves as 0, giving grey 127.5 at v 0.5, and s 2 at hue 90 gives pure green.
TEST_F(Colours, HueColoursFollowTheSixSectors) {
    const HueCase cases[] = {
        {0, 1, 1, 255, 0, 0},       {120, 1, 1, 0, 255, 0},     {240, 1, 1, 0, 0, 255},
        {420, 1, 1, 255, 255, 0},   {-30, 1, 1, 255, 0, 0}, {60, 1, 1, 255, 255, 0},
        {180, 1, 1, 0, 255, 255},   {300, 1, 1, 255, 0, 255},   {30, 0.5, 1, 255, 191.25f, 127.5f},
        {200, 0, 0.5, 127.5f, 127.5f, 127.5f}, {200, -1, 0.5, 127.5f, 127.5f, 127.5f},
        {90, 2, 1, 0, 255, 0},
    };
    for (const HueCase& c : cases) {
        ThisGame.SetAlpha(0);
        ThisGame.HSV2RGB(c.h, c.s, c.v);
        SCOPED_TRACE(c.h);
        ExpectColour(1, 255, c.r, c.g, c.b);
    }
}

// InkRot takes a hue, with saturation and value defaulting to 1: 240 is blue, saturation 0 is
// white, and value 0.5 is half-bright red.
TEST_F(Colours, InkRotFormsUseFullSaturationAndValueByDefault) {
    ThisGame.InkRot(240);
    ExpectColour(1, 255, 0, 0, 255);
    ThisGame.InkRot(0, 0);
    ExpectColour(1, 255, 255, 255, 255);
    ThisGame.InkRot(0, 1, 0.5f);
    ExpectColour(1, 255, 127.5f, 0, 0);
}

// The size entry holds size divided by ViewScale, with Y negated: at the starting scale size 2
// gives 800. At ViewScale 2/512, 1 gives 256 and 3 gives 768.
TEST_F(Colours, SizeIsHeldDividedByTheCanvasScale) {
    ThisGame.SetSize(2);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeX], 800);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeY], -800);
    ViewScale = 2.0f / 512.0f;
    ThisGame.SetSize(1, 3);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeX], 256);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_SizeY], -768);
}

// The entry holds half the thickness (4 gives 2), with a floor of 0.025, so 0.01 stores 0.025.
// Width, Thick, SetLineWidth and SetLineThick all store the same way.
TEST_F(Colours, LineThicknessHasAFloorAndFourAliases) {
    ThisGame.SetLineThickness(0.01f);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_LineHalfThick], 0.025f);
    ThisGame.Width(4);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_LineHalfThick], 2);
    ThisGame.Thick(6);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_LineHalfThick], 3);
    ThisGame.SetLineWidth(8);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_LineHalfThick], 4);
    ThisGame.SetLineThick(10);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_LineHalfThick], 5);
}

// Depth(d) writes both depth entries, while SetDepth(a, b) writes them separately. Smooth and
// SetSmooth both write the filter entry.
TEST_F(Colours, RotationDepthAndFilter) {
    ThisGame.SetRot(33);
    EXPECT_EQ(ASys.DrawSet[DS_DrawRot], 33);
    ThisGame.Depth(0.2f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth], 0.2f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth + 1], 0.2f);
    ThisGame.SetDepth(0.3f, 0.4f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth], 0.3f);
    EXPECT_EQ(ASys.DrawSet[DS_Depth + 1], 0.4f);
    ThisGame.Smooth(1);
    EXPECT_EQ(ASys.DrawSet[DS_Smoothing], 1.0f);
    ThisGame.SetSmooth(0);
    EXPECT_EQ(ASys.DrawSet[DS_Smoothing], 0.0f);
}

// GetCol(i) reads DrawSet[i]: 0 is colour 1's alpha, 1 its red, and 7 is colour 2's blue, since
// colour 2's block follows colour 1's. Indices 31 and -1 must give 0 rather than read past the
// range.
TEST_F(Colours, GetColReadsOnlyTheFirst31Elements) {
    ThisGame.SetCol(1, 2, 3, 1);
    ThisGame.SetDepth(0.7f);
    EXPECT_EQ(ThisGame.GetCol(0), 255);
    EXPECT_EQ(ThisGame.GetCol(1), 1);
    EXPECT_EQ(ThisGame.GetCol(7), 3);
    EXPECT_EQ(ThisGame.GetCol(30), 0);
    EXPECT_EQ(ThisGame.GetCol(31), 0);
    EXPECT_EQ(ThisGame.GetCol(-1), 0);
}

// SetCLS writes the current and target clear colour together, clamped, with a fade of 1. FadeCLS
// sets only the target and the fade, so the current red stays at 255. A fade below 1, or NaN,
// becomes 1. CLS also sets the current colour.
TEST_F(Colours, ClearColourSetAtOnceOrFaded) {
    ThisGame.SetCLS(300, 20, -4);
    for (int k = 0; k < 3; k++) EXPECT_EQ(ASys.DrawSet[DS_ClsColour + k], ASys.DrawSet[DS_ClsTarget + k]);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour], 255);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour + 2], 0);
    EXPECT_EQ(ASys.DrawSet[DS_ClsFade], 1);
    ThisGame.FadeCLS(10, 20, 30, 6);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour], 255);
    EXPECT_EQ(ASys.DrawSet[DS_ClsTarget + 2], 30);
    EXPECT_EQ(ASys.DrawSet[DS_ClsFade], 6);
    ThisGame.FadeCLS(0, 0, 0, 0.5f);
    EXPECT_EQ(ASys.DrawSet[DS_ClsFade], 1);
    ThisGame.FadeCLS(0, 0, 0, NAN);
    EXPECT_EQ(ASys.DrawSet[DS_ClsFade], 1);
    ThisGame.CLS(1, 2, 3);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour + 1], 2);
}

// The expected values equal high + high * sin of the angle plus 0, 120 and 240 degrees: at 0 with
// high 50 they are 50, 50 + 43.30 and 50 - 43.30, and the target follows the current colour. At
// 270 with 200 they would be 0, 300 and 300, so the last two clamp to 255.
TEST_F(Colours, CyclingBackgroundSwingsAroundTheHighValue) {
    ThisGame.SetCLSRot(0, 0, 50);
    EXPECT_NEAR(ASys.DrawSet[DS_ClsColour], 50, 0.01);
    EXPECT_NEAR(ASys.DrawSet[DS_ClsColour + 1], 93.30, 0.01);
    EXPECT_NEAR(ASys.DrawSet[DS_ClsColour + 2], 6.70, 0.01);
    EXPECT_EQ(ASys.DrawSet[DS_ClsTarget + 1], ASys.DrawSet[DS_ClsColour + 1]);
    ThisGame.SetCLSRot(270, 0, 200);   // would swing below 0 and above 255
    EXPECT_NEAR(ASys.DrawSet[DS_ClsColour], 0, 0.01);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour + 1], 255);
    EXPECT_EQ(ASys.DrawSet[DS_ClsColour + 2], 255);
}

// CLSGradient queues one quad whose corners are the 800x600 canvas pushed out by the margin m: m
// is 8 with no overscan and 128 with overscan 0.1. The corners are stored relative to the canvas
// centre, hence the 400 and 300 offsets.
TEST_F(Colours, CLSGradientQueuesAQuadOverTheCanvasAndItsMargin) {
    ThisGame.ScrWide = 800;
    ThisGame.ScrHigh = 600;
    struct Case {
        float overscan, m;
    } cases[] = {{0, 8}, {0.1f, 128}};
    for (const Case& c : cases) {
        ASys.DrawTo = 0;
        ThisGame.Overscan = c.overscan;
        ThisGame.CLSGradient(10, 20, 30, 1, 40, 50, 60, 0.5f);
        ASSERT_EQ(ASys.DrawTo, 1);
        // Record layout as read here: [0] kind, [1..8] four x,y corners, [10..13] Colour1 alpha
        // and RGB, and [14..17] Colour2, so [10] is the second colour's alpha 0.5 * 255.
        const double* rec = QueuedRecord(0);
        EXPECT_EQ(rec[0], KindQuad);
        const double want[8] = {800 + c.m, 600 + c.m, 800 + c.m, -c.m, -c.m, -c.m, -c.m, 600 + c.m};
        for (int i = 0; i < 8; i++) EXPECT_NEAR(rec[1 + i], want[i] - (i % 2 ? 300 : 400), 1e-4) << i;
        EXPECT_EQ(rec[15], 10);   // Colour2: the first colour
        EXPECT_EQ(rec[11], 40);   // Colour1: the second colour
        EXPECT_EQ(rec[10], 127.5);
    }
}

}  // namespace
