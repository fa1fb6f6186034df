// The controller redefinition page, stepped headless with keys held on a
// fake keyboard: the cursor's wrap and stops, the capture and its timing,
// the test, and Save.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"

namespace {

enum { kSpace = 32, kUp = 265, kDown = 264, kLeft = 263, kRight = 262, kG = 71, kEscape = 256 };

struct RedefineFixture : DrawingGameTest {
    FakeInput input;
    LogCapture log;

    void SetUp() override {
        DrawingGameTest::SetUp();
        g->SetDefaultSettings();
        g->FlushKeys();
        g->KeyDefaults();
        g->MenuPage = PageOptions;
        g->OpenRedefineKeys();
    }
    // One update: the poll, then the page.
    void Step() {
        ASys.DrawTo = 0;
        ASys.PollInputB(0);
        g->RedefineKeys();
    }
    void Tap(int key) {
        input.Key(key, true);
        Step();
        input.Key(key, false);
        Step();
    }
    // The page as it stands once button 1 was let go after opening.
    void Settle() {
        Step();
        ASSERT_EQ(g->KeyLatch[66], 0);
    }
    bool Bound(int control, int code) {
        for (int row = 0; row < kBindingRows; row++)
            if (g->KeyValue(control, row) == code) return true;
        return false;
    }
};

TEST_F(RedefineFixture, OpensOnTestAndWaitsUntilButtonOneIsReleased) {
    EXPECT_EQ(g->RedefRow, -1);
    EXPECT_EQ(g->RedefColumn, 0);
    input.Key(kSpace, true);   // held from the options page
    for (int i = 0; i < 5; i++) Step();
    EXPECT_EQ(g->KeyLatch[66], 1);
    EXPECT_EQ(g->RedefTestTimer, 0);
    input.Key(kSpace, false);
    Step();
    EXPECT_EQ(g->KeyLatch[66], 0);
    Tap(kSpace);
    EXPECT_GT(g->RedefTestTimer, 0);
}

struct CursorCase {
    const char* name;
    int row, column;
    int key;
    int toRow, toColumn;
};

TEST_F(RedefineFixture, TheCursorWrapsItsRowsAndStopsAtARowsEnds) {
    const CursorCase table[] = {
        {"up from Save wraps to the bottom row", -2, 0, kUp, 4, 0},
        {"down from the bottom row wraps to Save", 4, 1, kDown, -2, 0},
        {"right on Start stays on Start", 4, 1, kRight, 4, 1},
        {"left on Back stays on Back", 4, 0, kLeft, 4, 0},
        {"row 2 offers a fourth column", 2, 2, kRight, 2, 3},
        {"and stops there", 2, 3, kRight, 2, 3},
        {"leaving column 3 for a short row", 2, 3, kDown, 3, 1},
        {"up from the shoulders reaches Test", 0, 1, kUp, -1, 0},
    };
    Settle();
    for (const CursorCase& c : table) {
        SCOPED_TRACE(c.name);
        g->RedefRow = c.row;
        g->RedefColumn = c.column;
        Tap(c.key);   // the move takes effect at the next update
        EXPECT_EQ(g->RedefRow, c.toRow);
        EXPECT_EQ(g->RedefColumn, c.toColumn);
    }
}

TEST_F(RedefineFixture, ACursorFarOutOfRangeIsWrappedBeforeAnyLookup) {
    Settle();
    const int rows[] = {1000, -1000, 5, -3};
    const int wrapped[] = {-2, 4, -2, 4};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(rows[i]);
        g->RedefRow = rows[i];
        g->RedefColumn = 77;
        Step();
        EXPECT_EQ(g->RedefRow, wrapped[i]);
        EXPECT_GE(g->RedefColumn, 0);
        EXPECT_LE(g->RedefColumn, 1);
    }
}

