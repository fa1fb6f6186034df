// The back end's input poll: fixed flags, pointer record, hot keys and
// joysticks, read through a fake input source.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeInput.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// The canvas and the virtual width are both 800, with the offset at the canvas centre and no
// overscan. Window pixels therefore map one to one onto virtual coordinates unless a test changes
// the canvas.
class Poll : public ::testing::Test {
protected:
    void SetUp() override {
        ASys.CanvasWidth = 800;
        ASys.CanvasHeight = 600;
        ASys.VirtualWidth = 800.0f;
        ASys.offx = 400.0f;
        ASys.offy = 300.0f;
        OverscanScaleX = OverscanScaleY = 1.0f;
    }
    // PollInputB reads keys, cursor, mouse buttons, focus, close requests and pads from this
    // source, and BumpCursorSys leaves its cursor target in setX and setY.
    FakeInput in;
};

struct FlagCase {
    int key;
    int flag;
};

// Every key of the fixed-flag table, with the flag it sets.
const FlagCase kFlagCases[] = {
    {265, FlagUp},      {87, FlagUp},       {328, FlagUp},      {263, FlagLeft},    {65, FlagLeft},
    {324, FlagLeft},    {262, FlagRight},   {68, FlagRight},    {326, FlagRight},   {264, FlagDown},
    {83, FlagDown},     {325, FlagDown},    {322, FlagDown},    {90, FlagButton1},  {74, FlagButton1},
    {32, FlagButton1},  {257, FlagButton1}, {327, FlagButton1}, {88, FlagButton2},  {75, FlagButton2},
    {341, FlagButton2}, {345, FlagButton2}, {329, FlagButton2}, {67, FlagButton3},  {76, FlagButton3},
    {340, FlagButton3}, {344, FlagButton3}, {86, FlagButton4},  {73, FlagButton4},  {342, FlagButton4},
    {346, FlagButton4}, {66, FlagButton5},  {85, FlagButton5},  {78, FlagButton6},  {79, FlagButton6},
    {291, FlagF2},      {300, FlagF11},     {299, FlagF10},     {298, FlagF9},      {290, FlagF1},
    {257, FlagEnter},   {256, FlagEscape},  {293, FlagQuit}};

// Each pass presses one key, polls and releases it. The next pass's poll picks up the release,
// because flags follow the keys held at each poll.
TEST_F(Poll, EachFixedKeySetsItsFlagAndNoUnrelatedOne) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.key);
        in.Key(c.key, true);
        ASys.PollInputB(0);
        EXPECT_EQ(ASys.Button[c.flag], 1);
        int set = 0;
        // Scans slots 0 to 126 and skips the focus flag, because that flag is 1 or -1 and never
        // zero.
        for (int f = 0; f < 127; f++)
            if (f != FlagFocus && ASys.Button[f] != 0) set++;
        // Enter is both button 1 and confirm; every other key sets one flag.
        EXPECT_EQ(set, c.key == 257 ? 2 : 1);
        in.Key(c.key, false);
    }
}

// Flags mirror the keys held at every poll rather than key presses, so a held key stays set until
// the first poll after its release.
TEST_F(Poll, HeldKeyKeepsItsFlagAndTheNextPollAfterReleaseClearsIt) {
    in.Key(90, true);
    for (int i = 0; i < 3; i++) {
        ASys.PollInputB(0);
        EXPECT_EQ(ASys.Button[FlagButton1], 1);
    }
    in.Key(90, false);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[FlagButton1], 0);
}

TEST_F(Poll, FocusFlagIsOneOrMinusOneNeverZero) {
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[FlagFocus], 1);
    in.Focus(false);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[FlagFocus], -1);
}

TEST_F(Poll, CloseRequestSetsQuit) {
    in.Close(true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[FlagQuit], 1);
}

TEST_F(Poll, EntryOneTwentySevenIsNeverWritten) {
    ASys.Button[127] = 42;
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[127], 42);
}

// Wireframe tracks whether key 298 is held at each poll.
TEST_F(Poll, WireframeFollowsF9) {
    in.Key(298, true);
    ASys.PollInputB(0);
    EXPECT_EQ(Wireframe, 1);
    in.Key(298, false);
    ASys.PollInputB(0);
    EXPECT_EQ(Wireframe, 0);
}

// With the button up, the old position keeps -100 and the hold count and deltas stay zero, even
// though the cursor moved by (20,10).
TEST_F(Poll, PointerWithButtonUpHasNoHistory) {
    in.Cursor(500, 350);
    ASys.PollInputB(0);
    in.Cursor(520, 360);
    ASys.PollInputB(0);
    const float* p = ASys.Touch[0];
    EXPECT_FLOAT_EQ(p[PointerX], 520);
    EXPECT_FLOAT_EQ(p[PointerY], 360);
    EXPECT_FLOAT_EQ(p[PointerOldX], -100);
    EXPECT_FLOAT_EQ(p[PointerOldY], -100);
    EXPECT_FLOAT_EQ(p[PointerHeld], 0);
    EXPECT_FLOAT_EQ(p[PointerDX], 0);
    EXPECT_FLOAT_EQ(p[PointerDY], 0);
}

