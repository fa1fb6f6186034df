// A loaded level on a real window: its theme's tiles over its back layer.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdlib>

#include "DrawTestSupport.h"
#include "PlayHarness.h"

namespace {

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

class PlayfieldGl : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = new LogCapture;
        ASys.SysInit("test");
        ASSERT_TRUE(ASys.HasWindow());
    }
    void TearDown() override {
        ASys.Close();
        delete log_;
    }

    // A level of theme 4: a row of walls across row 12 and the player in
    // the middle, so the camera stands still at its clamp.
    static void ShowLevel(PlayHarness& h, bool walls, bool backLayer) {
        PrepareDrawing(h.g());
        h.g().DebugMode = 0;
        h.g().Overscan = 0;
        h.UseDataFolder();
        std::vector<std::string> rows(kGridHeight);
        rows[11] = std::string(19, '.') + "8";
        if (walls) rows[12] = std::string(kGridWidth, '2');
        rows[0] = "9";
        h.LoadLevel(rows, 3);
        h.g().ScrollX = 0;
        h.StepField(80);   // the camera settles
        if (!backLayer) Image[41].clear(), TouchImage(41);
        h.StepField();
        h.g().BufferGame();
        ASys.RenderFrame(0);
        glFinish();
    }

    // The pixel at the world position of cell (x, y)'s centre plus (dx, dy).
    static Pixel AtCell(PlayHarness& h, int x, int y, int dx = 0, int dy = 0) {
        int sx = static_cast<int>(x * 32 - h.g().ScrollX) + dx;
        int sy = static_cast<int>(y * 32 - h.g().ScrollY) + dy;
        unsigned char px[4] = {0, 0, 0, 0};
        glReadPixels(sx, ASys.CanvasHeight - 1 - sy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return Pixel{px[0], px[1], px[2]};
    }

    LogCapture* log_ = nullptr;
};

TEST_F(PlayfieldGl, ALoadedLevelShowsItsTilesOverItsBackLayer) {
    PlayHarness h;
    ShowLevel(h, true, true);
    ASSERT_EQ(h.g().LoadedTheme, 4);
    // Empty cells show the back layer at half strength over the black clear.
    const Pixel empty = AtCell(h, 10, 6, 3, 5);
    EXPECT_GT(empty.Sum(), 0);
    // A wall cell shows its tile, not the back layer.
    const Pixel wall = AtCell(h, 10, 12, 3, 5);
    PlayHarness bare;
    ShowLevel(bare, false, true);
    const Pixel noWall = AtCell(bare, 10, 12, 3, 5);
    EXPECT_FALSE(wall == noWall);
    // Without the back layer the empty cells are black and the tile stays.
    PlayHarness flat;
    ShowLevel(flat, true, false);
    EXPECT_EQ(AtCell(flat, 10, 6, 3, 5).Sum(), 0);
    EXPECT_TRUE(AtCell(flat, 10, 12, 3, 5) == wall);
}

}  // namespace
