// Menu buttons: hit tests, neighbour navigation, activation, and the input
// latches that keep a held input from acting twice.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "GameFixture.h"

namespace {

// Slots 60 and 57 get a 384 by 6 strip, and MenuButton and MenuTwoButton draw from them. Every
// control is cleared and the pointer is placed off screen and up, so no input acts unless the test
// sets it.
struct ButtonFixture : DrawingGameTest {
    void SetUp() override {
        DrawingGameTest::SetUp();   // Mills() = 0: the bob is (0, +10)
        FillSlot(ASys, 60, 384, 6, 36, 255, 255, 255, 255);
        FillSlot(ASys, 57, 384, 6, 36, 255, 255, 255, 255);
        for (float& v : ASys.Keyv) v = 0;
        Pointer(-100, -100, false);
    }
    void Control(int n, float v) { ASys.Keyv[n] = v; }
    // Writes touch 0 and MouseDownAll together so the two never disagree.
    void Pointer(float x, float y, bool down) {
        ASys.Touch[0][PointerX] = x;
        ASys.Touch[0][PointerY] = y;
        ASys.Touch[0][PointerDown] = down ? 1.0f : 0.0f;
        g->MouseDownAll = down ? 1 : 0;
    }
    // Draws a button of size 100 at 400, 300 whose up, right, down and left neighbours are 10, 11,
    // 12 and 13.
    int Button(int id) { return g->MenuButton(400, 300, id, 100, 10, 11, 12, 13); }
    // The frame and position of the last queued image record.
    const double* LastRecord() { return QueuedRecord(ASys.DrawTo - 1); }
};

// LockKeys sets the first 100 entries of both latch arrays.
TEST_F(ButtonFixture, LockKeysLatchesEveryInput) {
    g->LockKeys();
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ(g->KeyLatch[i], 1);
        EXPECT_EQ(g->TouchLatch[i], 1);
    }
}

// With KeyLatch[10] set, a held control 10 activates nothing, no matter how many calls are made.
TEST_F(ButtonFixture, AfterALockHeldConfirmActivatesNothingUntilReleased) {
    g->MenuSelected = 0;
    g->LockKeys();
    Control(10, 1);
    EXPECT_EQ(g->MenuButton(400, 300, 0, 100, -1, 1, -1, -1), 0);
    EXPECT_EQ(g->MenuButton(400, 300, 0, 100, -1, 1, -1, -1), 0);
    g->KeyLatch[10] = 0;   // the menu lets go once confirm is released
    EXPECT_EQ(g->MenuButton(400, 300, 0, 100, -1, 1, -1, -1), 1);
}

struct ConfirmCase {
    int control;
    float value;
    int result;
};

// A control must be above 0.4 to confirm, so 0.41 activates and 0.4 does not. Controls 10 and 8
// confirm; 11 and 9 never do.
TEST_F(ButtonFixture, ButtonOneOrStartAbove04ActivatesTheSelectedButton) {
    const ConfirmCase table[] = {{10, 0.41f, 1}, {8, 0.5f, 1}, {10, 0.4f, 0}, {8, 0.39f, 0},
                                 {11, 1.0f, 0},  {9, 1.0f, 0}};
    for (const ConfirmCase& c : table) {
        SCOPED_TRACE(c.control);
        for (float& v : ASys.Keyv) v = 0;
        Control(c.control, c.value);
        g->MenuSelected = 2;
        EXPECT_EQ(Button(2), c.result);
        EXPECT_EQ(Button(3), 0);   // not selected: never activated by keys
    }
}

struct NavCase {
    const char* name;
    int held[4];   // up, right, down, left
    int to;
};

// Only one move is taken, checked in the order up, right, down, left. A move sets KeyLatch[1] and
// the call returns 0.
TEST_F(ButtonFixture, DirectionsSelectTheNeighbourInTheOrderUpRightDownLeft) {
    const NavCase table[] = {
        {"up", {1, 0, 0, 0}, 10},   {"right", {0, 1, 0, 0}, 11}, {"down", {0, 0, 1, 0}, 12},
        {"left", {0, 0, 0, 1}, 13}, {"up wins", {1, 1, 1, 1}, 10}, {"right before down", {0, 1, 1, 0}, 11},
        {"none", {0, 0, 0, 0}, 5},
    };
    for (const NavCase& c : table) {
        SCOPED_TRACE(c.name);
        g->MenuSelected = 5;
        g->KeyLatch[1] = 0;
        for (int d = 0; d < 4; d++) Control(d, c.held[d] ? 1.0f : 0.0f);
        EXPECT_EQ(Button(5), 0);
        EXPECT_EQ(g->MenuSelected, c.to);
        EXPECT_EQ(g->KeyLatch[1], c.to != 5 ? 1 : 0);
    }
}

