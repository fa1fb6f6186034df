// The framework's input calls: the poll's switches, the screenshot name,
// flags with their pad equivalents, range checks, pointers and buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FakeInput.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Each test starts with keys cleared, an 800x600 canvas centred at (400, 300), pads mixed into the
// flags (MixJoy 1), the game active, the debug overlay on, home "/home/player" and all touch
// records zeroed. clock and in are members, so every test gets fresh ones.
class InputApi : public ::testing::Test {
protected:
    void SetUp() override {
        ASys.ClearKeys();
        ASys.CanvasWidth = 800;
        ASys.CanvasHeight = 600;
        ASys.VirtualWidth = 800.0f;
        ASys.offx = 400.0f;
        ASys.offy = 300.0f;
        g.MixJoy = 1;
        g.Active = 1;
        g.DebugMode = 1;
        g.ScreenshotMode = 0;
        g.GameNum = 575;
        snprintf(g.home, sizeof g.home, "/home/player");
        memset(ASys.Touch, 0, sizeof ASys.Touch);
    }
    // One poll with nothing pressed lets the game see the pad at rest. Later tests show a pad
    // counts only after that.
    void PadAtRest(int j) {
        in.PlugJoy(j, 6, 16);
        g.PollInput(0);
    }
    FakeClock clock;
    FakeInput in;
    MyGame& g = ThisGame;
};

// Key 290 (F1 by the test name) held over five polls toggles the overlay once, from 1 to 0. It
// toggles back only after a release and a new press.
TEST_F(InputApi, HeldF1TogglesTheOverlayOncePerPress) {
    in.Key(290, true);
    for (int i = 0; i < 5; i++) g.PollInput(0);
    EXPECT_EQ(g.DebugMode, 0);
    in.Key(290, false);
    g.PollInput(0);
    EXPECT_EQ(g.DebugMode, 0);
    in.Key(290, true);
    g.PollInput(0);
    g.PollInput(0);
    EXPECT_EQ(g.DebugMode, 1);
}

// Key 291 (F2 by the test name) works the same way for screenshot mode: 0, then 1, then 0 again.
TEST_F(InputApi, HeldF2TogglesScreenshotModeOncePerPress) {
    in.Key(291, true);
    for (int i = 0; i < 5; i++) g.PollInput(0);
    EXPECT_EQ(g.ScreenshotMode, 1);
    in.Key(291, false);
    g.PollInput(0);
    in.Key(291, true);
    g.PollInput(0);
    EXPECT_EQ(g.ScreenshotMode, 0);
}

TEST_F(InputApi, FocusLossGivesActiveMinusOne) {
    g.PollInput(0);
    EXPECT_EQ(g.Active, 1);
    in.Focus(false);
    g.PollInput(0);
    EXPECT_EQ(g.Active, -1);
}

// The key press and the close request are each checked alone: GameBreak is reset to 0 between
// them.
TEST_F(InputApi, F4OrTheCloseRequestQuitsForGood) {
    g.GameBreak = 0;
    g.PollInput(0);
    EXPECT_EQ(g.GameBreak, 0);
    in.Key(293, true);
    g.PollInput(0);
    in.Key(293, false);
    g.PollInput(0);
    EXPECT_EQ(g.GameBreak, 1);
    g.GameBreak = 0;
    in.Close(true);
    g.PollInput(0);
    EXPECT_EQ(g.GameBreak, 1);
}

// Seven polls 100 ms apart plus one 300 ms later span exactly 1000 ms, so the published count is
// 8. After the clock jumps back 5000 ms, the next poll reads 1.
TEST_F(InputApi, UpdateCountIsSampledOnceASecond) {
    g.UpdateSec = g.Mills();
    for (int i = 0; i < 7; i++) {
        clock.Advance(100);
        g.PollInput(0);
    }
    clock.Advance(300);
    g.PollInput(0);
    EXPECT_EQ(g.UpdateCount, 8);
    clock.Advance(-5000);
    g.PollInput(0);
    EXPECT_EQ(g.UpdateCount, 1);
}

