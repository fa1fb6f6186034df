// The overlay pages through the real update: keys held on a fake keyboard
// reach the pages through the poll and the default bindings, and clicks of a
// fake mouse through the poll and the update's sample of the button. From the
// options page to the name entry, the redefinition page and back, and the
// settings file that the way out writes.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"

namespace {

enum { kSpace = 32, kEnter = 257, kEscape = 256, kUp = 265, kDown = 264, kLeft = 263, kG = 71, kV = 86 };

struct PagesFlow : ::testing::Test {
    TempDir home;
    FakeClock clock{5000000};
    FakeInput input;
    std::unique_ptr<MyGame> g = NewGame(home);
    LogCapture log;

    void SetUp() override {
        GameStartTime = clock.Now() - 100000;
        PrepareDrawing(*g);
        g->SetDefaultSettings();
        g->FlushKeys();
        g->KeyDefaults();
        g->LoadTo = 0;
        g->Active = 1;
        input.Focus(true);
        // A paused game with the options open, as the pause menu leaves it.
        g->GameMode = ModePlay;
        g->SubMode = SubModePlay;
        g->Paused = 1;
        g->MenuPage = PageOptions;
        g->OptionSelected = 0;
        g->LockKeys();
    }
    void Update() {
        clock.Advance(17);
        ASys.DrawTo = 0;
        g->Update();
    }
    void Tap(int key, int times = 1) {
        for (int i = 0; i < times; i++) {
            input.Key(key, true);
            Update();
            input.Key(key, false);
            Update();
        }
    }
    // A click of the left button at a canvas position, held for 9 updates
    // (150 ms) and then let go for 3, as a person clicks.
    void Click(float x, float y) {
        input.Cursor(x, y);
        input.Mouse(0, true);
        for (int i = 0; i < 9; i++) Update();
        input.Mouse(0, false);
        for (int i = 0; i < 3; i++) Update();
    }
    int32_t SettingsFileInt(int index) {
        std::vector<unsigned char> b = ReadBytes(home.file("Settings.sav"));
        size_t at = static_cast<size_t>(index) * 4;
        if (b.size() < at + 4) return -1;
        return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
    }
};

TEST_F(PagesFlow, VolumeNameAndABindingChangedByKeysReachTheSettingsFile) {
    Update();
    // The effects volume: down to its row, one step left.
    Tap(kDown);
    Tap(kLeft);
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 6);

    // The name: Space on "Online Name" opens the keyboard on SPACE; up
    // selects "c", Space types it, button 4 (V) finishes.
    Tap(kDown, 2);
    Tap(kSpace);
    ASSERT_EQ(g->MenuPage, PageEnterYourName);
    Tap(kUp);
    Tap(kSpace);
    Tap(kV);
    ASSERT_EQ(g->MenuPage, PageOptions);
    EXPECT_EQ(g->ShowName(), "c           ");

    // The controller: Enter opens the pad on Test; down twice reaches Up;
    // a capture takes G; up three times reaches Save.
    Tap(kDown, 7);
    EXPECT_EQ(g->OptionSelected, 7);
    Tap(kEnter);
    ASSERT_EQ(g->MenuPage, PageRedefineKeys);
    Tap(kDown, 2);
    Tap(kSpace);
    for (int i = 0; i < 3; i++) Update();
    Tap(kG);
    EXPECT_TRUE(log.contains("Button Caught 71\n"));
    Tap(kUp, 3);
    Tap(kSpace);
    ASSERT_EQ(g->MenuPage, PageOptions);

    // Escape leaves the options; the save runs over the next updates.
    Tap(kEscape);
    EXPECT_EQ(g->MenuPage, PageNone);
    EXPECT_EQ(g->Paused, 1);   // back to the pause menu
    for (int i = 0; i < 100 && g->SaveStep > 0; i++) Update();
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(SettingsFileInt(SfxVolumeSetting), 6);
    EXPECT_EQ(SettingsFileInt(PlayerName), g->Int64('c'));
    EXPECT_EQ(SettingsFileInt(100 + 0 * kBindingRows + 63), kG);   // control 0, newest binding
}

// The update samples the button before it polls, so in the first update of
// a press the sample still says up while the pointer's own record already
// says down, and in the first update after it the other way round. Whatever
// the two say, a first click on a row selects it and the second acts on it.
TEST_F(PagesFlow, EachMouseClickOnARowDoesOneThing) {
    ASys.offx = 400;   // the window's pixels are the canvas's units
    ASys.offy = 300;
    OverscanScaleX = OverscanScaleY = 1;
    g->OptionsScroll = -300;   // "Online Name" at y 134, "Motion Reduction" at 362
    g->OptionSelected = 4;     // "Fullscreen [F11]", at 276: no scrolling
    Update();

    Click(400, 362);
    EXPECT_EQ(g->OptionSelected, 5);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    Click(400, 362);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 1);
    Click(400, 362);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);

    Click(400, 134);
    EXPECT_EQ(g->OptionSelected, 3);
    EXPECT_EQ(g->MenuPage, PageOptions);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    Click(400, 134);
    EXPECT_EQ(g->MenuPage, PageEnterYourName);
    EXPECT_EQ(g->OptionsScroll, -300);   // no press turned into a drag
}

// The click on the pause menu's options picture opens the page with every
// latch set: the same press, still held, must not act on the row that lies
// under the pointer on the page.
TEST_F(PagesFlow, TheClickThatOpensTheOptionsDoesNothingOnThem) {
    ASys.offx = 400;
    ASys.offy = 300;
    OverscanScaleX = OverscanScaleY = 1;
    ASys.iFramesSquare[50] = 64;    // the pause menu's pictures: 64 units square
    g->MenuPage = PageNone;
    g->PauseChoice = 1;
    g->PauseSlide = 0;              // the row of pictures in place, at y 472
    g->OptionSelected = 5;          // "Motion Reduction", lifted to y 472
    g->OptionsScroll = 472 + 8 - 662;
    Update();

    Click(580, 472);   // the options picture, at x 600
    EXPECT_EQ(g->MenuPage, PageOptions);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    EXPECT_EQ(g->OptionSelected, 5);
}

}  // namespace
