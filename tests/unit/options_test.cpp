// The options page, stepped headless with scripted control values and
// pointer positions: each row's effect on the settings, the sliders' ranges,
// the selection, the ways out, clicking and dragging.
#include <gtest/gtest.h>

#include <cstring>

#include "DrawTestSupport.h"
#include "GameFixture.h"

namespace {

struct OptionsFixture : DrawingGameTest {
    void SetUp() override {
        DrawingGameTest::SetUp();
        g->SetDefaultSettings();
        g->KeyDefaults();
        g->MenuPage = PageOptions;
        g->OptionSelected = 0;
        g->OptionsScroll = 0;
        for (int32_t& l : g->KeyLatch) l = 0;
        for (int32_t& l : g->TouchLatch) l = 0;
        ReleaseAll();
    }
    void ReleaseAll() {
        for (float& v : ASys.Keyv) v = 0;
        for (int32_t& b : ASys.Button) b = 0;
        Pointer(-100, -100, false);
    }
    void Control(int n, float v) { ASys.Keyv[n] = v; }
    void Pointer(float x, float y, bool down) { PointAt(*g, x, y, down); }
    void Step() {
        ASys.DrawTo = 0;   // one update's queue
        g->Options();
    }
    // Holds a control for one update, then lets it go for one.
    void Press(int control) {
        Control(control, 1);
        Step();
        Control(control, 0);
        Step();
    }
};

// ---- what each row does ----

struct RowCase {
    int row;
    int setting;       // -1: an action row
    int before, after; // of the setting, on a confirm
};

TEST_F(OptionsFixture, ConfirmOnEachSettingRowChangesOnlyItsSetting) {
    const RowCase table[] = {
        {1, SfxVolumeSetting, 7, 0},        {1, SfxVolumeSetting, 0, 10},
        {2, MusicVolumeSetting, 7, 0},      {2, MusicVolumeSetting, 0, 10},
        {5, MotionReductionSetting, 0, 1},  {5, MotionReductionSetting, 1, 0},
        {6, OverscanSetting, 3, 0},         {6, OverscanSetting, 0, 10},
        {8, InvertYSetting, 1, 0},          {8, InvertYSetting, 0, 1},
        {9, DebugStatsSetting, 0, 1},       {9, DebugStatsSetting, 1, 0},
    };
    for (const RowCase& c : table) {
        SCOPED_TRACE(c.row);
        g->Settings[c.setting] = c.before;
        int32_t before[kSettings];
        memcpy(before, g->Settings, sizeof before);
        g->OptionSelected = c.row;
        Press(10);
        EXPECT_EQ(g->Settings[c.setting], c.after);
        before[c.setting] = c.after;
        EXPECT_EQ(memcmp(before, g->Settings, sizeof before), 0);
        EXPECT_EQ(g->MenuPage, PageOptions);
    }
}

TEST_F(OptionsFixture, DebugStatsSwitchesTheOverlayWithTheSetting) {
    g->OptionSelected = 9;
    g->DebugMode = 0;
    Press(10);
    EXPECT_EQ(g->DebugMode, 1);
    Press(11);   // button 2 confirms too
    EXPECT_EQ(g->Settings[DebugStatsSetting], 0);
    EXPECT_EQ(g->DebugMode, 0);
}

struct ActionCase {
    int row;
    int page;   // MenuPage after the activation
};

TEST_F(OptionsFixture, ActionRowsActAndTouchNoSetting) {
    const ActionCase table[] = {{0, PageNone}, {3, PageEnterYourName}, {4, PageOptions}, {7, PageRedefineKeys}};
    for (const ActionCase& c : table) {
        SCOPED_TRACE(c.row);
        g->MenuPage = PageOptions;
        g->SaveStep = 0;
        g->RedefRow = 3;
        int32_t before[kSettings];
        memcpy(before, g->Settings, sizeof before);
        const int32_t fullscreen = isFullscreen;
        g->OptionSelected = c.row;
        Control(10, 1);
        Step();
        EXPECT_EQ(memcmp(before, g->Settings, sizeof before), 0);
        EXPECT_EQ(g->MenuPage, c.page);
        // Every action relatches the inputs so the held confirm acts no more.
        EXPECT_EQ(g->KeyLatch[10], 1);
        EXPECT_EQ(isFullscreen != fullscreen, c.row == 4);
        if (c.row == 0) {
            EXPECT_EQ(g->SaveStep, 1);
        }
        if (c.row == 3) {
            EXPECT_EQ(g->OptionSelected, 0);
        }
        if (c.row == 7) {
            EXPECT_EQ(g->RedefRow, -1);
            EXPECT_EQ(g->RedefColumn, 0);
        }
        ReleaseAll();
        for (int32_t& l : g->KeyLatch) l = 0;
        if (c.row == 4) g->FlipFullscreen();   // back as it was
    }
}

TEST_F(OptionsFixture, TheOnlineNameRowShowsTheName) {
    EXPECT_EQ(g->ShowName(), "Enter Your Name");
    g->SetNameCode(0, g->Int64('A'));
    g->SetNameCode(1, g->Int64('l'));
    EXPECT_EQ(g->ShowName(), "Al          ");
}

// ---- sliders ----

TEST_F(OptionsFixture, SlidersStepByOneWithinZeroToTen) {
    g->OptionSelected = 1;
    g->Settings[SfxVolumeSetting] = 1;
    Press(3);
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 0);
    Press(3);
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 0);
    for (int i = 0; i < 12; i++) Press(1);
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 10);
}

