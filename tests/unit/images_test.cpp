// PNG loading into image slots: single pictures, sprite-sheet layout, key
// colours, colour bleeding, broken files and the loader's limits.
#include <gtest/gtest.h>

#include <cmath>

#include "ImageFixtures.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Each test starts with all slots unloaded, a canvas width of 800 (the draw scale divides by it)
// and a largest texture edge of 4096. Single tests lower that edge.
class ImageLoad : public ::testing::Test {
protected:
    void SetUp() override {
        for (int32_t& f : ASys.iFrames) f = -1;
        ASys.VirtualWidth = 800.0f;
        MaxTextureEdge = 4096;
    }
    TempDir dir;
};

// Pixel of a sheet that names its frame and place: red = frame number,
// green and blue = position inside the cell.
Rgba FramePixel(unsigned x, unsigned y, unsigned cell, unsigned nx) {
    // k numbers the whole cells row by row. For example, x=70, y=40, cell 32, nx 16 gives k = 1*16
    // + 2 = 18, with green 6 and blue 8. The tables keep frame numbers and in-cell positions below
    // 256, so each channel holds its value.
    const unsigned k = (y / cell) * nx + x / cell;
    return Rgba{static_cast<unsigned char>(k), static_cast<unsigned char>(x % cell),
                static_cast<unsigned char>(y % cell), 255};
}

// Each row gives the picture size and cell, then the expected frame count, square texture edge,
// frames per texture row, UV size of one cell pitch, and draw scale.
struct LayoutCase {
    const char* what;
    unsigned w, h, cell;
    int frames, edge, perRow;
    float uv, scale;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }
};

class Layout : public ImageLoad, public ::testing::WithParamInterface<LayoutCase> {};

// For sheets, each cell gets 4 gutter texels on every side, so cell 32 has a pitch of 40. uv is
// pitch / edge (40/1024 = 0.0390625) and scale is pitch / 800 (0.05). Single images expect uv 1,
// perRow equal to the edge, and scale edge / 800 (64/800 = 0.08).
TEST_P(Layout, FramesEdgeAndScale) {
    const LayoutCase& c = GetParam();
    const std::string path = dir.file("pic.png");
    // nx = w / cell drops any partial column, as does the loader: 100x70 at cell 32 gives 3 x 2 =
    // 6 frames.
    ASSERT_TRUE(WritePng(path, c.w, c.h, [&](unsigned x, unsigned y) { return FramePixel(x, y, c.cell, c.w / c.cell); }));
    ASys.GetPNG(7, path.c_str(), c.cell);
    EXPECT_EQ(ASys.iFrames[7], c.frames);
    EXPECT_EQ(iSize[7], c.edge);
    EXPECT_EQ(iFramesW[7], c.perRow);
    EXPECT_FLOAT_EQ(iFramesWz[7], c.uv);
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[7], c.scale);
    EXPECT_EQ(ASys.iFramesSquare[7], static_cast<int>(c.cell));
    // The slot holds a square RGBA buffer of edge * edge * 4 bytes.
    EXPECT_EQ(Image[7].size(), static_cast<size_t>(c.edge) * c.edge * 4);
}

// The starting edge is whole columns times pitch, rounded up to a power of two up to 2048 (63
// becomes 64, 65 becomes 128, 2048 stays) and kept as is above that (17 * 128 = 2176). The edge
// grows when the rows do not fit. In the tall case, 2 * 40 = 80 rounds to 128, but 3 per row needs
// 7 rows (280 texels), so the edge becomes 256 with 6 per row in 4 rows.
INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    ::testing::Values(
        LayoutCase{"single 64x64", 64, 64, 64, 1, 64, 64, 1.0f, 0.08f},
        LayoutCase{"padded 40x30 in 64", 40, 30, 64, 1, 64, 64, 1.0f, 0.08f},
        LayoutCase{"sheet 512x192 cell 32", 512, 192, 32, 96, 1024, 25, 0.0390625f, 0.05f},
        LayoutCase{"sheet edge exactly 128", 128, 56, 56, 2, 128, 2, 0.5f, 0.08f},
        LayoutCase{"partial cells dropped", 100, 70, 32, 6, 128, 3, 40.0f / 128, 0.05f},
        LayoutCase{"63 rounds to 64", 7, 1, 1, 7, 64, 7, 9.0f / 64, 9.0f / 800},
        LayoutCase{"65 rounds to 128", 25, 5, 5, 5, 128, 9, 13.0f / 128, 13.0f / 800},
        LayoutCase{"2048 stays", 1984, 248, 248, 8, 2048, 8, 0.125f, 0.32f},
        LayoutCase{"above 2048 unchanged", 2040, 120, 120, 17, 2176, 17, 128.0f / 2176, 0.16f},
        LayoutCase{"tall sheet grows its edge", 64, 320, 32, 20, 256, 6, 40.0f / 256, 0.05f}));

