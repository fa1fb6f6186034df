// Pictures of the built-in levels, for reviewing them by eye: each level's
// whole 39 x 24 field drawn by the game's own DrawMap on a real window, with
// the player standing on the Start, and written to
// <build>/level-pictures/pack_NN_L.png. The levels are read from their files
// (levels/pack_NN.txt) when the test runs, so an edited level needs no
// rebuild. The view shows only part of the field, so four camera positions
// (the corners) are stitched.
//
//   ALSOFT_DRIVERS=null xvfb-run -a build/tests/gl_tests --gtest_filter='LevelPictures*'
//
// TORVANE_LEVEL_GRID=1 draws the cell borders over it (every fifth brighter).
// In the test suite it draws pack 0 only (drawing all 100 takes minutes on a
// busy machine); TORVANE_LEVEL_PACKS=all draws every pack, =0,1 some packs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ImageFixtures.h"
#include "LevelFiles.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

const std::string kData = std::string(TORVANE_BINARY_DIR) + "/Data/575";
const int kCell = 32;
const int kFieldW = kGridWidth * kCell, kFieldH = kGridHeight * kCell;

std::set<int> PacksWanted() {
    std::set<int> packs;
    const char* list = getenv("TORVANE_LEVEL_PACKS");
    if (!list) return {0};
    if (std::string(list) == "all") {
        for (int p = 0; p < kBuiltInPacks; p++) packs.insert(p);
        return packs;
    }
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) packs.insert(atoi(item.c_str()));
    return packs;
}

// With TORVANE_LEVEL_GRID set, the cell borders are drawn over the picture,
// every fifth one brighter, for counting cells when writing a replay.
Rgba GridLine(unsigned x, unsigned y, Rgba p) {
    static const bool wanted = getenv("TORVANE_LEVEL_GRID") != nullptr;
    if (!wanted || (x % kCell != 0 && y % kCell != 0)) return p;
    const bool fifth = (x % kCell == 0 && x / kCell % 5 == 0) || (y % kCell == 0 && y / kCell % 5 == 0);
    const int mix = fifth ? 160 : 70;
    auto blend = [&](unsigned char c) { return static_cast<unsigned char>((c * (255 - mix) + 255 * mix) / 255); };
    return Rgba{blend(p.r), blend(p.g), blend(p.b), 255};
}

class LevelPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!FileExists(kData + "/gfx.png")) GTEST_SKIP() << "needs the generated data folder";
        log_ = new LogCapture;
        ThisGame.Begin(575, "Torvane level pictures");
        ASSERT_TRUE(ASys.HasWindow());
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", TORVANE_BINARY_DIR);
        ThisGame.DebugMode = 0;
        ThisGame.ThemeCount = 14;
        ThisGame.LoadImg(0, "gfx", 8);
        ThisGame.LoadImg(30, "swirly", 64);
        ThisGame.LoadImg(31, "ring", 64);
        ThisGame.LoadImg(55, "particles", 32);
        ThisGame.RenderGame(ThisGame.ScreenW, ThisGame.ScreenH);
        ThisGame.GameMode = ModePlay;
        ThisGame.SubMode = SubModePlay;
        ThisGame.InEditor = 0;
    }
    void TearDown() override {
        if (ASys.HasWindow()) ThisGame.Terminate();
        delete log_;
    }

    // One view with the camera at (scrollX, scrollY), as RGBA rows bottom first.
    std::vector<unsigned char> View(float scrollX, float scrollY) {
        MyGame& g = ThisGame;
        g.ScrollX = g.ScrollTargetX = scrollX;
        g.ScrollY = g.ScrollTargetY = scrollY;
        // The camera follows the player: put him where it already looks.
        const float startX = g.PlayState[PlayerX], startY = g.PlayState[PlayerY];
        g.PlayState[PlayerX] = (scrollX + 16 + g.ScreenW / 2 - 16) / kCell;
        g.PlayState[PlayerY] = (scrollY + 16 + g.ScreenH / 2 - 16) / kCell;
        g.Delta = 1;
        g.ResetDraw();
        g.DrawMap();
        g.PlayState[PlayerX] = startX;
        g.PlayState[PlayerY] = startY;
        g.PlayState[PlayerPixelX] = startX * kCell;
        g.PlayState[PlayerPixelY] = startY * kCell;
        g.DrawPlayer();
        g.BufferGame();
        g.RenderGame(g.ScreenW, g.ScreenH);
        std::vector<unsigned char> rows(static_cast<size_t>(g.ScreenW) * g.ScreenH * 4);
        EXPECT_TRUE(ReadShownFrame(static_cast<int>(g.ScreenW), static_cast<int>(g.ScreenH), rows.data()));
        return rows;
    }

    LogCapture* log_ = nullptr;
};

TEST_F(LevelPictures, EveryBuiltInLevelIsDrawnToAPicture) {
    MyGame& g = ThisGame;
    const int w = static_cast<int>(g.ScreenW), h = static_cast<int>(g.ScreenH);
    ASSERT_EQ(w, 800);
    const std::string folder = std::string(TORVANE_BINARY_DIR) + "/level-pictures";
    mkdir(folder.c_str(), 0755);
    // Camera corners: the field's left/top edge, and its right/bottom edge.
    const float sx[2] = {-16, static_cast<float>(kFieldW - w - 16)};
    const float sy[2] = {-16, static_cast<float>(kFieldH - h - 16)};
    for (int pack : PacksWanted()) {
        LevelFilePack levels;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(LevelFilePath(pack), levels, error)) << error;
        const std::string text = PackTextOf(levels);
        for (int level = 0; level < kPackLevels; level++) {
            // The pack in memory stands for the built-in pack: GetLev reads nothing.
            text.copy(g.PackText, kPackChars);
            g.CurPackSet = PackSetBuiltIn;
            g.CurPack = pack;
            g.GetLev(PackSetBuiltIn, pack, level);
            g.LoadedTheme = 0;
            std::vector<unsigned char> views[2][2];
            for (int i = 0; i < 2; i++)
                for (int j = 0; j < 2; j++) {
                    View(sx[i], sy[j]);   // the first draw of a theme loads it
                    views[i][j] = View(sx[i], sy[j]);
                }
            char name[64];
            snprintf(name, sizeof name, "/pack_%02d_%d.png", pack, level);
            bool written = WritePng(folder + name, kFieldW, kFieldH, [&](unsigned x, unsigned y) {
                int i = static_cast<int>(x) < w ? 0 : 1, j = static_cast<int>(y) < h ? 0 : 1;
                int vx = static_cast<int>(x) - static_cast<int>(sx[i] + 16);
                int vy = static_cast<int>(y) - static_cast<int>(sy[j] + 16);
                const unsigned char* p = &views[i][j][(static_cast<size_t>(h - 1 - vy) * w + vx) * 4];
                return GridLine(x, y, Rgba{p[0], p[1], p[2], 255});
            });
            EXPECT_TRUE(written) << name;
        }
    }
}

}  // namespace