// The expected name is home, then Screenshot_<game number>_<date>_<time>.png, with zero-padded
// fields.
TEST_F(InputApi, ScreenshotNameCarriesHomeGameNumberAndTime) {
    clock.SetLocal(2018, 3, 7, 9, 5, 2);
    g.PollInput(0);
    EXPECT_STREQ(ASys.ScreenshotName, "/home/player/Screenshot_575_2018-03-07_09-05-02.png");
}

// 127 characters must still be written. Longer names leave the name empty instead of cut, leave
// MusicPlaying untouched, and log a single line across all four polls.
TEST_F(InputApi, ScreenshotNameThatWouldBeCutIsNotWrittenAtAll) {
    clock.SetLocal(2018, 3, 7, 9, 5, 2);
    const size_t fixed = strlen("/Screenshot_575_2018-03-07_09-05-02.png");
    // Exactly 127 characters still fit.
    std::string home(127 - fixed, 'h');
    snprintf(g.home, sizeof g.home, "%s", home.c_str());
    g.PollInput(0);
    EXPECT_EQ(strlen(ASys.ScreenshotName), 127u);

    LogCapture log;
    for (size_t len : {128 - fixed, size_t(4000)}) {
        std::string longer(len, 'h');
        snprintf(g.home, sizeof g.home, "%s", longer.c_str());
        // The buffer is filled with 'x' so a name left unwritten would show up.
        memset(ASys.ScreenshotName, 'x', sizeof ASys.ScreenshotName);
        int32_t after = ASys.MusicPlaying;
        g.PollInput(0);
        g.PollInput(0);
        EXPECT_STREQ(ASys.ScreenshotName, "");
        EXPECT_EQ(ASys.MusicPlaying, after);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Screenshot path too long"));
}

struct PadFlagCase {
    int flag;
    int button;     // -1: none
    int axis;       // -1: none
    float reading;  // of the axis
};

// For each flag, the mapped pad button sets it. Axis readings count only past half (0.48 does not,
// 0.6 does). MixJoy 0 removes the pad's part.
TEST_F(InputApi, PlayKeyCountsEachFlagsPadEquivalent) {
    const PadFlagCase cases[] = {
        {FlagUp, 10, 1, -0.6f},   {FlagLeft, 13, 0, -0.6f},  {FlagRight, 11, 0, 0.6f},
        {FlagDown, 12, 1, 0.6f},  {FlagButton1, 0, -1, 0},   {FlagButton2, 1, -1, 0},
        {FlagButton3, 2, -1, 0},  {FlagButton4, 3, -1, 0},   {FlagButton5, 4, -1, 0},
        {FlagButton6, 5, -1, 0},  {FlagEnter, 7, -1, 0},     {FlagEscape, 6, -1, 0},
    };
    PadAtRest(2);
    for (const PadFlagCase& c : cases) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(g.PlayKey(c.flag), 0);
        in.JoyButton(2, c.button, true);
        g.PollInput(0);
        EXPECT_EQ(g.PlayKey(c.flag), 1);
        EXPECT_EQ(g.PlayKeyAll(c.flag), 1);
        g.MixJoy = 0;
        EXPECT_EQ(g.PlayKey(c.flag), 0);
        g.MixJoy = 1;
        in.JoyButton(2, c.button, false);
        if (c.axis >= 0) {
            in.Axis(2, c.axis, c.reading * 0.8f);  // 0.48: not past half
            g.PollInput(0);
            EXPECT_EQ(g.PlayKey(c.flag), 0);
            in.Axis(2, c.axis, c.reading);
            g.PollInput(0);
            EXPECT_EQ(g.PlayKey(c.flag), 1);
            in.Axis(2, c.axis, 0);
        }
        g.PollInput(0);
        EXPECT_EQ(g.PlayKey(c.flag), 0);
    }
}