// A 512x192 picture at cell 32 gives 96 frames with pitch 40 and 25 per row at edge 1024. Frame
// k's first picture texel is ((k % 25) * 40 + 4, (k / 25) * 40 + 4).
TEST_F(ImageLoad, SheetFramesSitInTheirCellsWithGutters) {
    const std::string path = dir.file("sheet.png");
    ASSERT_TRUE(WritePng(path, 512, 192, [](unsigned x, unsigned y) { return FramePixel(x, y, 32, 16); }));
    ASys.GetPNG(3, path.c_str(), 32);
    ASSERT_EQ(ASys.iFrames[3], 96);
    // Frame 30: texture column 5, row 1.
    EXPECT_EQ(SlotTexel(3, 5 * 40 + 4, 40 + 4), (Rgba{30, 0, 0, 255}));
    // The opposite corner of the same frame is 31 texels further in each direction.
    EXPECT_EQ(SlotTexel(3, 5 * 40 + 4 + 31, 40 + 4 + 31), (Rgba{30, 31, 31, 255}));
    for (int k = 0; k < 96; k++) {
        const int X = (k % 25) * 40, Y = (k / 25) * 40;
        ASSERT_EQ(SlotTexel(3, X + 4, Y + 4), (Rgba{static_cast<unsigned char>(k), 0, 0, 255})) << "frame " << k;
        for (int g = 0; g < 4; g++) {
            // All four 4-texel gutters around every frame must have alpha 0.
            EXPECT_EQ(SlotTexel(3, X + g, Y + 10).a, 0) << "left gutter of frame " << k;
            EXPECT_EQ(SlotTexel(3, X + 36 + g, Y + 10).a, 0) << "right gutter of frame " << k;
            EXPECT_EQ(SlotTexel(3, X + 10, Y + g).a, 0) << "top gutter of frame " << k;
            EXPECT_EQ(SlotTexel(3, X + 10, Y + 36 + g).a, 0) << "bottom gutter of frame " << k;
        }
    }
    // Beyond the last frame the texture stays empty.
    EXPECT_EQ(SlotTexel(3, 1000, 1000), (Rgba{0, 0, 0, 0}));
}

// A 40x30 picture in a 64 cell: texels at x >= 40 or y >= 30 come out all zero.
TEST_F(ImageLoad, SingleImageOutsideThePictureIsTransparent) {
    const std::string path = dir.file("small.png");
    ASSERT_TRUE(WriteFlatPng(path, 40, 30, Rgba{10, 20, 30, 255}));
    ASys.GetPNG(1, path.c_str(), 64);
    EXPECT_EQ(SlotTexel(1, 39, 29), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(SlotTexel(1, 40, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(SlotTexel(1, 0, 30), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(SlotTexel(1, 63, 63), (Rgba{0, 0, 0, 0}));
}

// A 16x100 picture at cell 32: the edge follows the cell (32), so picture rows 32 and below are
// cut off.
TEST_F(ImageLoad, SingleImageTallerThanItsCellKeepsTheTop) {
    const std::string path = dir.file("tall.png");
    ASSERT_TRUE(WritePng(path, 16, 100, [](unsigned, unsigned y) {
        return Rgba{static_cast<unsigned char>(y), 0, 0, 255};
    }));
    ASys.GetPNG(1, path.c_str(), 32);
    EXPECT_EQ(iSize[1], 32);
    EXPECT_EQ(SlotTexel(1, 0, 31), (Rgba{31, 0, 0, 255}));
}

// The scale is read from VirtualWidth at load time: 64 / 512 = 0.125.
TEST_F(ImageLoad, DrawScaleFollowsTheCanvasWidthAtLoad) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 64, 64, Rgba{1, 1, 1, 255}));
    ASys.VirtualWidth = 512.0f;
    ASys.GetPNG(2, path.c_str(), 64);
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[2], 0.125f);
}

// Each case is an input colour and whether the loader must treat it as the key colour.
struct KeyCase {
    Rgba in;
    bool keyed;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { PrintTo(c.in, os); }
};

