// The options, redefinition and name screens drawn on a real window with the
// generated data folder: a few pixels of each frame read back. With
// TORVANE_SCREENS_DIR set, each frame is also saved there as a PNG to look at.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"
#include "loader.h"

namespace {

struct Pixel {
    int r, g, b;
};

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = new LogCapture;
        ASys.SysInit("test");
        ASSERT_TRUE(ASys.HasWindow());
        PrepareDrawing(ThisGame);
        ThisGame.DebugMode = 0;
        ThisGame.Overscan = 0;
        ThisGame.ScreenW = 800;
        ThisGame.ScreenH = 600;
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", TORVANE_BINARY_DIR);
        ThisGame.GameNum = 575;
        // The font, the icons, the option icons and the tiled backdrop.
        for (int step : {1, 43, 46, 52, 53}) ThisGame.RunLoaderAction(LoaderActionAt(step));
        ThisGame.KeyDefaults();
        for (float& v : ASys.Keyv) v = 0;
        for (auto& p : ASys.Touch) p[PointerDown] = 0;
        ThisGame.MouseDownAll = 0;
    }
    void TearDown() override {
        if (getenv("TORVANE_SCREENS_LOG")) fprintf(stderr, "%s", log_->text().c_str());
        ASys.Close();
        delete log_;
    }

    // Draws the queued frame and, when asked for, saves it as name.png.
    static void Draw(const char* name) {
        ThisGame.BufferGame();
        ASys.RenderFrame(0);
        const char* dir = getenv("TORVANE_SCREENS_DIR");
        if (!dir) return;
        snprintf(ASys.ScreenshotName, sizeof ASys.ScreenshotName, "%s/%s.png", dir, name);
        ASys.Screenshot();
    }

    static Pixel At(int x, int y) {
        unsigned char px[4] = {0, 0, 0, 0};
        glReadPixels(x, ASys.CanvasHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return Pixel{px[0], px[1], px[2]};
    }

    LogCapture* log_ = nullptr;
};

TEST_F(Screens, OptionsShowsTheCornerMarksAndLiftsTheSelectedRow) {
    ThisGame.MenuPage = PageOptions;
    ThisGame.OptionSelected = 1;
    ThisGame.OptionsScroll = 0;
    ThisGame.LockKeys();
    ThisGame.Options();
    Draw("options");
    const Pixel corner = At(1, 1);
    EXPECT_GT(corner.r, 240);
    EXPECT_GT(corner.g, 240);
    EXPECT_GT(corner.b, 240);
    // The selected row (SFX Volume at 206) is lifted by 8: its box covers a
    // point above the unlifted box, where the unselected Back row shows none.
    const Pixel lifted = At(400 + 190, 206 - 8 - 20);
    const Pixel unlifted = At(400 + 190, 64 - 20);
    EXPECT_NE(lifted.r + lifted.g + lifted.b, unlifted.r + unlifted.g + unlifted.b);
    // The last row scrolled into view.
    ThisGame.OptionSelected = 9;
    for (int i = 0; i < 60; i++) {
        ASys.DrawTo = 0;
        ThisGame.Options();
    }
    Draw("options_bottom");
    const int y = 1118 + ThisGame.OptionsScroll;
    EXPECT_LE(y, 600 - 80);
}

TEST_F(Screens, TheKeyboardShowsSpaceSelectedInBlueAndTheOtherKeysWhite) {
    ThisGame.KeyboardState = 0;
    ThisGame.OptionSelected = 0;
    for (int p = 0; p < 12; p++) ThisGame.SetNameCode(p, 0);
    ThisGame.SetNameCode(0, ThisGame.Int64('B'));
    ThisGame.SetNameCode(1, ThisGame.Int64('o'));
    ThisGame.SetNameCode(2, ThisGame.Int64('b'));
    ThisGame.EnterYourName();
    Draw("player_name");
    const Pixel space = At(358 - 90, 568 - 15);   // inside SPACE, clear of its label
    EXPECT_GT(space.b, space.r + 30);
    const Pixel one = At(190 - 15, 400 - 15);       // a corner of the "1" key
    EXPECT_GT(one.r, 180);
    EXPECT_GT(one.g, 180);
    EXPECT_GT(one.b, 180);
}

TEST_F(Screens, ThePackNameRowScrollsWithItsCursor) {
    ThisGame.KeyboardState = 0;
    ThisGame.CurLevel = 0;
    const char name[] = "Ladders and Spheres";
    for (int i = 0; i < 24; i++) ThisGame.PackText[kDataRow + i] = i < 19 ? name[i] : ' ';
    ThisGame.OptionSelected = 0;
    ThisGame.EnterLevelPackName();
    EXPECT_EQ(ThisGame.OptionSelected, 19);   // just after the text
    // The second frame shows the row moved left with the cursor.
    ASys.DrawTo = 0;
    ThisGame.EnterLevelPackName();
    Draw("pack_name");
}

TEST_F(Screens, TheRedefinitionPageDrawsThePadAndTheSelectedTestButton) {
    ThisGame.OpenRedefineKeys();
    ThisGame.RedefRow = 2;   // Left, Right, Button 3, Button 2
    ThisGame.RedefColumn = 2;
    ThisGame.KeyLatch[66] = 0;
    ThisGame.RedefineKeys();
    Draw("redefine");
    const Pixel body = At(400, 420);
    EXPECT_NEAR(body.r, 170, 2);
    EXPECT_NEAR(body.g, 170, 2);
    EXPECT_NEAR(body.b, 170, 2);
    // Button 3 under the cursor in its bright colour.
    const Pixel button3 = At(400 + 110 - 12, 488 - 12);
    EXPECT_NEAR(button3.r, 140, 2);
    EXPECT_NEAR(button3.g, 140, 2);
    EXPECT_NEAR(button3.b, 0, 2);
    // A capture: the prompt and the countdown's dot, 358 updates left.
    ASys.DrawTo = 0;
    ThisGame.RedefChoose(12);
    ThisGame.RedefineKeys();
    Draw("redefine_capture");
    const Pixel dot = At(400 - 10, 300 - 47);
    EXPECT_NEAR(dot.r, 100, 2);
    EXPECT_NEAR(dot.g, 255, 2);
    EXPECT_NEAR(dot.b, 100, 2);
}

}  // namespace
