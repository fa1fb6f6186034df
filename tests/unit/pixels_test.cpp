// Pixel buffers drawn on the processor, the screen grab and the screenshot,
// with the framebuffer read replaced by a made-up frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "ImageFixtures.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Fixture for every buffer test: each test starts with all slots marked empty, a virtual width of
// 800, a texture edge limit of 4096 and a blank 16-texel buffer in slot 5.
class Pixels : public ::testing::Test {
protected:
    void SetUp() override {
        // Marking every slot as having no frames lets the tests read -1 as "never created",
        // whatever earlier tests left behind.
        for (int32_t& f : ASys.iFrames) f = -1;
        // The virtual width is the divisor of the scaled size, so a 16-texel slot scales to 16/800
        // = 0.02.
        ASys.VirtualWidth = 800.0f;
        // A limit of 4096 lets a 1920x1080 grab fit its 2048 slot; one test lowers it to force a
        // refusal.
        MaxTextureEdge = 4096;
        ASys.Buffer_Create(kBuf, 16);
    }
    // Tests that swap in FakeFrame must not leak it, since the no-window test relies on the real
    // reader failing.
    void TearDown() override { FrameReader = ReadShownFrame; }
    static constexpr int kBuf = 5;

    // Every texel of the buffer that differs from clear, as (x, y) pairs.
    std::set<std::pair<int, int>> Written() const {
        // Scans the whole iSize by iSize square, so texels written anywhere in the slot are
        // caught, not only those a test expects.
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < iSize[kBuf]; y++)
            for (int x = 0; x < iSize[kBuf]; x++)
                if (!(SlotTexel(kBuf, x, y) == Rgba{0, 0, 0, 0})) out.insert({x, y});
        return out;
    }
};

TEST_F(Pixels, CreateMakesABlankSquareSlot) {
    // A created buffer is one square frame whose width equals the slot edge, with a frame scale of
    // 1.
    EXPECT_EQ(ASys.iFrames[kBuf], 1);
    EXPECT_EQ(iSize[kBuf], 16);
    EXPECT_EQ(iFramesW[kBuf], 16);
    EXPECT_FLOAT_EQ(iFramesWz[kBuf], 1.0f);
    EXPECT_EQ(ASys.iFramesSquare[kBuf], 16);
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[kBuf], 16.0f / 800);
    // 16 x 16 texels at four bytes each is 1024 bytes.
    EXPECT_EQ(Image[kBuf].size(), 16u * 16 * 4);
    EXPECT_TRUE(Written().empty());
}

// The fill first makes texel (0, 0) non-clear, so a refused create that still reset the slot would
// show up.
TEST_F(Pixels, CreateRefusesSizesAndSlotsItMustNotTouch) {
    ASys.Buffer_Fill(kBuf, 1, 2, 3, 4);
    // Zero and negative edges are refused, and 5000 exceeds the 4096 limit set in SetUp.
    for (int size : {0, -1, -1000, 5000}) {
        ASys.Buffer_Create(kBuf, size);
        EXPECT_EQ(iSize[kBuf], 16) << size;
        EXPECT_EQ(SlotTexel(kBuf, 0, 0), (Rgba{1, 2, 3, 4})) << size;
    }
    // 100 holds the screenshot copy; 101..104 belong to the grab.
    for (int slot : {-1, 100, 101, 102, 103, 104, 105}) {
        ASys.Buffer_Create(slot, 64);
        // Only slots inside the table can be checked; -1 and any slot past kImageSlots are just
        // calls that must not crash.
        if (slot >= 0 && slot < kImageSlots) {
            EXPECT_EQ(ASys.iFrames[slot], -1) << slot;
            EXPECT_EQ(iSize[slot], 0) << slot;
        }
    }
}

// Each channel is clamped to 0..255 on its own: 300 becomes 255 and -4 becomes 0.
TEST_F(Pixels, FillClampsEachChannel) {
    ASys.Buffer_Fill(kBuf, 300, -4, 128, 255);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_EQ(SlotTexel(kBuf, x, y), (Rgba{255, 0, 128, 255}));
}

// One plot: position, colour, the colour the buffer is filled with first, the texel expected
// afterward, and the texel that should change; (-1, -1) names no texel, so the whole buffer must
// stay as filled.
struct PlotCase {
    float x, y, r, g, b, a;
    Rgba before, after;
    int tx, ty;
};

class Plot : public Pixels, public ::testing::WithParamInterface<PlotCase> {};