TEST_F(OptionsFixture, AHeldDirectionStepsOnceUntilItFallsBelowPointThree) {
    g->OptionSelected = 6;
    g->Settings[OverscanSetting] = 5;
    Control(1, 1);
    for (int i = 0; i < 5; i++) Step();
    EXPECT_EQ(g->Settings[OverscanSetting], 6);
    Control(1, 0.35f);   // not yet let go
    Step();
    Control(1, 1);
    Step();
    EXPECT_EQ(g->Settings[OverscanSetting], 6);
    Control(1, 0.2f);
    Step();
    Control(1, 1);
    Step();
    EXPECT_EQ(g->Settings[OverscanSetting], 7);
}

TEST_F(OptionsFixture, APressOnTheSelectedSliderSetsTheValueUnderThePointerThenDrags) {
    g->OptionSelected = 2;
    g->OptionsScroll = 0;
    g->Settings[MusicVolumeSetting] = 7;
    // Music Volume sits at 292, lifted to (392, 284); dot k at 232 + 29.09 (k + 1).
    const float step = 320.0f / 11;
    Pointer(392 - 160 + step * 3, 284, true);
    Step();
    EXPECT_EQ(g->Settings[MusicVolumeSetting], 2);
    EXPECT_EQ(g->KeyLatch[2], -1);   // now a drag
    Pointer(392 - 160 + step * 9, 284, true);
    Step();
    EXPECT_EQ(g->Settings[MusicVolumeSetting], 2);
}

// ---- selection ----

TEST_F(OptionsFixture, UpAndDownStopAtTheFirstAndLastRow) {
    g->OptionSelected = 9;
    Press(2);
    EXPECT_EQ(g->OptionSelected, 9);
    EXPECT_EQ(g->OptionCount, 10);
    g->OptionSelected = 0;
    Press(0);
    EXPECT_EQ(g->OptionSelected, 0);
    Press(2);
    Press(2);
    EXPECT_EQ(g->OptionSelected, 2);
}

TEST_F(OptionsFixture, ARowIndexLeftOutOfRangeByTheNameScreenIsBroughtBackFirst) {
    // The name screens use the same index as their cursor (up to 23).
    g->OptionSelected = 23;
    g->Settings[DebugStatsSetting] = 0;
    Control(10, 1);
    Step();
    EXPECT_EQ(g->OptionSelected, 9);
    EXPECT_EQ(g->Settings[DebugStatsSetting], 1);   // the last row acted at once
    g->OptionSelected = -5;
    ReleaseAll();
    Step();
    EXPECT_EQ(g->OptionSelected, 0);
}

TEST_F(OptionsFixture, TheSelectedRowScrollsIntoViewSixteenUnitsAnUpdate) {
    g->OptionSelected = 9;   // Debug Stats at 1118
    g->OptionsScroll = 0;
    Step();
    EXPECT_EQ(g->OptionsScroll, -16);
    for (int i = 0; i < 100; i++) Step();
    const int y = 1118 + g->OptionsScroll;
    EXPECT_LE(y, 600 - 80);
    EXPECT_GT(y, 600 - 80 - 16);
    g->OptionSelected = 0;
    Step();
    EXPECT_EQ(y - 1118 + 16, g->OptionsScroll);
}