// The button is already down at the first poll, so the pad is never seen at rest and is ignored.
TEST_F(InputApi, PadEquivalentsNeedAPadSeenAtRest) {
    in.PlugJoy(0, 6, 16);
    in.JoyButton(0, 0, true);
    g.PollInput(0);
    EXPECT_EQ(g.PlayKey(FlagButton1), 0);
}

// With PollInput(1), a positive reading on axis 1 must count as up, not down.
TEST_F(InputApi, StickUpAfterInvertYStillReadsAsUp) {
    PadAtRest(0);
    in.Axis(0, 1, 0.7f);
    g.PollInput(1);
    EXPECT_EQ(g.PlayKey(FlagUp), 1);
    EXPECT_EQ(g.PlayKey(FlagDown), 0);
}

// The Enter key (257 by the test name) sets three flags at once.
TEST_F(InputApi, EnterIsConfirmAndButtonOne) {
    in.Key(257, true);
    g.PollInput(0);
    EXPECT_EQ(g.PlayKey(FlagEnter), 1);
    EXPECT_EQ(g.PlayKey(FlagButton1), 1);
    EXPECT_EQ(g.PlayKey(FlagFocus), 1);
}

// Out-of-range indexes read 0: Joy takes 0 to 15, KeyValue takes columns 0 to 15 and rows 0 to 63,
// and JoyAxis(48) and JoyAxis(0, 4) are out of range. SetKey(0, 65) lands in row 63, and the loop
// at the end shows out-of-range SetKey calls change no other entry.
TEST_F(InputApi, OutOfRangeIndexesReadZeroAndWriteNothing) {
    PadAtRest(0);
    in.JoyButton(0, 0, true);
    in.Axis(0, 0, 0.9f);
    in.Key(257, true);
    g.SetKey(0, 65);
    g.PollInput(0);
    // Even with a value stored at Keyv[16], Joy(16) must still read 0.
    ASys.Keyv[16] = 0.5f;
    ASys.Touch[0][PointerDown] = 1;
    EXPECT_EQ(g.PlayKey(-1), 0);
    EXPECT_EQ(g.PlayKey(128), 0);
    EXPECT_EQ(g.Joy(-1), 0.0f);
    EXPECT_EQ(g.Joy(16), 0.0f);
    EXPECT_EQ(g.KeyValue(0, 63), 65);
    EXPECT_EQ(g.KeyValue(-1, 63), 0);
    EXPECT_EQ(g.KeyValue(16, 63), 0);
    EXPECT_EQ(g.KeyValue(0, 64), 0);
    EXPECT_EQ(g.KeyValue(0, -1), 0);
    EXPECT_EQ(g.JoyDown(0, 0), 1);
    EXPECT_EQ(g.JoyDown(0, 4), 0);
    EXPECT_EQ(g.JoyDown(0, -1), 0);
    EXPECT_EQ(g.JoyDown(100, 0), 0);
    EXPECT_EQ(g.JoyDown(-1), 0);
    EXPECT_FLOAT_EQ(g.JoyAxis(0), 0.9f);
    EXPECT_EQ(g.JoyAxis(48), 0.0f);
    EXPECT_EQ(g.JoyAxis(-1), 0.0f);
    EXPECT_EQ(g.JoyAxis(0, 4), 0.0f);
    EXPECT_EQ(g.MouseDown(0), 1);
    EXPECT_EQ(g.MouseDown(10), 0);
    EXPECT_EQ(g.MouseX(-1), 0.0f);
    EXPECT_EQ(g.TouchHeld(10), 0);
    EXPECT_EQ(g.TouchDown_Alt(-3), 0);
    g.SetKey(16, 66);
    g.SetKey(-1, 67);
    for (int c = 0; c < kControls; c++)
        for (int r = 0; r < kBindingRows; r++)
            if (!(c == 0 && r == 63)) {
                EXPECT_EQ(ASys.redef[r][c], 0);
            }
}