class KeyColour : public ImageLoad, public ::testing::WithParamInterface<KeyCase> {};

// In a single image a keyed pixel becomes all zero, colour included.
TEST_P(KeyColour, SingleImageTurnsKeyedPixelsClear) {
    const std::string path = dir.file("k.png");
    ASSERT_TRUE(WriteFlatPng(path, 8, 8, GetParam().in));
    ASys.GetPNG(4, path.c_str(), 8);
    const Rgba clear{0, 0, 0, 0};
    EXPECT_EQ(SlotTexel(4, 3, 3), GetParam().keyed ? clear : GetParam().in);
}

// A 16x8 picture at cell 8 gives 2 frames. Only alpha is compared, because clear texels in a sheet
// take a bled colour instead of zero.
TEST_P(KeyColour, SheetKeepsOnlyTheAlphaRule) {
    const std::string path = dir.file("k.png");
    ASSERT_TRUE(WriteFlatPng(path, 16, 8, GetParam().in));
    ASys.GetPNG(4, path.c_str(), 8);
    ASSERT_EQ(ASys.iFrames[4], 2);
    const Rgba t = SlotTexel(4, 6, 6);
    EXPECT_EQ(t.a, GetParam().keyed ? 0 : GetParam().in.a);
}

// The rows bound the key. Magenta is keyed while R and B are at least 251 and G at most 4, so
// (251,4,251) is keyed but (251,5,251), (250,0,255) and (255,0,250) are not. Cyan follows the same
// limits with the channels swapped. White is never keyed, and alpha 128 does not stop keying.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyColour,
    ::testing::Values(KeyCase{{255, 0, 255, 255}, true}, KeyCase{{250, 0, 255, 255}, false},
                      KeyCase{{251, 4, 251, 255}, true}, KeyCase{{251, 5, 251, 255}, false},
                      KeyCase{{255, 0, 250, 255}, false}, KeyCase{{0, 255, 255, 255}, true},
                      KeyCase{{4, 251, 251, 255}, true}, KeyCase{{5, 255, 255, 255}, false},
                      KeyCase{{0, 250, 255, 255}, false}, KeyCase{{255, 255, 255, 255}, false},
                      KeyCase{{255, 0, 255, 128}, true}));

TEST_F(ImageLoad, BleedingGivesClearTexelsTheMeanOfOpaqueNeighbours) {
    // Two 4x4 frames; frame 0 has one red and one green pixel, the rest clear
    // with a colour of their own that must not survive.
    const std::string path = dir.file("bleed.png");
    // With cell 4 and a 4-texel gutter, picture pixels (0,0), (2,0) and (3,3) land on texels
    // (4,4), (6,4) and (7,7).
    ASSERT_TRUE(WritePng(path, 8, 4, [](unsigned x, unsigned y) {
        if (x == 0 && y == 0) return Rgba{200, 0, 0, 255};
        if (x == 2 && y == 0) return Rgba{0, 101, 0, 255};
        if (x == 3 && y == 3) return Rgba{255, 0, 255, 255};   // keyed
        return Rgba{9, 9, 9, 0};
    }));
    ASys.GetPNG(5, path.c_str(), 4);
    ASSERT_EQ(ASys.iFrames[5], 2);
    // Red sits at texel (4, 4), green at (6, 4).
    EXPECT_EQ(SlotTexel(5, 3, 3), (Rgba{200, 0, 0, 0}));      // only the red one
    // The mean is taken per channel and truncated: (200+0)/2 = 100 and (0+101)/2 = 50.5, which
    // becomes 50.
    EXPECT_EQ(SlotTexel(5, 5, 4), (Rgba{100, 50, 0, 0}));     // both, truncated
    EXPECT_EQ(SlotTexel(5, 7, 3), (Rgba{0, 101, 0, 0}));      // only the green one
    EXPECT_EQ(SlotTexel(5, 7, 7), (Rgba{0, 0, 0, 0}));        // the keyed pixel: no opaque neighbour
    EXPECT_EQ(SlotTexel(5, 30, 30), (Rgba{0, 0, 0, 0}));      // nothing near
    EXPECT_EQ(SlotTexel(5, 4, 4), (Rgba{200, 0, 0, 255}));    // opaque texels untouched
}