// ---- ways out ----

TEST_F(OptionsFixture, EscapeLeavesEvenWhenHeldSinceTheLockAndKeepsTheSelection) {
    g->LockKeys();
    g->OptionSelected = 6;
    g->OptionsScroll = -300;   // Overscan (748) at 448, in view
    ASys.Button[FlagEscape] = 1;
    Step();
    EXPECT_EQ(g->MenuPage, PageNone);
    EXPECT_EQ(g->SaveStep, 1);
    EXPECT_EQ(g->OptionSelected, 6);
    EXPECT_EQ(g->OptionsScroll, -300);
}

TEST_F(OptionsFixture, ControlNineLeavesOncePerPress) {
    g->LockKeys();
    Control(9, 1);
    Step();
    EXPECT_EQ(g->MenuPage, PageOptions);   // held since the lock
    Control(9, 0);
    Step();
    Control(9, 1);
    Step();
    EXPECT_EQ(g->MenuPage, PageNone);
    EXPECT_EQ(g->SaveStep, 1);
    EXPECT_EQ(g->KeyLatch[15], 1);
}

TEST_F(OptionsFixture, AfterTheLockNothingActsUntilConfirmIsReleased) {
    g->LockKeys();
    g->OptionSelected = 5;
    Control(10, 1);
    for (int i = 0; i < 3; i++) Step();
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    Control(10, 0);
    Step();
    Control(10, 1);
    Step();
    EXPECT_EQ(g->Settings[MotionReductionSetting], 1);
}

// ---- the pointer ----

TEST_F(OptionsFixture, AFirstClickSelectsARowAndASecondFlipsIt) {
    g->OptionsScroll = -400;   // Motion Reduction (662) at 262
    g->OptionSelected = 4;     // Fullscreen, at 176: in view
    Pointer(400, 262, true);
    Step();
    EXPECT_EQ(g->OptionSelected, 5);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    Step();   // still held: no drag, no flip
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
    EXPECT_EQ(g->OptionsScroll, -400);
    Pointer(400, 262, false);
    Step();
    Pointer(400, 262, true);   // inside the lifted box too
    Step();
    EXPECT_EQ(g->Settings[MotionReductionSetting], 1);
}

// The update samples the button before its poll; the page reads only that
// sample, whatever the pointer's own record says by then.
TEST_F(OptionsFixture, RowsReadTheUpdatesSampleOfTheButtonNotItsStateNow) {
    g->OptionsScroll = -400;   // Motion Reduction (662) at 262
    g->OptionSelected = 4;
    Pointer(400, 262, false);
    ASys.Touch[0][PointerDown] = 1;   // down now, up when sampled
    Step();
    EXPECT_EQ(g->OptionSelected, 4);
    Pointer(400, 262, true);
    ASys.Touch[0][PointerDown] = 0;   // up now, down when sampled
    Step();
    EXPECT_EQ(g->OptionSelected, 5);
    EXPECT_EQ(g->Settings[MotionReductionSetting], 0);
}

TEST_F(OptionsFixture, APressOnEmptySpaceDragsTheList) {
    g->OptionSelected = 1;
    g->OptionsScroll = 0;
    Pointer(50, 300, true);
    Step();
    EXPECT_EQ(g->KeyLatch[2], -1);
    Pointer(50, 260, true);
    Step();
    EXPECT_EQ(g->OptionsScroll, -40);
    Pointer(50, 250, true);
    Step();
    EXPECT_EQ(g->OptionsScroll, -50);
    // While the drag runs no row takes the pointer.
    Pointer(400, 206 - 50, true);
    Step();
    EXPECT_EQ(g->OptionSelected, 1);
    Pointer(400, 206 - 50, false);
    Step();
    EXPECT_EQ(g->KeyLatch[2], 0);
}

TEST_F(OptionsFixture, RowsFarOffScreenAreNotDrawnButStillCount) {
    g->OptionsScroll = -3000;
    g->OptionSelected = 4;
    Step();
    EXPECT_EQ(g->OptionCount, 10);
    // Only the corner marks (four rectangles) are drawn over the backdrop.
    int rects = 0;
    for (int i = 0; i < ASys.DrawTo; i++) rects += QueuedRecord(i)[0] == KindRect;
    EXPECT_EQ(rects, 4);
}

}  // namespace
