// On a real window: a loaded sheet's frame is drawn with its colours, its
// blurred copy is not empty, the grab reads the frame on screen, and F10
// writes a PNG whose pixels are the frame.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FakeInput.h"
#include "ImageFixtures.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

constexpr int kSheet = 3;

// The frame on screen, upright: pixel (x, y) with y = 0 at the top.
struct Screen {
    int w = 0, h = 0;
    std::vector<unsigned char> rows;   // as read: bottom row first
    Rgba at(int x, int y) const {
        const unsigned char* p = &rows[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        return Rgba{p[0], p[1], p[2], 255};
    }
};

Screen ReadScreen() {
    Screen s;
    s.w = ASys.CanvasWidth;
    s.h = ASys.CanvasHeight;
    s.rows.resize(static_cast<size_t>(s.w) * s.h * 4);
    EXPECT_TRUE(ReadShownFrame(s.w, s.h, s.rows.data()));
    return s;
}

class ImagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ThisGame.Begin(575, "Torvane image probe");
        ASSERT_TRUE(ASys.HasWindow());
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
        ThisGame.DebugMode = 0;   // no statistics overlay over the picture
        // Two 32-pixel frames: red, then green with a magenta key pixel.
        const std::string path = dir.file("sheet.png");
        ASSERT_TRUE(WritePng(path, 64, 32, [](unsigned x, unsigned y) {
            if (x < 32) return Rgba{255, 0, 0, 255};
            if (x == 48 && y == 16) return Rgba{255, 0, 255, 255};
            return Rgba{0, 255, 0, 255};
        }));
        ASys.GetPNG(kSheet, path.c_str(), 32);
        ASSERT_EQ(ASys.iFrames[kSheet], 2);
        float w, h;
        ThisGame.RenderGame(w, h);   // the first frame sets up the canvas
    }
    void TearDown() override {
        if (ASys.HasWindow()) ThisGame.Terminate();
    }
    // One update and one render: the draw calls, then the frame on screen.
    template <typename Draw>
    void Frame(Draw draw) {
        ThisGame.ResetDraw();
        ThisGame.CLS(0, 0, 255);
        draw();
        ThisGame.BufferGame();
        float w, h;
        ThisGame.RenderGame(w, h);
    }
    TempDir dir;
};

TEST_F(ImagesOnScreen, SheetFrameShowsItsColours) {
    Frame([] { ThisGame.DrawImg(kSheet, 400, 300, 1); });
    const Screen s = ReadScreen();
    ASSERT_EQ(s.w, 800);
    EXPECT_EQ(s.at(400 - 10, 300 - 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(s.at(400 + 10, 300 + 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(s.at(400, 300), (Rgba{0, 0, 255, 255}));    // the keyed pixel shows the background
    EXPECT_EQ(s.at(400 - 30, 300), (Rgba{0, 0, 255, 255}));   // outside the frame
    Frame([] { ThisGame.DrawImg(kSheet, 400, 300, 0); });
    EXPECT_EQ(ReadScreen().at(400 - 10, 300 - 10), (Rgba{255, 0, 0, 255}));
}

TEST_F(ImagesOnScreen, BlurredFrameIsDrawnAndSoftened) {
    Frame([] { ThisGame.DrawBlur(kSheet, 400, 300, 0); });
    const Screen s = ReadScreen();
    EXPECT_EQ(s.at(400 - 8, 300 - 8), (Rgba{255, 0, 0, 255}));
    // At the frame's edge the blur mixes red into the background.
    const Rgba edge = s.at(400 - 16, 300 - 8);
    EXPECT_GT(edge.r, 20);
    EXPECT_GT(edge.b, 20);
}

TEST_F(ImagesOnScreen, GrabReadsTheFrameOnScreen) {
    Frame([] { ThisGame.DrawImg(kSheet, 400, 300, 0); });
    ASys.GrabBuffer();
    ASSERT_EQ(iSize[102], 1024);
    // The 800 x 600 frame sits at (112, 212) in the 1024 texture.
    EXPECT_EQ(SlotTexel(102, 112 + 390, 212 + 290), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(SlotTexel(102, 112 + 10, 212 + 10), (Rgba{0, 0, 255, 255}));
    // Drawn back over the canvas, the grab gives the same picture.
    Frame([] { ThisGame.DrawBuffer(); });
    const Screen s = ReadScreen();
    EXPECT_EQ(s.at(390, 290), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(s.at(10, 10), (Rgba{0, 0, 255, 255}));
}

std::vector<std::string> Screenshots(const std::string& folder) {
    std::vector<std::string> out;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.rfind("Screenshot_575_", 0) == 0) out.push_back(folder + "/" + name);
        }
        closedir(d);
    }
    return out;
}

TEST_F(ImagesOnScreen, F10WritesThePresentedFrame) {
    FakeInput input;
    input.Focus(true);
    input.Key(299, true);   // F10
    ThisGame.PollInput(0);
    ASSERT_EQ(ASys.Button[FlagF10], 1);
    Frame([] { ThisGame.DrawImg(kSheet, 200, 150, 1); });
    input.Key(299, false);
    ThisGame.PollInput(0);
    const std::vector<std::string> shots = Screenshots(dir.path());
    ASSERT_EQ(shots.size(), 1u);
    unsigned w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(ReadPng(shots[0], w, h, px));
    ASSERT_EQ(w, 800u);
    ASSERT_EQ(h, 600u);
    const Screen s = ReadScreen();
    size_t differing = 0;
    for (unsigned y = 0; y < h; y++)
        for (unsigned x = 0; x < w; x++) {
            const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            if (!(Rgba{p[0], p[1], p[2], p[3]} == s.at(static_cast<int>(x), static_cast<int>(y)))) differing++;
        }
    EXPECT_EQ(differing, 0u);
    const unsigned char* green = &px[(static_cast<size_t>(150 - 10) * w + 200 - 10) * 4];
    EXPECT_EQ((Rgba{green[0], green[1], green[2], green[3]}), (Rgba{0, 255, 0, 255}));
    const unsigned char* corner = &px[0];
    EXPECT_EQ((Rgba{corner[0], corner[1], corner[2], corner[3]}), (Rgba{0, 0, 255, 255}));
}

}  // namespace