// Before each bad path the slot is loaded from a good file, so -1 afterwards shows a failed load
// resets the slot rather than leaving the old picture.
TEST_F(ImageLoad, BrokenOrMissingFileLeavesTheSlotUnloaded) {
    const std::string good = dir.file("good.png");
    ASSERT_TRUE(WriteFlatPng(good, 16, 16, Rgba{1, 2, 3, 255}));
    const std::string bad = dir.file("bad.png");
    WriteTextTo(bad, "this is not a picture");
    std::vector<unsigned char> cut = ReadBytes(good);
    cut.resize(cut.size() / 2);
    const std::string truncated = dir.file("cut.png");
    WriteBytesTo(truncated, cut);
    const std::string empty = dir.file("empty.png");
    WriteTextTo(empty, "");
    // The last path is the temporary folder itself, which exists but is a directory.
    for (const std::string& path : {bad, truncated, empty, dir.file("missing.png"), dir.path()}) {
        ASys.GetPNG(9, good.c_str(), 16);
        ASSERT_EQ(ASys.iFrames[9], 1);
        LogCapture log;
        ASys.GetPNG(9, path.c_str(), 16);
        EXPECT_EQ(ASys.iFrames[9], -1) << path;
        EXPECT_TRUE(log.contains("OMGERRORZ")) << path;
    }
}

// Only slots 0 to 99 are accepted. The log must hold exactly the bounds message and nothing else,
// and no slot may load.
TEST_F(ImageLoad, SlotsOutsideZeroTo99AreRefused) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 16, 16, Rgba{1, 2, 3, 255}));
    for (int slot : {-1, 100, 102, 104, 105, 1000}) {
        LogCapture log;
        ASys.GetPNG(slot, path.c_str(), 16);
        EXPECT_EQ(log.text(), "Image number out of bounds") << slot;
    }
    for (int s = 0; s < kImageSlots; s++) EXPECT_EQ(ASys.iFrames[s], -1);
}

TEST_F(ImageLoad, ACellBelowOneIsRefused) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 16, 16, Rgba{1, 2, 3, 255}));
    LogCapture log;
    ASys.GetPNG(1, path.c_str(), 0);
    EXPECT_EQ(ASys.iFrames[1], -1);
    EXPECT_TRUE(log.contains("cell")) << log.text();
}

// These files hold only a header claiming the sizes. Each must log "too large" as well as
// OMGERRORZ.
TEST_F(ImageLoad, HugeSizesInTheHeaderAreRefusedBeforeDecoding) {
    for (auto wh : {std::pair<unsigned, unsigned>{60000, 60000}, {16385, 1}, {1, 20000}, {16384, 16384}}) {
        const std::string path = dir.file("huge.png");
        WriteBytesTo(path, PngHeaderClaiming(wh.first, wh.second));
        LogCapture log;
        ASys.GetPNG(1, path.c_str(), 32);
        EXPECT_EQ(ASys.iFrames[1], -1);
        EXPECT_TRUE(log.contains("too large")) << log.text();
        EXPECT_TRUE(log.contains("OMGERRORZ"));
    }
}

// Cell 5000 exceeds the edge of 4096, and 0xFFFFFFFFu is the largest unsigned cell.
TEST_F(ImageLoad, ASingleImageWiderThanTheLargestTextureIsRefused) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 16, 16, Rgba{1, 2, 3, 255}));
    LogCapture log;
    ASys.GetPNG(1, path.c_str(), 5000);
    EXPECT_EQ(ASys.iFrames[1], -1);
    ASys.GetPNG(1, path.c_str(), 0xFFFFFFFFu);
    EXPECT_EQ(ASys.iFrames[1], -1);
    EXPECT_TRUE(log.contains("too large")) << log.text();
}

// With a limit of 256 and pitch 40, only 6 frames fit per row, and the 120 frames of 2 columns by
// 60 rows cannot fit in 256 rows of texels.
TEST_F(ImageLoad, SheetNeedingMoreThanTheLargestTextureIsRefused) {
    MaxTextureEdge = 256;
    const std::string path = dir.file("tall.png");
    // 2 x 60 frames of 32: needs 10 rows of 40 even at edge 256.
    ASSERT_TRUE(WriteFlatPng(path, 64, 32 * 60, Rgba{1, 2, 3, 255}));
    LogCapture log;
    ASys.GetPNG(1, path.c_str(), 32);
    EXPECT_EQ(ASys.iFrames[1], -1);
    EXPECT_TRUE(log.contains("too large")) << log.text();
    // A sheet whose width alone passes the limit is refused too.
    const std::string wide = dir.file("wide.png");
    // Eight columns at pitch 40 need 320 texels, which is already over 256.
    ASSERT_TRUE(WriteFlatPng(wide, 32 * 8, 32, Rgba{1, 2, 3, 255}));
    ASys.GetPNG(1, wide.c_str(), 32);
    EXPECT_EQ(ASys.iFrames[1], -1);
}