// A neighbour of -1 leaves both the selection and KeyLatch[1] as they are.
TEST_F(ButtonFixture, ANeighbourOfMinusOneNeverMovesTheSelection) {
    g->MenuSelected = MenuButtonBuiltIn;
    Control(2, 1);
    g->MenuButton(400, 300, MenuButtonBuiltIn, 100, -1, 1, -1, -1);
    EXPECT_EQ(g->MenuSelected, MenuButtonBuiltIn);
    EXPECT_EQ(g->KeyLatch[1], 0);
}

// KeyLatch[1] stays set after the first move, so button 1, drawn in the same update, does not pass
// the selection on to 2. Later updates do not move it either.
TEST_F(ButtonFixture, AHeldDirectionMovesOnceAcrossTheButtonsOfAnUpdateAndAfter) {
    g->MenuSelected = 0;
    Control(1, 1);
    g->MenuButton(100, 300, 0, 100, -1, 1, -1, -1);
    g->MenuButton(300, 300, 1, 100, -1, 2, -1, 0);
    g->MenuButton(500, 300, 2, 100, -1, -1, -1, 1);
    EXPECT_EQ(g->MenuSelected, 1);
    for (int u = 0; u < 3; u++) g->MenuButton(300, 300, 1, 100, -1, 2, -1, 0);
    EXPECT_EQ(g->MenuSelected, 1);
}

// A click on a button that is not selected only selects it and sets TouchLatch[1]. The selected
// button is drawn 10 lower, so the second click must land at y 310.
TEST_F(ButtonFixture, AClickSelectsAndASecondClickActivates) {
    g->MenuSelected = 0;
    Pointer(400, 300, true);
    EXPECT_EQ(Button(1), 0);
    EXPECT_EQ(g->MenuSelected, 1);
    EXPECT_EQ(g->TouchLatch[1], 1);
    EXPECT_EQ(Button(1), 0);   // still held: nothing
    Pointer(400, 300, false);
    g->TouchLatch[1] = 0;      // the menu lets go once the button is up
    EXPECT_EQ(Button(1), 0);
    Pointer(400, 310, true);   // the selected button has bobbed 10 down
    EXPECT_EQ(Button(1), 1);
}

struct HitCase {
    float x, y;
    bool inside;
};

// Button 3 is not selected and so does not bob. Points 49 from its centre count as inside and
// points 51 away count as outside.
TEST_F(ButtonFixture, TheClickSquareIsSizeWideCentredOnTheButton) {
    const HitCase table[] = {{400, 300, true},  {351, 300, true},  {449, 349, true}, {349, 300, false},
                             {451, 300, false}, {400, 251, true},  {400, 351, false}, {400, 249, false}};
    for (const HitCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g->MenuSelected = 0;
        g->TouchLatch[1] = 0;
        Pointer(c.x, c.y, true);
        Button(3);
        EXPECT_EQ(g->MenuSelected, c.inside ? 3 : 0);
    }
}

// The record holds the kind at index 0, the slot at 28 and the frame at 29. Indices 1 and 2 hold
// the position less the 400, 300 that the check adds back. The selected button is drawn at full
// colour 10 lower; a button that is not selected is drawn at 0.85 and does not move.
TEST_F(ButtonFixture, TheSelectedButtonIsOpaqueAndBobs) {
    g->MenuSelected = 1;
    Button(1);
    const double* r = LastRecord();
    EXPECT_EQ(r[0], KindImage);
    EXPECT_EQ(r[28], 60);
    EXPECT_EQ(r[29], 1);
    EXPECT_DOUBLE_EQ(r[1] + 400, 400);
    EXPECT_DOUBLE_EQ(r[2] + 300, 310);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_Colour1], 255);
    Button(2);
    EXPECT_DOUBLE_EQ(LastRecord()[2] + 300, 300);
    EXPECT_NEAR(ASys.DrawSet[DS_Colour1], 0.85f * 255, 0.01);
}