TEST_F(InputApi, SticksSumOverCountingPads) {
    PadAtRest(0);
    PadAtRest(1);
    in.PlugJoy(2, 6, 16);
    in.JoyButton(2, 0, true);  // never at rest: does not count
    in.Axis(0, 0, 0.5f);
    in.Axis(1, 0, 0.25f);
    in.Axis(2, 0, 0.5f);
    in.Axis(0, 1, -0.5f);
    g.PollInput(0);
    EXPECT_FLOAT_EQ(g.StickX(), 0.75f);
    EXPECT_FLOAT_EQ(g.StickY(), -0.5f);
}

TEST_F(InputApi, ControlValuesAndBindingCalls) {
    g.SetKey(10, 90);
    in.Key(90, true);
    g.PollInput(0);
    EXPECT_EQ(g.Joy(10), 1.0f);
    EXPECT_EQ(g.KeyValue(10, 63), 90);
    g.LockForGet();
    // Right after LockForGet, GetKey returns -1.
    EXPECT_EQ(g.GetKey(), -1);
    ASys.FillKeyNames();
    EXPECT_EQ(g.KeyName(90), "[ Z ]");
    EXPECT_EQ(g.KeyName(0), "N/A");
    // FlushKeys empties the binding made by SetKey(10, 90).
    g.FlushKeys();
    EXPECT_EQ(g.KeyValue(10, 63), 0);
}

struct InCase {
    float px, py;
    int want;
};

// The rectangle (x, y, w, h) includes its edges, here 100 to 150 by 100 to 130. A pointer at
// exactly (0, 0) counts as absent. A hit returns the record index plus one.
TEST_F(InputApi, MouseInIncludesEdgesAndIgnoresAbsentPointers) {
    const InCase cases[] = {
        {100, 100, 1}, {150, 130, 1}, {125, 115, 1}, {99.9f, 110, 0}, {150.1f, 110, 0},
        {0, 0, 0},     {-5, -5, 0},   {0, 110, 0},
    };
    for (const InCase& c : cases) {
        ASys.Touch[0][PointerX] = c.px;
        ASys.Touch[0][PointerY] = c.py;
        EXPECT_EQ(g.MouseIn(100, 100, 50, 30), c.want) << c.px << "," << c.py;
    }
    // A rectangle that holds the origin still ignores a pointer at (0, 0).
    ASys.Touch[0][PointerX] = 0;
    ASys.Touch[0][PointerY] = 0;
    EXPECT_EQ(g.MouseIn(-10, -10, 20, 20), 0);
    ASys.Touch[0][PointerX] = 0;
    ASys.Touch[0][PointerY] = 5;
    EXPECT_EQ(g.MouseIn(-10, -10, 20, 20), 1);
    // Record 3 is found when record 0 is elsewhere.
    ASys.Touch[3][PointerX] = 120;
    ASys.Touch[3][PointerY] = 110;
    EXPECT_EQ(g.MouseIn(100, 100, 50, 30), 4);
    EXPECT_EQ(g.MouseIn_Centered(125, 115, 50, 30), 4);
    // Record 3 at (120, 110) is distance 3 from (120, 113), so it is inside a radius-3 circle
    // including its edge. At (120, 114) the distance is 4, so it is outside.
    EXPECT_EQ(g.MouseIn_Radius(120, 113, 3), 4);
    EXPECT_EQ(g.MouseIn_Radius(120, 114, 3), 0);
}

TEST_F(InputApi, MdallSeesAnyPointerDown) {
    EXPECT_EQ(g.mdall(), 0);
    // mdall checks every record, not only record 0; record 9 alone is enough.
    ASys.Touch[9][PointerDown] = 1;
    EXPECT_EQ(g.mdall(), 1);
}

TEST_F(InputApi, BumpCursorGoesThroughTheBackEnd) {
    // The cursor move must reach the fake back end as position (816, 300).
    g.BumpCursor();
    EXPECT_EQ(in.setX, 816);
    EXPECT_EQ(in.setY, 300);
}

}  // namespace