// The files below hold a header and no pixel data: decoding them would fail
// with "OMGERRORZ", so a refusal without it was decided from the header.
TEST_F(ImageLoad, APictureTooLargeForATextureIsRefusedFromItsHeader) {
    // The first case has 512 columns at pitch 40, giving 20480. The second has 4 columns at pitch
    // 1032, giving 4128, just over 4096. The third is a single image with cell 5000. The last is
    // only 16 tall, so it has no whole 32x32 cell.
    struct { unsigned w, h, cell; const char* why; } cases[] = {
        {16384, 4096, 32, "Sheet too large for a texture"},
        {4096, 16384, 1024, "Sheet too large for a texture"},
        {64, 64, 5000, "too large for a texture"},
        {64, 16, 32, "Sheet has no whole 32x32 cell"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("big.png");
        WriteBytesTo(path, PngHeaderClaiming(c.w, c.h));
        LogCapture log;
        ASys.GetPNG(1, path.c_str(), c.cell);
        EXPECT_EQ(ASys.iFrames[1], -1) << c.w << "x" << c.h;
        EXPECT_TRUE(log.contains(c.why)) << log.text();
        EXPECT_FALSE(log.contains("OMGERRORZ")) << log.text();
    }
}

// A fully decoded 64x16 picture meets the same whole-cell refusal as the header-only one.
TEST_F(ImageLoad, SheetWithoutAWholeCellIsRefused) {
    const std::string path = dir.file("flat.png");
    ASSERT_TRUE(WriteFlatPng(path, 64, 16, Rgba{1, 2, 3, 255}));
    ASys.GetPNG(1, path.c_str(), 32);
    EXPECT_EQ(ASys.iFrames[1], -1);
}

TEST_F(ImageLoad, LogLinesNameWhatWasLoaded) {
    const std::string a = dir.file("a.png"), s = dir.file("s.png");
    ASSERT_TRUE(WriteFlatPng(a, 64, 64, Rgba{1, 2, 3, 255}));
    ASSERT_TRUE(WriteFlatPng(s, 512, 192, Rgba{1, 2, 3, 255}));
    LogCapture log;
    ASys.GetPNG(1, a.c_str(), 64);
    ASys.GetPNG(2, s.c_str(), 32);
    // The log line gives the picture size for a single image, and the frame count and cell for a
    // sheet (16 * 6 = 96).
    EXPECT_TRUE(log.contains(">     Loaded 64x64 Image\n")) << log.text();
    EXPECT_TRUE(log.contains(">     Loaded Spritesheet of 96 x 32x32 sprites\n")) << log.text();
}

// Each load sets a non-zero version that differs from the previous one. A reload also empties the
// blurred copy, so a blur made from the old pixels is not kept.
TEST_F(ImageLoad, LoadingChangesTheSlotVersionAndDropsTheOldBlur) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 16, 8, Rgba{200, 100, 50, 255}));
    ASys.GetPNG(6, path.c_str(), 8);
    const uint32_t v1 = ImageVersion[6];
    EXPECT_NE(v1, 0u);
    MakeBlurCopy(6);
    ASSERT_EQ(ImageBlur[6].size(), Image[6].size());
    ASys.GetPNG(6, path.c_str(), 8);
    EXPECT_NE(ImageVersion[6], v1);
    EXPECT_TRUE(ImageBlur[6].empty());
}

// 64x32 at cell 32 gives 2 frames. Texel (20,20) lies deep inside frame 0 (texels 4 to 35), so
// blurring returns its colour unchanged. Texel (4,20) is the first picture column beside the
// gutter, so its alpha falls between 0 and 255.
TEST_F(ImageLoad, BlurredCopyOfASheetIsNotEmpty) {
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(WriteFlatPng(path, 64, 32, Rgba{200, 100, 50, 255}));
    ASys.GetPNG(6, path.c_str(), 32);
    MakeBlurCopy(6);
    const Rgba centre = BlurTexel(6, 20, 20);
    EXPECT_EQ(centre, (Rgba{200, 100, 50, 255}));
    const Rgba edge = BlurTexel(6, 4, 20);   // half in the gutter: softened
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
}

}  // namespace