// The control-scheme button shows frame 4 for mode 0 and frame 3 for mode 1, and MenuButton3 shows
// the same frames.
TEST_F(ButtonFixture, TheControlSchemeButtonShowsTheScheme) {
    g->Settings[ControlMode] = 0;
    Button(MenuButtonControls);
    EXPECT_EQ(LastRecord()[29], 4);
    g->Settings[ControlMode] = 1;
    Button(MenuButtonControls);
    EXPECT_EQ(LastRecord()[29], 3);
    g->MenuButton3(400, 300, MenuButtonControls, 100);
    EXPECT_EQ(LastRecord()[29], 3);
}

// MenuButton3 activates on one click without changing MenuSelected, and TouchLatch[1] blocks it.
// Confirm works only once its id is selected.
TEST_F(ButtonFixture, APlainButtonActivatesOnOneClickAndSelectsNothing) {
    g->MenuSelected = 0;
    Pointer(400, 300, true);
    EXPECT_EQ(g->MenuButton3(400, 300, 5, 100), 1);
    EXPECT_EQ(g->MenuSelected, 0);
    g->TouchLatch[1] = 1;
    EXPECT_EQ(g->MenuButton3(400, 300, 5, 100), 0);
    Pointer(400, 300, false);
    g->TouchLatch[1] = 0;
    Control(10, 1);
    EXPECT_EQ(g->MenuButton3(400, 300, 5, 100), 0);   // keys act only when selected
    g->MenuSelected = 5;
    EXPECT_EQ(g->MenuButton3(400, 300, 5, 100), 1);
    EXPECT_FLOAT_EQ(ASys.DrawSet[DS_Colour1], 255);
}

struct GridNavCase {
    int dir, col, row;
};

// Directions 0 to 3 change the row by -1, the column by +1, the row by +1 and the column by -1,
// and each move sets KeyLatch[1].
TEST_F(ButtonFixture, TheGridCursorMovesOnePerDirection) {
    const GridNavCase table[] = {{0, 2, 1}, {1, 3, 2}, {2, 2, 3}, {3, 1, 2}};
    for (const GridNavCase& c : table) {
        SCOPED_TRACE(c.dir);
        g->GridCol = 2;
        g->GridRow = 2;
        g->KeyLatch[1] = 0;
        for (float& v : ASys.Keyv) v = 0;
        Control(c.dir, 1);
        EXPECT_EQ(g->MenuTwoButton(400, 300, 2, 2, 1), 0);
        EXPECT_EQ(g->GridCol, c.col);
        EXPECT_EQ(g->GridRow, c.row);
        EXPECT_EQ(g->KeyLatch[1], 1);
        // Latched: a second cell of the same update does not move it again.
        g->MenuTwoButton(400, 300, c.col, c.row, 1);
        EXPECT_EQ(g->GridCol, c.col);
        EXPECT_EQ(g->GridRow, c.row);
    }
}

// A point 47 from the centre is inside and one 49 away is outside. Clicking a cell that is not the
// cursor moves the cursor there and sets the latch; clicking the cursor cell activates it. The
// last argument becomes the frame drawn from slot 57.
TEST_F(ButtonFixture, AClickMovesTheGridCursorAndAClickOnItActivates) {
    g->GridCol = 0;
    g->GridRow = 0;
    Pointer(447, 347, true);
    EXPECT_EQ(g->MenuTwoButton(400, 300, 3, 1, 2), 0);
    EXPECT_EQ(g->GridCol, 3);
    EXPECT_EQ(g->GridRow, 1);
    EXPECT_EQ(g->TouchLatch[1], 1);
    g->TouchLatch[1] = 0;
    Pointer(400, 300, true);
    EXPECT_EQ(g->MenuTwoButton(400, 300, 3, 1, 2), 1);
    Pointer(449, 300, true);   // outside the 96-unit square
    g->GridCol = 0;
    EXPECT_EQ(g->MenuTwoButton(400, 300, 3, 1, 2), 0);
    EXPECT_EQ(g->GridCol, 0);
    EXPECT_EQ(LastRecord()[28], 57);
    EXPECT_EQ(LastRecord()[29], 2);
}

// Confirm through control 8 activates only the cursor cell, and KeyLatch[10] blocks it as well.
TEST_F(ButtonFixture, ConfirmActivatesTheCursorCellOnly) {
    g->GridCol = 1;
    g->GridRow = 0;
    Control(8, 1);
    EXPECT_EQ(g->MenuTwoButton(400, 300, 1, 0, 0), 1);
    EXPECT_EQ(g->MenuTwoButton(400, 300, 2, 0, 0), 0);
    g->KeyLatch[10] = 1;
    EXPECT_EQ(g->MenuTwoButton(400, 300, 1, 0, 0), 0);
}

}  // namespace