// Apart from the one expected texel, the whole buffer must still hold the fill colour.
TEST_P(Plot, BlendsOneTexelAndMakesItOpaque) {
    const PlotCase& c = GetParam();
    ASys.Buffer_Fill(kBuf, c.before.r, c.before.g, c.before.b, c.before.a);
    ASys.Buffer_Plot(kBuf, c.x, c.y, c.r, c.g, c.b, c.a);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(SlotTexel(kBuf, x, y), (x == c.tx && y == c.ty) ? c.after : c.before) << x << "," << y;
}

const Rgba kWhite{255, 255, 255, 255};
INSTANTIATE_TEST_SUITE_P(
    Table, Plot,
    ::testing::Values(PlotCase{3, 4, 255, 0, 0, 128, kWhite, {255, 127, 127, 255}, 3, 4},
                      PlotCase{3.9f, 4.2f, 255, 0, 0, 255, kWhite, {255, 0, 0, 255}, 3, 4},
                      PlotCase{0, 0, 0, 0, 0, 0, {10, 20, 30, 0}, {10, 20, 30, 255}, 0, 0},
                      PlotCase{15.99f, 15, 400, -50, 0, 1000, {10, 20, 30, 40}, {255, 0, 0, 255}, 15, 15},
                      PlotCase{1, 1, 0, 0, 0, -5, {10, 20, 30, 40}, {10, 20, 30, 255}, 1, 1},
                      PlotCase{-0.5f, 2, 255, 0, 0, 255, kWhite, kWhite, -1, -1},
                      PlotCase{16, 2, 255, 0, 0, 255, kWhite, kWhite, -1, -1},
                      PlotCase{2, NAN, 255, 0, 0, 255, kWhite, kWhite, -1, -1},
                      PlotCase{1e30f, 2, 255, 0, 0, 255, kWhite, kWhite, -1, -1}));

// PrintTo makes gtest name each case by its what text instead of dumping the vector.
struct LineCase {
    const char* what;
    float x1, y1, x2, y2;
    std::vector<std::pair<int, int>> texels;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }
};

// Both ends are included, so Row(5, 0, 9) is the ten texels x = 0..9 on row 5.
std::vector<std::pair<int, int>> Row(int y, int x0, int x1) {
    std::vector<std::pair<int, int>> v;
    for (int x = x0; x <= x1; x++) v.push_back({x, y});
    return v;
}
std::vector<std::pair<int, int>> Column(int x, int y0, int y1) {
    std::vector<std::pair<int, int>> v;
    for (int y = y0; y <= y1; y++) v.push_back({x, y});
    return v;
}

class Line : public Pixels, public ::testing::WithParamInterface<LineCase> {};

// Unlike a plot, a line stores the colour as given, alpha 40 included, with no blending.
TEST_P(Line, OverwritesExactlyTheseTexels) {
    const LineCase& c = GetParam();
    ASys.Buffer_Line(kBuf, c.x1, c.y1, c.x2, c.y2, 10, 20, 30, 40);
    const std::set<std::pair<int, int>> want(c.texels.begin(), c.texels.end());
    EXPECT_EQ(Written(), want);
    for (const auto& t : want) EXPECT_EQ(SlotTexel(kBuf, t.first, t.second), (Rgba{10, 20, 30, 40}));
}

