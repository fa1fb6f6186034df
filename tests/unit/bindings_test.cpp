// The key-binding table, the control values, capture of a fresh press and
// the names of inputs.
#include <gtest/gtest.h>

#include "FakeInput.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

class Bindings : public ::testing::Test {
protected:
    // Runs before every test: after ClearKeys every redef cell reads zero, which the out-of-range
    // test depends on, and FillKeyNames supplies the text that ButtonName returns.
    void SetUp() override {
        ASys.ClearKeys();
        ASys.FillKeyNames();
        ASys.CanvasWidth = 800;
        ASys.CanvasHeight = 600;
        ASys.VirtualWidth = 800.0f;
    }
    // Plugs joystick j in and polls once so it is seen at rest.
    void PadAtRest(int j) {
        in.PlugJoy(j, 6, 16);
        ASys.PollInputB(0);
    }
    FakeInput in;
};

// Each control keeps 64 rows with the newest binding in row 63. After codes 65 to 81 are bound,
// rows 48 to 63 hold 66 to 81, so 65 is dropped and rows 0 to 47 stay empty.
TEST_F(Bindings, SeventeenthBindingDropsTheOldestAndKeepsOrder) {
    for (int k = 0; k < 17; k++) ASys.DefineKey(4, 65 + k);
    for (int row = 48; row <= 63; row++) EXPECT_EQ(ASys.redef[row][4], 65 + 1 + (row - 48));
    for (int row = 0; row < 48; row++) EXPECT_EQ(ASys.redef[row][4], 0);
}

// Each of the sixteen kept codes reads 1 on its own, and the dropped code 65 reads 0.
TEST_F(Bindings, TheSixteenNewestBindingsAllCombine) {
    for (int k = 0; k < 17; k++) ASys.DefineKey(12, 65 + k);
    for (int k = 0; k < 17; k++) {
        SCOPED_TRACE(k);
        in.Key(65 + k, true);
        ASys.PollInputB(0);
        EXPECT_EQ(ASys.Keyv[12], k == 0 ? 0.0f : 1.0f);
        in.Key(65 + k, false);
    }
}

// Binding 87 to control 1 clears it from control 0's row 63, so a press moves only control 1.
TEST_F(Bindings, BindingAKeyHeldByAnotherControlMovesIt) {
    ASys.DefineKey(0, 87);
    ASys.DefineKey(1, 87);
    EXPECT_EQ(ASys.redef[63][0], 0);
    EXPECT_EQ(ASys.redef[63][1], 87);
    in.Key(87, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Keyv[0], 0.0f);
    EXPECT_EQ(ASys.Keyv[1], 1.0f);
}

// Codes 600 and 603 belong to the same joystick, so 603 replaces 600. The zero left in 600's row
// is pushed down along with the rest, which puts 500 in row 61 instead of row 62.
TEST_F(Bindings, AControlKeepsOneInputPerJoystick) {
    ASys.DefineKey(10, 500);
    ASys.DefineKey(10, 600);
    ASys.DefineKey(10, 603);
    EXPECT_EQ(ASys.redef[63][10], 603);
    EXPECT_EQ(ASys.redef[62][10], 0);
    EXPECT_EQ(ASys.redef[61][10], 500);
}

// Code 0 is pushed like any other code, so it shifts 65 down to row 62.
TEST_F(Bindings, CodeZeroPushesAnEmptySlot) {
    ASys.DefineKey(3, 65);
    ASys.DefineKey(3, 0);
    EXPECT_EQ(ASys.redef[62][3], 65);
    EXPECT_EQ(ASys.redef[63][3], 0);
}

// Control indices outside 0 to 15 are rejected and leave every cell of redef at zero.
TEST_F(Bindings, OutOfRangeControlsWriteNothing) {
    ASys.DefineKey(-1, 65);
    ASys.DefineKey(16, 66);
    ASys.DefineKey(1000000, 67);
    for (auto& row : ASys.redef)
        for (int32_t cell : row) EXPECT_EQ(cell, 0);
}

// A held key gives exactly 1 even though the 0.6 on stick axis 0 also feeds control 1.
TEST_F(Bindings, HeldKeyGivesExactlyOneEvenWithTheStickPartWay) {
    PadAtRest(0);
    ASys.DefineKey(1, 68);
    in.Key(68, true);
    in.Axis(0, 0, 0.6f);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Keyv[1], 1.0f);
}

struct StickCase {
    float x, y, rx, ry;
    float want[8];
};

// The left stick maps to up 0, right 1, down 2 and left 3, and the right stick to 4 to 7. The dead
// zone is judged on the whole stick: 0.2 on both axes gives nothing, while 0.1 next to 0.9 still
// comes through.
TEST_F(Bindings, SticksFeedControlsZeroToSevenWithAWholeStickDeadZone) {
    PadAtRest(0);
    const StickCase cases[] = {
        {0.9f, 0.1f, 0, 0, {0, 0.9f, 0.1f, 0, 0, 0, 0, 0}},
        {0.2f, 0.2f, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {-0.5f, -0.3f, 0, 0, {0.3f, 0, 0, 0.5f, 0, 0, 0, 0}},
        {0, 0, 0.1f, -0.8f, {0, 0, 0, 0, 0.8f, 0.1f, 0, 0}},
        {0, 0, -0.26f, 0, {0, 0, 0, 0, 0, 0, 0, 0.26f}},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.x);
        in.Axis(0, 0, c.x);
        in.Axis(0, 1, c.y);
        in.Axis(0, 2, c.rx);
        in.Axis(0, 3, c.ry);
        ASys.PollInputB(0);
        for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(ASys.Keyv[i], c.want[i]) << "control " << i;
        for (int i = 8; i < 16; i++) EXPECT_EQ(ASys.Keyv[i], 0.0f);
    }
}

