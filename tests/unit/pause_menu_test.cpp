// The pause menu: its three choices by keys and mouse, its latches, and the
// row of pictures that sinks away after six seconds without input.
#include "MenuFixture.h"

namespace {

// A game in play, just paused the way the pause check pauses it.
struct PauseMenu : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        g->GameMode = ModePlay;
        g->SubMode = SubModePlay;
        g->EditState = EditNone;
        Pause();
    }
    void Pause() {
        g->Paused = 1;
        g->PauseChoice = 1;
        g->LockKeys();
    }
    // Where the pictures are while the row is in place.
    float RowY() const { return 600 - 128; }
};

TEST_F(PauseMenu, EnterHeldFromBeforeThePauseActsOnlyAfterItsRelease) {
    input.Key(KeyEnter, true);
    Step(5);
    EXPECT_EQ(g->Paused, 1);
    input.Key(KeyEnter, false);
    Step();
    input.Key(KeyEnter, true);
    Step(2);
    EXPECT_EQ(g->Paused, 0);
    EXPECT_EQ(g->GameMode, ModePlay);
    EXPECT_EQ(g->KeyLatch[10], 1);   // resuming relatches every input
}

struct ChoiceCase {
    const char* name;
    int from, key, to;
};

TEST_F(PauseMenu, LeftAndRightMoveTheChoiceAndWrap) {
    const ChoiceCase table[] = {
        {"resume, right", 1, KeyRight, 2}, {"options, right wraps to quit", 2, KeyRight, 0},
        {"quit, left wraps to options", 0, KeyLeft, 2}, {"resume, left", 1, KeyLeft, 0},
    };
    for (const ChoiceCase& c : table) {
        SCOPED_TRACE(c.name);
        g->PauseChoice = c.from;
        FreeLatches();
        Tap(c.key);
        EXPECT_EQ(g->PauseChoice, c.to);
        EXPECT_EQ(g->Paused, 1);
    }
}

TEST_F(PauseMenu, AHeldArrowMovesTheChoiceOnce) {
    FreeLatches();
    input.Key(KeyRight, true);
    Step(30);
    EXPECT_EQ(g->PauseChoice, 2);
}

struct ActCase {
    const char* name;
    int choice;
    int key;
    int paused, mode, page, endMark;
};

TEST_F(PauseMenu, AKeyActsOnTheSelectedChoice) {
    const ActCase table[] = {
        {"resume by Enter", 1, KeyEnter, 0, ModePlay, PageNone, 0},
        {"quit by Enter", 0, KeyEnter, 0, ModeLeaveToMenu, PageNone, -1},
        {"options by Enter", 2, KeyEnter, 1, ModePlay, PageOptions, 0},
        {"resume by Escape", 1, KeyEscape, 0, ModePlay, PageNone, 0},
        {"quit by button 2", 0, KeyCtrl, 0, ModeLeaveToMenu, PageNone, -1},
        {"resume by back", 1, 259, 0, ModePlay, PageNone, 0},
    };
    for (const ActCase& c : table) {
        SCOPED_TRACE(c.name);
        g->GameMode = ModePlay;
        g->MenuPage = PageNone;
        g->EndBannerActive = 0;
        Pause();
        g->PauseChoice = c.choice;
        FreeLatches();
        input.Key(c.key, true);
        Step();
        EXPECT_EQ(g->Paused, c.paused);
        EXPECT_EQ(g->GameMode, c.mode);
        EXPECT_EQ(g->MenuPage, c.page);
        EXPECT_EQ(g->EndBannerActive, c.endMark);
        input.Key(c.key, false);
        g->MenuPage = PageNone;
        Step();
    }
}

TEST_F(PauseMenu, ThePausedGameDoesNotPauseAgainOrRun) {
    FreeLatches();
    Step(3);
    EXPECT_EQ(g->Paused, 1);
    EXPECT_EQ(g->PauseChoice, 1);
}

struct PictureCase {
    const char* name;
    float x;
    int paused, mode, page;
};

