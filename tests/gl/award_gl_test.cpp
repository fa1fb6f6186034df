// The award screen and a stage of the ending on a real window, drawn with
// the generated data folder: their texts and sprites show on screen. Each
// test leaves its picture in the build folder for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

const std::string kData = std::string(TORVANE_BINARY_DIR) + "/Data/575";

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rows;   // bottom row first, as read
    Rgba at(int x, int y) const {
        const unsigned char* p = &rows[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        return Rgba{p[0], p[1], p[2], 255};
    }
    // Pixels in the box for which test(pixel) holds.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += test(at(x, y));
        return n;
    }
    // Pixels within `tolerance` of c on each channel.
    int Near(int x0, int y0, int x1, int y1, Rgba c, int tolerance) const {
        return Count(x0, y0, x1, y1, [&](Rgba p) {
            return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                   std::abs(p.b - c.b) <= tolerance;
        });
    }
    // Pixels brighter than `level` on every channel.
    int Bright(int x0, int y0, int x1, int y1, int level) const {
        return Count(x0, y0, x1, y1, [&](Rgba p) { return p.r > level && p.g > level && p.b > level; });
    }
    // Pixels whose channels differ by more than `spread`: colour, not grey.
    int Coloured(int x0, int y0, int x1, int y1, int spread) const {
        return Count(x0, y0, x1, y1, [&](Rgba p) {
            return std::max(p.r, std::max(p.g, p.b)) - std::min(p.r, std::min(p.g, p.b)) > spread;
        });
    }
    void Save(const std::string& path) const {
        WritePng(path, static_cast<unsigned>(w), static_cast<unsigned>(h),
                 [this](unsigned x, unsigned y) { return at(static_cast<int>(x), static_cast<int>(y)); });
    }
};

class AwardOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!FileExists(kData + "/gfx.png")) GTEST_SKIP() << "needs the generated data folder";
        log_ = new LogCapture;
        ThisGame.Begin(575, "Torvane award probe");
        ASSERT_TRUE(ASys.HasWindow());
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", TORVANE_BINARY_DIR);
        ThisGame.DebugMode = 0;
        ThisGame.LoadFont(51, "entplain");
        ThisGame.LoadImg(0, "gfx", 8);
        ThisGame.LoadImg(11, "bg-1", 16);
        ThisGame.LoadImg(53, "menu_back", 512);
        ThisGame.LoadImg(54, "logo", 1024);
        ThisGame.LoadImg(55, "particles", 32);
        ThisGame.RenderGame(ThisGame.ScreenW, ThisGame.ScreenH);   // sets up the canvas
        ThisGame.LogoScale = 1;
        ThisGame.MenuPage = PageNone;
        ThisGame.MouseDownAll = 0;
        ThisGame.SetEndingText();
        ThisGame.SeedRnd(11);
        ThisGame.FlushGame();
    }
    void TearDown() override {
        if (ASys.HasWindow()) ThisGame.Terminate();
        delete log_;
    }
    void Enter(int outfit) {
        ThisGame.CurPackSet = PackSetBuiltIn;
        ThisGame.CurPack = outfit;
        ThisGame.GameMode = ModeAward;
        ThisGame.AwardDelay = 120;
        ThisGame.EndingStage = 0;
        ThisGame.EndingClock = 0;
        ThisGame.EndingNextBeat = 20;
    }
    // Award updates, each rendered, at 60 a second of the fake clock.
    void Run(int updates) {
        for (int i = 0; i < updates; i++) {
            clock.Advance(16);
            ThisGame.Delta = 1;
            ThisGame.ResetDraw();
            ThisGame.GiveClothes();
            ThisGame.BufferGame();
            ThisGame.RenderGame(ThisGame.ScreenW, ThisGame.ScreenH);
        }
    }
    Shot Read() {
        Shot s;
        s.w = ASys.CanvasWidth;
        s.h = ASys.CanvasHeight;
        s.rows.resize(static_cast<size_t>(s.w) * s.h * 4);
        EXPECT_TRUE(ReadShownFrame(s.w, s.h, s.rows.data()));
        return s;
    }
    FakeClock clock;
    LogCapture* log_ = nullptr;
};

TEST_F(AwardOnScreen, TheAwardShowsTheTurningIconItsNameAndDescription) {
    Enter(7);   // "Blue Tights", a bottom
    Run(60);
    // Stop where the icon faces the viewer at full width.
    while ((ThisGame.Mills() + 16) % 1800 != 450) clock.Advance(1);
    Run(1);
    const Shot s = Read();
    ASSERT_EQ(s.w, 800);
    s.Save(std::string(TORVANE_BINARY_DIR) + "/tests/award_screen.png");
    EXPECT_EQ(ThisGame.GameMode, ModeAward);
    // The icon: a coloured picture in the centre, over the grey backdrop.
    EXPECT_GT(s.Coloured(300, 220, 500, 380, 60), 2000);
    // The name in blue around 0.7 of the height.
    EXPECT_GT(s.Near(250, 400, 550, 440, Rgba{100, 180, 255, 255}, 30), 300);
    // The description: three white lines from y 500 on, none above the name.
    for (int line = 0; line < 3; line++)
        EXPECT_GT(s.Bright(150, 485 + 36 * line, 650, 515 + 36 * line, 235), 150) << line;
}

TEST_F(AwardOnScreen, AnEndingStageShowsStarsTilesTheVerseAndASupporter) {
    Enter(24);
    ThisGame.AwardDelay = 0;
    Run(2);                                // the plain display deals the moving parts
    ThisGame.EndingStage = 10;             // the parts wait above the canvas as tiles
    ThisGame.EndingNextBeat = 1e9f;
    Run(1);
    ThisGame.EndingStage = 11;
    ThisGame.PlayState[PlayerX] = 2000 + 60;
    Run(400);                              // the tiles fall in, the verse comes on
    ThisGame.PlayState[Facing] = 2;
    Run(1);
    const Shot s = Read();
    s.Save(std::string(TORVANE_BINARY_DIR) + "/tests/ending_stage.png");
    EXPECT_EQ(ThisGame.GameMode, ModeAward);
    EXPECT_EQ(ThisGame.EndingStage, 11);
    // The verse: rainbow letters bobbing around a quarter of the height.
    EXPECT_GT(s.Coloured(40, 125, 760, 175, 120), 800);
    // The supporter's heading and name, white, at the bottom left.
    EXPECT_GT(s.Bright(32, 526, 400, 546, 235), 100);
    EXPECT_GT(s.Bright(32, 558, 400, 578, 235), 100);
    // The centre sprite, drawn large.
    EXPECT_GT(s.Coloured(340, 240, 460, 360, 40) + s.Bright(340, 240, 460, 360, 200), 500);
    // A dark sky: the corners show no more than stars and tiles.
    int darkRows = 0;
    for (int y = 0; y < 600; y += 20) darkRows += s.at(2, y).r < 60 && s.at(2, y).g < 60;
    EXPECT_GT(darkRows, 10);
}

}  // namespace