// Code 654 reads signed values; readings of 0.25 and -0.2 give 0.
TEST_F(Bindings, BoundAxisGivesItsSignedReading) {
    PadAtRest(1);
    ASys.DefineKey(10, 654);  // joystick 1, axis 4
    const float readings[][2] = {{0.6f, 0.6f}, {-0.6f, -0.6f}, {0.25f, 0.0f}, {-0.2f, 0.0f}};
    for (const auto& r : readings) {
        in.Axis(1, 4, r[0]);
        ASys.PollInputB(0);
        EXPECT_FLOAT_EQ(ASys.Keyv[10], r[1]) << r[0];
    }
}

// A negative reading of -0.6 stays negative and is not replaced by the 0 from the idle stick of
// joystick 0.
TEST_F(Bindings, NegativeAxisOnAStickControlIsNotMaskedByAnIdleStick) {
    PadAtRest(0);
    PadAtRest(1);
    ASys.DefineKey(0, 654);
    in.Axis(1, 4, -0.6f);
    ASys.PollInputB(0);
    EXPECT_FLOAT_EQ(ASys.Keyv[0], -0.6f);
}

// Code 701 is joystick 2, button 1. A press that is already down at plug-in reads 0, a release and
// then a press reads 1, and unplugging the pad brings it back to 0.
TEST_F(Bindings, PadInputsCountOnlyWhileThePadIsPresentAndSeenAtRest) {
    ASys.DefineKey(11, 701);  // joystick 2, button 1
    in.PlugJoy(2, 4, 4);
    in.JoyButton(2, 1, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Keyv[11], 0.0f);
    in.JoyButton(2, 1, false);
    ASys.PollInputB(0);
    in.JoyButton(2, 1, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Keyv[11], 1.0f);
    in.UnplugJoy(2);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.Keyv[11], 0.0f);
}

// keyQueries at zero shows that none of these codes is ever passed to the input source.
TEST_F(Bindings, CodesThatNameNoKeyNeverReadAsPressedAndNeverReachTheSource) {
    const int codes[] = {1, 31, 349, 350, 400, 499, -5, 998, 999, 1099, 100000};
    for (int i = 0; i < 11; i++) ASys.DefineKey(i, codes[i]);
    for (int c = 0; c < 512; c++) in.Key(c, true);
    ASys.PollInputB(0);
    for (int i = 0; i < 11; i++) EXPECT_EQ(ASys.Keyv[i], 0.0f) << codes[i];
    EXPECT_EQ(in.keyQueries, 0);
}

// After LockAll a key that is still held returns -1 until it is released and pressed again. A
// capture is not used up, so repeated calls return 32, and a second LockAll blocks it again.
TEST_F(Bindings, AnyKeyAfterLockAllWaitsForAFreshPress) {
    in.Key(32, true);
    ASys.LockAll();
    EXPECT_EQ(ASys.AnyKey(), -1);
    EXPECT_EQ(ASys.AnyKey(), -1);
    in.Key(32, false);
    EXPECT_EQ(ASys.AnyKey(), -1);
    in.Key(32, true);
    EXPECT_EQ(ASys.AnyKey(), 32);
    EXPECT_EQ(ASys.AnyKey(), 32);
    ASys.LockAll();
    EXPECT_EQ(ASys.AnyKey(), -1);
}

// Joystick 3, button 9 is captured as 809, which matches 701 for joystick 2, button 1. Key 65 wins
// over both 300 and the pad, so keys are scanned before pads and the lowest code comes first.
TEST_F(Bindings, AnyKeyScansKeysBeforePadsLowestFirstAndNeverAxes) {
    PadAtRest(3);
    ASys.LockAll();
    in.Axis(3, 0, 1.0f);
    in.JoyButton(3, 9, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.AnyKey(), -1);  // locked until seen released; the axis is never captured
    in.JoyButton(3, 9, false);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.AnyKey(), -1);
    in.JoyButton(3, 9, true);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.AnyKey(), 809);
    in.Key(300, true);
    in.Key(65, true);
    EXPECT_EQ(ASys.AnyKey(), 65);
}

TEST_F(Bindings, ButtonNames) {
    struct NameCase {
        int code;
        const char* name;
    };
    const NameCase withPad[] = {
        {265, "[ Up ]"},          {161, "[ ??? ]"},          {32, "[ Space ]"},
        {96, "[ ` ]"},            {349, "[ ??? ]"},          {500, "Joy 1 Button 0"},
        {549, "Joy 1 Button 49"}, {551, "Joy 1 Axis 1"},     {599, "Joy 1 Axis 49"},
        {0, "N/A"},               {-1, "N/A"},               {350, "N/A"},
        {499, "N/A"},             {600, "N/A"},              {900, "N/A"},
        {-500, "N/A"},
    };
    PadAtRest(0);
    for (const NameCase& c : withPad) EXPECT_EQ(ASys.ButtonName(c.code), c.name) << c.code;
    in.UnplugJoy(0);
    ASys.PollInputB(0);
    EXPECT_EQ(ASys.ButtonName(500), "N/A");
}

// vKey(1, 1) reads the same cell as vKey(17), and an index out of range in either form gives 0.
TEST_F(Bindings, VKeyIsRangeChecked) {
    ASys.Keyv[17] = 0.5f;
    EXPECT_EQ(ASys.vKey(17), 0.5f);
    EXPECT_EQ(ASys.vKey(1, 1), 0.5f);
    EXPECT_EQ(ASys.vKey(-1), 0.0f);
    EXPECT_EQ(ASys.vKey(128), 0.0f);
    EXPECT_EQ(ASys.vKey(0, 8), 0.0f);
    EXPECT_EQ(ASys.vKey(-1, 0), 0.0f);
}

}  // namespace