TEST_F(PauseMenu, HoldingTheMouseOverAPictureActsAtOnce) {
    const PictureCase table[] = {
        {"quit", 200, 0, ModeLeaveToMenu, PageNone},
        {"resume", 400, 0, ModePlay, PageNone},
        {"options", 600, 1, ModePlay, PageOptions},
    };
    for (const PictureCase& c : table) {
        SCOPED_TRACE(c.name);
        g->GameMode = ModePlay;
        g->MenuPage = PageNone;
        g->EndBannerActive = 0;
        g->PauseSlide = 0;
        Pause();
        FreeLatches();
        input.Cursor(c.x, RowY());
        input.Mouse(0, true);
        Step();   // the poll sees the press; the update's sample of it is still up
        EXPECT_EQ(g->Paused, 1);
        Step();
        EXPECT_EQ(g->Paused, c.paused);
        EXPECT_EQ(g->GameMode, c.mode);
        EXPECT_EQ(g->MenuPage, c.page);
        input.Mouse(0, false);
        g->MenuPage = PageNone;
        Step();
    }
}

TEST_F(PauseMenu, AMouseHeldWhileThePauseOpensCannotQuitUntilReleased) {
    // The mouse goes down in play, over where the quit picture will be.
    g->Paused = 0;
    g->PauseSlide = 0;
    input.Cursor(200, RowY());
    input.Mouse(0, true);
    Step(2);
    Pause();
    Step(10);
    EXPECT_EQ(g->Paused, 1);
    EXPECT_EQ(g->GameMode, ModePlay);
    input.Mouse(0, false);
    Step(2);
    input.Mouse(0, true);
    Step(2);   // the press reaches the update's sample one update after the poll
    EXPECT_EQ(g->GameMode, ModeLeaveToMenu);
}

TEST_F(PauseMenu, TheRowSinksAfterSixSecondsWithoutInputAndComesBackOnAPress) {
    FreeLatches();
    g->PauseIdle = 0;
    g->PauseSlide = 0;
    Step(359);
    EXPECT_EQ(g->PauseSlide, 0);
    Step();
    EXPECT_EQ(g->PauseSlide, 4);
    Step(200);
    EXPECT_EQ(g->PauseSlide, 480);
    // A press away from the pictures: the idle count starts again.
    input.Cursor(10, 10);
    input.Mouse(0, true);
    Step(2);   // the update sees the press one update after its poll
    EXPECT_EQ(g->PauseIdle, 0);
    EXPECT_EQ(g->PauseSlide, 480);
    Step();
    EXPECT_EQ(g->PauseSlide, 480 - 64);
    input.Mouse(0, false);
    Step(10);
    EXPECT_EQ(g->PauseSlide, 0);
    EXPECT_EQ(g->Paused, 1);
}

TEST_F(PauseMenu, AnArrowAlsoBringsTheRowBack) {
    FreeLatches();
    g->PauseIdle = -360;
    g->PauseSlide = 480;
    input.Key(KeyRight, true);
    Step();
    EXPECT_EQ(g->PauseIdle, 0);
    Step();
    EXPECT_EQ(g->PauseSlide, 480 - 64);
}

TEST_F(PauseMenu, TheIdleCountStopsAtItsFloorAndALaterPauseOpensSunk) {
    FreeLatches();
    Step(5000);
    EXPECT_EQ(g->PauseIdle, -360);
    EXPECT_EQ(g->PauseSlide, 480);
    g->PauseIdle = INT32_MIN;   // from long before: never counted further down
    Step();
    EXPECT_EQ(g->PauseIdle, INT32_MIN);
    Tap(KeyEnter);
    EXPECT_EQ(g->Paused, 0);
    EXPECT_EQ(g->PauseSlide, 480);
    // Pausing again does not reset the idle spell: the row rises from below.
    Pause();
    FreeLatches();
    Step();
    EXPECT_EQ(g->PauseSlide, 480 - 64);
}

TEST_F(PauseMenu, AChoiceOutOfRangeIsWrappedBeforeUse) {
    FreeLatches();
    g->PauseChoice = 7;
    Step();
    EXPECT_GE(g->PauseChoice, 0);
    EXPECT_LE(g->PauseChoice, 2);
}

TEST_F(PauseMenu, TheOptionsPictureTurns) {
    FreeLatches();
    g->PauseSpin = 358;
    Step(3);
    EXPECT_EQ(g->PauseSpin, 1);
}

}  // namespace