TEST_F(RedefineFixture, TheSpaceThatStartedACaptureIsTakenOnlyWhenPressedAgain) {
    Settle();
    g->RedefRow = 0;   // Left Shoulder
    g->RedefColumn = 0;
    Step();
    input.Key(kSpace, true);
    Step();   // starts the capture
    EXPECT_EQ(g->KeyLatch[66], 2);
    for (int i = 0; i < 10; i++) Step();
    EXPECT_EQ(g->KeyLatch[66], 2);
    EXPECT_FALSE(log.contains("Button Caught"));
    input.Key(kSpace, false);
    Step();
    input.Key(kSpace, true);
    Step();
    EXPECT_EQ(g->KeyLatch[66], 0);
    EXPECT_TRUE(log.contains("Button Caught 32\n"));
    EXPECT_EQ(g->KeyValue(14, 63), kSpace);   // the newest binding
    EXPECT_FALSE(Bound(10, kSpace));          // moved from button 1
    input.Key(kSpace, false);
}

struct CaptureCase {
    int pressAt;    // capture update in which G goes down and stays down
    bool caught;
};

TEST_F(RedefineFixture, AKeyPressedFromTheFourthCaptureUpdateOnIsTaken) {
    const CaptureCase table[] = {{1, false}, {2, false}, {3, false}, {4, true}, {30, true}};
    for (const CaptureCase& c : table) {
        SCOPED_TRACE(c.pressAt);
        log.clear();
        g->OpenRedefineKeys();
        g->RedefRow = 1;   // Up
        g->RedefColumn = 0;
        Settle();
        input.Key(kSpace, true);
        Step();   // starts the capture
        input.Key(kSpace, false);
        int caughtAt = 0;
        for (int u = 1; u <= 40 && !caughtAt; u++) {
            if (u == c.pressAt) input.Key(kG, true);
            Step();
            if (g->KeyLatch[66] == 0) caughtAt = u;
        }
        EXPECT_EQ(caughtAt == c.pressAt, c.caught);
        EXPECT_EQ(log.contains("Button Caught 71"), c.caught);
        EXPECT_EQ(g->KeyValue(0, 63) == kG, c.caught);
        input.Key(kG, false);
        Step();
        g->FlushKeys();
        g->KeyDefaults();
    }
}

TEST_F(RedefineFixture, ACaptureWithoutInputGivesUpAfter360Updates) {
    Settle();
    g->RedefRow = 3;   // Down
    g->RedefColumn = 0;
    Tap(kSpace);       // starts the capture, then lets Space go
    int updates = 1;
    while (g->KeyLatch[66] == 2 && updates < 1000) {
        Step();
        updates++;
    }
    EXPECT_EQ(updates, 360);
    EXPECT_EQ(g->RedefCaptureTimer, 0);
    EXPECT_EQ(g->KeyValue(2, 63), 812);   // unchanged: button 12 of pad 3
    EXPECT_FALSE(log.contains("Button Caught"));
}

TEST_F(RedefineFixture, DuringATestTheCursorAndButtonsRestFor359Updates) {
    Settle();
    Tap(kSpace);   // Test
    EXPECT_GT(g->RedefTestTimer, 0);
    Tap(kDown);
    EXPECT_EQ(g->RedefRow, -1);
    int updates = 0;
    while (g->RedefTestTimer > 0 && updates < 1000) {
        Step();
        updates++;
    }
    EXPECT_EQ(updates + 4, 359);   // four updates went to the two taps
    Step();   // the buttons return, with nothing held
    Tap(kDown);
    EXPECT_EQ(g->RedefRow, 0);
}

TEST_F(RedefineFixture, SaveReturnsToTheOptionsAndArmsASave) {
    Settle();
    g->RedefRow = -2;
    g->RedefColumn = 0;
    Step();
    input.Key(kSpace, true);
    Step();
    EXPECT_EQ(g->MenuPage, PageOptions);
    EXPECT_EQ(g->SaveStep, 1);
    EXPECT_EQ(g->KeyLatch[10], 1);   // relatched for the options page
    // The update that chose Save still drew the Test and Save boxes.
    int boxes = 0;
    for (int i = 0; i < ASys.DrawTo; i++) {
        const double* r = QueuedRecord(i);
        boxes += r[0] == KindRect && std::fabs(r[3]) == 200 && std::fabs(r[4]) == 32;
    }
    EXPECT_EQ(boxes, 2);
}

TEST_F(RedefineFixture, EscapeDoesNotLeaveThePage) {
    Settle();
    Tap(kEscape);
    EXPECT_EQ(g->MenuPage, PageRedefineKeys);
}

}  // namespace