// The old position is the one seen by the previous poll, when the button was still up. The first
// poll with the button down therefore gives (510-500, 345-350) = (10,-5), and the hold count then
// rises by one per poll.
TEST_F(Poll, FirstPollWithButtonDownAlreadyGivesItsMovement) {
    in.Cursor(500, 350);
    ASys.PollInputB(0);
    in.Mouse(0, true);
    in.Cursor(510, 345);
    ASys.PollInputB(0);
    const float* p = ASys.Touch[0];
    EXPECT_FLOAT_EQ(p[PointerDown], 1);
    EXPECT_FLOAT_EQ(p[PointerHeld], 1);
    EXPECT_FLOAT_EQ(p[PointerOldX], 500);
    EXPECT_FLOAT_EQ(p[PointerOldY], 350);
    EXPECT_FLOAT_EQ(p[PointerDX], 10);
    EXPECT_FLOAT_EQ(p[PointerDY], -5);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(p[PointerHeld], 2);
    in.Mouse(1, true);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(p[PointerDownAlt], 1);
    // The mouse fills only record 0, so records 1 to 9 stay zero.
    for (int r = 1; r < 10; r++)
        for (int e = 0; e < 10; e++) EXPECT_EQ(ASys.Touch[r][e], 0.0f);
}

// A window size of 1600 over a virtual width of 800 halves offsets from the centre. (1000,500) is
// (200,-100) from (800,600), which gives (400+100, 300-50) = (500,250).
TEST_F(Poll, WindowCentreMapsToCanvasCentreAndScaleFollowsWidth) {
    ASys.CanvasWidth = 1600;
    ASys.CanvasHeight = 1200;
    in.Cursor(800, 600);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerX], 400);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerY], 300);
    in.Cursor(1000, 500);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerX], 500);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerY], 250);
}

TEST_F(Poll, OverscanScalesAroundTheCentre) {
    OverscanScaleX = 1.25f;
    OverscanScaleY = 2.0f;
    in.Cursor(500, 350);
    ASys.PollInputB(0);
    // (500,350) is (100,50) from the centre, and multiplying by 1.25 and 2 gives (525,400).
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerX], 400 + 100 * 1.25f);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerY], 300 + 50 * 2.0f);
}

// A poll that follows an off-canvas position gives zero deltas, even with the button held.
TEST_F(Poll, CursorLeftOfCanvasGivesNegativeXAndNoDeltasNext) {
    in.Mouse(0, true);
    in.Cursor(-30, 300);
    ASys.PollInputB(0);
    EXPECT_LT(ASys.Touch[0][PointerX], 0);
    in.Cursor(10, 300);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerDX], 0);
    EXPECT_FLOAT_EQ(ASys.Touch[0][PointerDY], 0);
}

TEST_F(Poll, UnknownFramebufferSizeNeverDividesByZero) {
    ASys.CanvasWidth = 0;
    ASys.CanvasHeight = 0;
    in.Cursor(10, 20);
    ASys.PollInputB(0);
    EXPECT_TRUE(std::isfinite(ASys.Touch[0][PointerX]));
    EXPECT_TRUE(std::isfinite(ASys.Touch[0][PointerY]));
}

// A pad that appears with a button held is present and reports the button, but rest is not seen
// and nothing is logged. After the release and two polls, rest is seen and the pad's name is
// logged once.
TEST_F(Poll, PadPluggedWithButtonHeldCountsOnlyOnceSeenAtRest) {
    LogCapture log;
    in.PlugJoy(0, 6, 16, "Test Pad");
    in.JoyButton(0, 3, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Joy[0][JoyPresent], 1.0f);
    EXPECT_EQ(ASys.Joy[0][JoyRestSeen], 0.0f);
    EXPECT_EQ(ASys.Joy[0][3], 1.0f);
    EXPECT_FALSE(log.contains("Controller ID"));
    in.JoyButton(0, 3, false);
    ASys.PollInputB(0);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Joy[0][JoyRestSeen], 1.0f);
    EXPECT_EQ(log.text(), "\n\n--=--\nController ID 'Test Pad'\n--=--\n\n");
}

// Axis 3 at 0.31 is enough to block rest on pad 0. Pad 1, with only axis 4 at full tilt, still
// reaches rest and keeps the value.
TEST_F(Poll, StickOffCentreOnFirstFourAxesBlocksRestButFifthDoesNot) {
    in.PlugJoy(0, 6, 4);
    in.PlugJoy(1, 6, 4);
    in.Axis(0, 3, 0.31f);
    in.Axis(1, 4, -1.0f);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Joy[0][JoyRestSeen], 0.0f);
    EXPECT_EQ(ASys.Joy[1][JoyRestSeen], 1.0f);
    EXPECT_FLOAT_EQ(ASys.Joy[1][JoyAxisBase + 4], -1.0f);
}