// The end point is never written: 0..10 covers 0..9, a column 0..4 covers rows 0..3, and a point
// covers nothing; swapped ends give the same row; spans past the edges are clipped to 0..15.
INSTANTIATE_TEST_SUITE_P(
    Table, Line,
    ::testing::Values(LineCase{"row, end excluded", 0, 5, 10, 5, Row(5, 0, 9)},
                      LineCase{"swapped points", 10, 2, 0, 2, Row(2, 0, 9)},
                      LineCase{"column", 3, 0, 3, 4, Column(3, 0, 3)},
                      LineCase{"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                      LineCase{"clipped at both ends", -5, 1, 20, 1, Row(1, 0, 15)},
                      LineCase{"far outside", -1e9f, -1e9f, -1e9f + 1e3f, 1e9f, {}},
                      LineCase{"huge span", -1e9f, 3, 1e9f, 3, Row(3, 0, 15)},
                      LineCase{"a point writes nothing", 4, 4, 4, 4, {}},
                      LineCase{"not a number", NAN, 1, 5, 1, {}}));

// 300.7 clamps to 255, -2 to 0, 12.9 truncates to 12, and a NaN alpha becomes 0.
TEST_F(Pixels, LineChannelsAreClampedAndTruncated) {
    ASys.Buffer_Line(kBuf, 0, 0, 3, 0, 300.7f, -2, 12.9f, NAN);
    EXPECT_EQ(SlotTexel(kBuf, 1, 0), (Rgba{255, 0, 12, 0}));
}

// Loads an 8x4 sheet cut into 4-texel frames, so slot 8 holds two frames side by side, and paints
// the buffer opaque blue so skipped texels stay visible.
class Tile : public Pixels {
protected:
    void SetUp() override {
        Pixels::SetUp();
        // A sheet of two 4x4 frames; frame 1 has a clear pixel at (1, 1).
        const std::string path = dir.file("sheet.png");
        ASSERT_TRUE(WritePng(path, 8, 4, [](unsigned x, unsigned y) {
            // Sheet (5, 1) is texel (1, 1) of frame 1, which starts at sheet column 4.
            if (x == 5 && y == 1) return Rgba{0, 0, 0, 0};
            // Red and green carry each texel's sheet coordinates, so a copied texel shows where it
            // came from.
            return Rgba{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 99, 255};
        }));
        ASys.GetPNG(kSheet, path.c_str(), 4);
        ASSERT_EQ(ASys.iFrames[kSheet], 2);
        ASys.Buffer_Fill(kBuf, 0, 0, 255, 255);
    }
    static constexpr int kSheet = 8;
    TempDir dir;
};

// Frame 1 drawn at (2, 3): buffer texel (2+i, 3+j) takes sheet texel (4+i, j), except the clear
// one, which leaves blue behind.
TEST_F(Tile, CopiesTheFramesOpaqueTexels) {
    ASys.Buffer_Tile(kBuf, kSheet, 2, 3, 1);
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) {
            const Rgba want = (i == 1 && j == 1) ? Rgba{0, 0, 255, 255}
                                                 : Rgba{static_cast<unsigned char>(4 + i), static_cast<unsigned char>(j), 99, 255};
            EXPECT_EQ(SlotTexel(kBuf, 2 + i, 3 + j), want) << i << "," << j;
        }
    // Columns 1 and 6 border the 4-wide tile on both sides and must stay blue.
    EXPECT_EQ(SlotTexel(kBuf, 1, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(SlotTexel(kBuf, 6, 3), (Rgba{0, 0, 255, 255}));
}

TEST_F(Tile, PositionsAreTruncatedTowardZero) {
    // Each texel column lands at -0.5 + i truncated, so i = 0 and 1 both land on 0, 2 on 1, 3 on
    // 2, and column 3 is not reached.
    ASys.Buffer_Tile(kBuf, kSheet, -0.5f, 0, 0);
    // Columns 0 and 1 of the frame both land in column 0; the later wins.
    EXPECT_EQ(SlotTexel(kBuf, 0, 0), (Rgba{1, 0, 99, 255}));
    EXPECT_EQ(SlotTexel(kBuf, 1, 0), (Rgba{2, 0, 99, 255}));
    EXPECT_EQ(SlotTexel(kBuf, 2, 0), (Rgba{3, 0, 99, 255}));
    EXPECT_EQ(SlotTexel(kBuf, 3, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(Tile, ClipsAtTheEdgesAndRefusesBadFrames) {
    // At (14, 14) only the frame's top-left 2x2 fits; texel (15, 15) takes frame texel (1, 1).
    ASys.Buffer_Tile(kBuf, kSheet, 14, 14, 0);
    EXPECT_EQ(SlotTexel(kBuf, 15, 15), (Rgba{1, 1, 99, 255}));
    std::vector<unsigned char> before = Image[kBuf];
    // The sheet has frames 0 and 1 only, so -1, 2 and 1000 are refused.
    for (int frame : {-1, 2, 1000}) ASys.Buffer_Tile(kBuf, kSheet, 0, 0, frame);
    ASys.Buffer_Tile(kBuf, kSheet, NAN, 0, 0);
    ASys.Buffer_Tile(kBuf, kSheet, 1e20f, 0, 0);
    ASys.Buffer_Tile(kBuf, 50, 0, 0, 0);     // nothing loaded there
    ASys.Buffer_Tile(kBuf, 200, 0, 0, 0);
    ASys.Buffer_Tile(-3, kSheet, 0, 0, 0);
    // Every refused call must leave the buffer byte for byte as it was.
    EXPECT_EQ(Image[kBuf], before);
}

// Every buffer call on an empty, reserved or out-of-range slot must return without creating texels
// there.
TEST_F(Pixels, CallsOnSlotsWithoutTexelsDoNothing) {
    for (int slot : {-5, 0, 50, 101, 104, 105, 100000}) {
        ASys.Buffer_Fill(slot, 1, 2, 3, 4);
        ASys.Buffer_Line(slot, 0, 0, 10, 10, 1, 2, 3, 4);
        ASys.Buffer_Plot(slot, 1, 1, 1, 2, 3, 4);
        ASys.Buffer_Tile(slot, kBuf, 0, 0, 0);
        if (slot >= 0 && slot < kImageSlots && slot != kBuf) {
            EXPECT_TRUE(Image[slot].empty()) << slot;
        }
    }
}

// Only a change in the version is checked, not by how much it moves.
TEST_F(Pixels, EveryChangeBumpsTheSlotVersion) {
    uint32_t v = ImageVersion[kBuf];
    ASys.Buffer_Fill(kBuf, 1, 1, 1, 1);
    EXPECT_NE(ImageVersion[kBuf], v);
    v = ImageVersion[kBuf];
    ASys.Buffer_Plot(kBuf, 1, 1, 1, 1, 1, 1);
    EXPECT_NE(ImageVersion[kBuf], v);
    v = ImageVersion[kBuf];
    ASys.Buffer_Line(kBuf, 0, 0, 5, 5, 1, 1, 1, 1);
    EXPECT_NE(ImageVersion[kBuf], v);
}

// The wrappers take the plot and line colour from DrawSet's first colour, stored alpha first,
// while BufferFill still takes its colour as arguments.
TEST_F(Pixels, FrameworkWrappersUseTheFirstColour) {
    float* c = &ASys.DrawSet[DS_Colour1];   // alpha, red, green, blue
    // Alpha 127.5 blends red over white to the same {255, 127, 127} as the first plot case.
    c[0] = 127.5f, c[1] = 255, c[2] = 0, c[3] = 0;
    ThisGame.BufferFill(kBuf, 255, 255, 255, 255);
    ThisGame.BufferPlot(kBuf, 2, 2);
    EXPECT_EQ(SlotTexel(kBuf, 2, 2), (Rgba{255, 127, 127, 255}));
    c[0] = 200, c[1] = 1, c[2] = 2, c[3] = 3;
    // The end point at x = 4 is excluded, so texel 4 keeps the white fill.
    ThisGame.BufferLine(kBuf, 0, 7, 4, 7);
    EXPECT_EQ(SlotTexel(kBuf, 3, 7), (Rgba{1, 2, 3, 200}));
    EXPECT_EQ(SlotTexel(kBuf, 4, 7), kWhite);
    ThisGame.BufferCLS(kBuf);
    EXPECT_EQ(SlotTexel(kBuf, 3, 7), (Rgba{0, 0, 0, 0}));
    ThisGame.CreateBuffer(9, 32);
    EXPECT_EQ(iSize[9], 32);
    ThisGame.BufferFill(9, 4, 5, 6, 7);
    // The source texel has alpha 7 and is still copied unchanged rather than skipped.
    ThisGame.BufferTile(kBuf, 9, 0, 0, 0);   // addressed like a sheet: texels (4.., 4..)
    EXPECT_EQ(SlotTexel(kBuf, 0, 0), (Rgba{4, 5, 6, 7}));
}

// ---- grab and screenshot with a made-up frame ----

// Pixel j of read row r (row 0 at the bottom of the screen).
Rgba ReadPixel(int j, int r) {
    // Red and green hold the low bytes of column and row and blue packs their high bits, so a
    // texel names its source pixel; alpha 7 shows whether a copy forced it to 255.
    return Rgba{static_cast<unsigned char>(j & 255), static_cast<unsigned char>(r & 255),
                static_cast<unsigned char>((j >> 8) * 16 + (r >> 8)), 7};
}

// Stands in for the framebuffer read: rows go bottom first, four bytes a pixel, and the read
// always succeeds.
bool FakeFrame(int w, int h, unsigned char* out) {
    for (int r = 0; r < h; r++)
        for (int j = 0; j < w; j++) {
            const Rgba c = ReadPixel(j, r);
            unsigned char* p = out + (static_cast<size_t>(r) * w + j) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return true;
}

Rgba Opaque(Rgba c) { return Rgba{c.r, c.g, c.b, 255}; }

// Canvas size and the slot edge the grab should use; in the table the edge is the smallest power
// of two not below the larger side, and 64 for the small screens.
struct GrabCase {
    int w, h, edge;
    friend void PrintTo(const GrabCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }
};

class Grab : public Pixels, public ::testing::WithParamInterface<GrabCase> {};

// Slot 101 keeps the raw read but is never drawable; slot 102 gets it upright, opaque and centred,
// with top row i taken from read row h - 1 - i.
TEST_P(Grab, CentresTheUprightFrameInAPowerOfTwoSlot) {
    const GrabCase& c = GetParam();
    FrameReader = FakeFrame;
    ASys.CanvasWidth = c.w;
    ASys.CanvasHeight = c.h;
    ASys.GrabBuffer();
    ASSERT_EQ(iSize[102], c.edge);
    EXPECT_EQ(ASys.iFrames[102], 1);
    EXPECT_EQ(iFramesW[102], c.edge);
    EXPECT_FLOAT_EQ(iFramesWz[102], 1.0f);
    // The scale is the slot edge over the canvas width, 1024 / 800 = 1.28 for an 800-wide screen.
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[102], static_cast<float>(c.edge) / c.w);
    EXPECT_EQ(ASys.iFrames[101], -1);
    EXPECT_EQ(Image[101].size(), static_cast<size_t>(c.w) * c.h * 4);
    const int ox = c.edge / 2 - c.w / 2, oy = c.edge / 2 - c.h / 2;
    for (int i : {0, c.h / 2, c.h - 1})
        for (int j : {0, c.w / 3, c.w - 1})
            ASSERT_EQ(SlotTexel(102, ox + j, oy + i), Opaque(ReadPixel(j, c.h - 1 - i))) << i << "," << j;
    // The texel just outside the image on each side shows the margin stays clear.
    if (oy > 0) {
        EXPECT_EQ(SlotTexel(102, ox, oy - 1), (Rgba{0, 0, 0, 0}));
    }
    if (ox > 0) {
        EXPECT_EQ(SlotTexel(102, ox - 1, oy), (Rgba{0, 0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Grab,
                         ::testing::Values(GrabCase{800, 600, 1024}, GrabCase{1024, 768, 1024},
                                           GrabCase{1920, 1080, 2048}, GrabCase{30, 20, 64},
                                           GrabCase{600, 800, 1024}, GrabCase{1, 1, 64}));

// With edge 1024, oy = 512 - 384 = 128, so the 768 rows fill 128..895 and the rows either side
// stay clear.
TEST_F(Pixels, GrabOf1024x768UsesRows128To895) {
    FrameReader = FakeFrame;
    ASys.CanvasWidth = 1024;
    ASys.CanvasHeight = 768;
    ASys.GrabBuffer();
    EXPECT_EQ(SlotTexel(102, 0, 127), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(SlotTexel(102, 0, 128).a, 255);
    EXPECT_EQ(SlotTexel(102, 0, 895).a, 255);
    EXPECT_EQ(SlotTexel(102, 0, 896), (Rgba{0, 0, 0, 0}));
}

// 1920x1080 needs a 2048 slot, more than the lowered 1024 limit, so nothing is grabbed.
TEST_F(Pixels, GrabRefusesAScreenBeyondTheLargestTexture) {
    FrameReader = FakeFrame;
    MaxTextureEdge = 1024;
    ASys.CanvasWidth = 1920;
    ASys.CanvasHeight = 1080;
    LogCapture log;
    ASys.GrabBuffer();
    EXPECT_EQ(ASys.iFrames[102], -1);
    EXPECT_TRUE(Image[102].empty());
}

// The real reader is back after TearDown and no window exists, so both calls fail at the read and
// log it.
TEST_F(Pixels, WithoutAWindowNothingIsReadOrSaved) {
    TempDir dir;
    snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s", dir.file("shot.png").c_str());
    ASys.CanvasWidth = 800;
    ASys.CanvasHeight = 600;
    LogCapture log;
    ASys.GrabBuffer();
    ASys.Screenshot();
    EXPECT_EQ(ASys.iFrames[102], -1);
    EXPECT_FALSE(FileExists(dir.file("shot.png")));
    EXPECT_TRUE(log.contains("No frame to read"));
}

// Saved row y holds read row 599 - y, every alpha is 255, and the capture slots stay undrawable.
TEST_F(Pixels, ScreenshotWritesTheUprightOpaqueFrame) {
    TempDir dir;
    FrameReader = FakeFrame;
    const std::string path = dir.file("Screenshot_575_2018-01-02_03-04-05.png");
    snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s", path.c_str());
    ASys.CanvasWidth = 800;
    ASys.CanvasHeight = 600;
    LogCapture log;
    ASys.Screenshot();
    // The message has two spaces before "to".
    EXPECT_TRUE(log.contains("Saving Image - 800x600  to " + path)) << log.text();
    unsigned w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(ReadPng(path, w, h, px));
    ASSERT_EQ(w, 800u);
    ASSERT_EQ(h, 600u);
    for (int y : {0, 1, 299, 599})
        for (int x : {0, 400, 799}) {
            const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), Opaque(ReadPixel(x, 599 - y))) << x << "," << y;
        }
    for (size_t i = 3; i < px.size(); i += 4) ASSERT_EQ(px[i], 255);
    // The captures are never drawable.
    EXPECT_EQ(ASys.iFrames[100], -1);
    EXPECT_EQ(ASys.iFrames[101], -1);
}

// Slot 100 holds the upright opaque copy: byte 0 is the top-left pixel, which is read row 31.
TEST_F(Pixels, ScreenToBufferCapturesWithoutSaving) {
    TempDir dir;
    FrameReader = FakeFrame;
    snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s", dir.file("x.png").c_str());
    ASys.CanvasWidth = 64;
    ASys.CanvasHeight = 32;
    ASys.ScreenToBuffer();
    EXPECT_FALSE(FileExists(dir.file("x.png")));
    ASSERT_EQ(Image[100].size(), 64u * 32 * 4);
    EXPECT_EQ(Image[100][0], ReadPixel(0, 31).r);
    EXPECT_EQ(Image[100][1], ReadPixel(0, 31).g);
    EXPECT_EQ(Image[100][3], 255);
}

TEST_F(Pixels, AScreenshotNameThatMayHaveBeenCutIsNotWritten) {
    TempDir dir;
    FrameReader = FakeFrame;
    ASys.CanvasWidth = 32;
    ASys.CanvasHeight = 16;
    // The longest name that fits: 127 characters and the terminator.
    std::string full = dir.path() + "/";
    // The 'a' count pads the name to exactly 127 characters including ".png".
    full += std::string(127 - full.size() - 4, 'a') + ".png";
    ASSERT_EQ(full.size(), 127u);
    // A longer path cut to fit lost its ending; an empty name means "too long".
    const std::string cut = full.substr(0, 125) + "ab";
    // The cut and 126-character names lose the ".png" ending; each of the three must log "not
    // saved" and write nothing.
    for (const std::string& name : {cut, full.substr(0, 126), std::string("")}) {
        snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s", name.c_str());
        LogCapture log;
        ASys.Screenshot();
        EXPECT_TRUE(log.contains("not saved")) << name;
        EXPECT_FALSE(log.contains("Saving Image"));
    }
    // A name that fills all 128 bytes with no terminator is never read past.
    memset(ASys.ScreenshotName, 'a', sizeof ASys.ScreenshotName);
    {
        LogCapture log;
        ASys.Screenshot();
        EXPECT_TRUE(log.contains("not saved"));
    }
    // The full 127-character name still fits and is saved.
    snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s", full.c_str());
    ASys.Screenshot();
    EXPECT_TRUE(FileExists(full));
}

TEST_F(Pixels, SavePngReportsAFailedWriteAndNeverReadsPastTheSlot) {
    TempDir dir;
    LogCapture log;
    ASys.SavePNG(dir.file("no/such/folder/x.png").c_str(), kBuf, 16, 16);
    EXPECT_TRUE(log.contains("The image save didn't work.  All the images are unsaved!! ")) << log.text();
    log.clear();
    // 17 x 16 x 4 = 1088 bytes exceeds the 1024 the slot holds, so the save is refused before
    // writing.
    ASys.SavePNG(dir.file("big.png").c_str(), kBuf, 17, 16);   // more texels than the slot holds
    EXPECT_FALSE(FileExists(dir.file("big.png")));
    EXPECT_TRUE(log.contains("didn't work"));
    ASys.SavePNG(dir.file("ok.png").c_str(), kBuf, 16, 16);
    unsigned w = 0, h = 0;
    std::vector<unsigned char> px;
    EXPECT_TRUE(ReadPng(dir.file("ok.png"), w, h, px));
    EXPECT_EQ(w, 16u);
}

}  // namespace