// The poll's argument inverts Y: the same readings polled with 1 flip the sign of axes 1 and 3
// only.
TEST_F(Poll, InvertYNegatesOnlyAxesOneAndThree) {
    in.PlugJoy(0, 4, 0);
    for (int a = 0; a < 4; a++) in.Axis(0, a, 0.1f * (a + 1));
    ASys.PollInputB(0);
    float plain[4];
    for (int a = 0; a < 4; a++) plain[a] = ASys.Joy[0][JoyAxisBase + a];
    ASys.PollInputB(1);
    EXPECT_FLOAT_EQ(ASys.Joy[0][JoyAxisBase + 0], plain[0]);
    EXPECT_FLOAT_EQ(ASys.Joy[0][JoyAxisBase + 1], -plain[1]);
    EXPECT_FLOAT_EQ(ASys.Joy[0][JoyAxisBase + 2], plain[2]);
    EXPECT_FLOAT_EQ(ASys.Joy[0][JoyAxisBase + 3], -plain[3]);
}

// Indexes 0 to 44 are read, and index 45 stays zero even with 60 plugged. Holding button 44 keeps
// rest from being seen.
TEST_F(Poll, AtMost45AxesAnd45ButtonsAreRead) {
    in.PlugJoy(2, 60, 60);
    in.Axis(2, 44, 0.7f);
    in.Axis(2, 45, 0.9f);
    in.JoyButton(2, 44, true);
    in.JoyButton(2, 45, true);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(ASys.Joy[2][JoyAxisBase + 44], 0.7f);
    EXPECT_FLOAT_EQ(ASys.Joy[2][JoyAxisBase + 45], 0.0f);
    EXPECT_EQ(ASys.Joy[2][44], 1.0f);
    EXPECT_EQ(ASys.Joy[2][45], 0.0f);
    EXPECT_EQ(ASys.Joy[2][JoyRestSeen], 0.0f);
}

// Unplugging clears only the present flag, while rest seen and the last button state stay in the
// block. A replug with the button held therefore counts at once and logs no second notice.
TEST_F(Poll, UnpluggedPadKeepsItsBlockButIsNotPresent) {
    LogCapture log;
    in.PlugJoy(1, 2, 2);
    ASys.PollInputB(0);
    in.JoyButton(1, 1, true);
    ASys.PollInputB(0);
    in.UnplugJoy(1);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Joy[1][JoyPresent], 0.0f);
    EXPECT_EQ(ASys.Joy[1][JoyRestSeen], 1.0f);
    EXPECT_EQ(ASys.Joy[1][1], 1.0f);
    in.PlugJoy(1, 2, 2);
    in.JoyButton(1, 1, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Joy[1][JoyPresent], 1.0f);
    // Plugged in again: it counts at once and gives no second notice.
    EXPECT_EQ(ThisGame.JoyDown(1, 1), 1);
    size_t first = log.text().find("Controller ID");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(log.text().find("Controller ID", first + 1), std::string::npos);
}

struct ShapeCase {
    int digit, mw, mh, w, h;
};

// DebugShapeSize accepts digits 1 to 7 and sizes a window from the monitor size. Digit 6 gives
// 1918 by 888 on a 1920-wide monitor but 2056 by 952 on a 2560-wide one.
TEST(DebugShapes, SizesFollowTheMonitorHeight) {
    const ShapeCase cases[] = {
        {1, 1920, 1080, 1269, 952}, {2, 1920, 1080, 1692, 952}, {3, 1920, 1080, 714, 952},
        {4, 1920, 1080, 1689, 952}, {5, 1920, 1080, 536, 952},  {6, 1920, 1080, 1918, 888},
        {6, 2560, 1080, 2056, 952}, {7, 1920, 1080, 439, 952},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.digit);
        int w = 0, h = 0;
        ASSERT_TRUE(DebugShapeSize(c.digit, c.mw, c.mh, &w, &h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    int w = 0, h = 0;
    EXPECT_FALSE(DebugShapeSize(0, 1920, 1080, &w, &h));
    EXPECT_FALSE(DebugShapeSize(8, 1920, 1080, &w, &h));
}

// Without a window, these hot keys set their flags but change neither fullscreen nor the canvas
// size, and they log nothing.
TEST_F(Poll, WindowHotKeysWithoutAWindowOnlySetTheirFlag) {
    LogCapture log;
    in.Key(300, true);
    in.Key(81, true);
    in.Key(54, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Button[FlagF11], 1);
    EXPECT_EQ(isFullscreen, 0);
    EXPECT_EQ(ASys.CanvasWidth, 800);
    EXPECT_EQ(log.text(), "");
}

// x is the width plus 16, which gives 1040, and y is 769 / 2 rounded down, which gives 384.
TEST_F(Poll, BumpCursorPutsThePointerJustRightOfTheWindow) {
    ASys.CanvasWidth = 1024;
    ASys.CanvasHeight = 769;
    ASys.BumpCursorSys();
    EXPECT_EQ(in.setX, 1040);
    EXPECT_EQ(in.setY, 384);
}

// IsBut returns 0 for -1 and 128 rather than reading a flag.
TEST_F(Poll, IsButIsRangeChecked) {
    in.Key(256, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.IsBut(FlagEscape), 1);
    EXPECT_EQ(ASys.IsBut(-1), 0);
    EXPECT_EQ(ASys.IsBut(128), 0);
}

}  // namespace
