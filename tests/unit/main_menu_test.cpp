// The main menu's top stage: moving between the pack-set buttons by keys and
// mouse, opening a set's grid, the control scheme, leaving the grid, quitting.
#include "MenuFixture.h"

namespace {

using MainMenu = MenuFixture;

// One arrow-key case holds the starting button, the key tapped, the number of downloaded packs,
// and the button expected afterwards.
struct TopNavCase {
    const char* name;
    int from;
    int key;
    int onlinePacks;
    int to;
};

// Own sits left of BuiltIn, and Controls sits above both BuiltIn and Online. Online sits right of
// BuiltIn only when the online set has packs. A move with no neighbour keeps the selection, and no
// arrow ever leaves stage 0.
TEST_F(MainMenu, TheArrowsMoveBetweenTheTopButtons) {
    const TopNavCase table[] = {
        {"built-in, left", MenuButtonBuiltIn, KeyLeft, 0, MenuButtonOwn},
        {"built-in, up", MenuButtonBuiltIn, KeyUp, 0, MenuButtonControls},
        {"built-in, down: no neighbour", MenuButtonBuiltIn, KeyDown, 0, MenuButtonBuiltIn},
        {"built-in, right without downloads", MenuButtonBuiltIn, KeyRight, 0, MenuButtonBuiltIn},
        {"built-in, right with downloads", MenuButtonBuiltIn, KeyRight, 2, MenuButtonOnline},
        {"own, right", MenuButtonOwn, KeyRight, 0, MenuButtonBuiltIn},
        {"own, left: no neighbour", MenuButtonOwn, KeyLeft, 0, MenuButtonOwn},
        {"downloaded, left", MenuButtonOnline, KeyLeft, 2, MenuButtonBuiltIn},
        {"downloaded, up", MenuButtonOnline, KeyUp, 2, MenuButtonControls},
        {"control scheme, down", MenuButtonControls, KeyDown, 0, MenuButtonBuiltIn},
    };
    for (const TopNavCase& c : table) {
        SCOPED_TRACE(c.name);
        // The online pack count is set before each tap because it decides whether BuiltIn has a
        // right-hand neighbour.
        g->PackCount[PackSetOnline] = c.onlinePacks;
        g->MenuSelected = c.from;
        // Each case starts from free latches so that its tap counts as a new press.
        FreeLatches();
        Tap(c.key);
        EXPECT_EQ(g->MenuSelected, c.to);
        EXPECT_EQ(g->MenuStage, 0);
    }
}

// Holding right for 20 updates moves the selection one step, from Own to BuiltIn, not one step per
// update.
TEST_F(MainMenu, AHeldArrowMovesOnce) {
    g->MenuSelected = MenuButtonOwn;
    input.Key(KeyRight, true);
    Step(20);
    EXPECT_EQ(g->MenuSelected, MenuButtonBuiltIn);
}

// When the Online button is not offered, a selection left on it falls back to BuiltIn within one
// update.
TEST_F(MainMenu, ASelectionOfTheMissingDownloadsButtonFallsBackToBuiltIn) {
    g->MenuSelected = MenuButtonOnline;
    Step();
    EXPECT_EQ(g->MenuSelected, MenuButtonBuiltIn);
}

struct OpenCase {
    int button, onlinePacks, set;
};

// For each button, Enter held for 8 updates opens stage 1 with MenuPackSet set to that button's
// set.
TEST_F(MainMenu, EnterOpensTheGridOfTheSelectedSet) {
    const OpenCase table[] = {{MenuButtonBuiltIn, 0, PackSetBuiltIn},
                              {MenuButtonOwn, 0, PackSetOwn},
                              {MenuButtonOnline, 1, PackSetOnline}};
    for (const OpenCase& c : table) {
        SCOPED_TRACE(c.button);
        g->MenuStage = 0;
        g->PackCount[PackSetOnline] = c.onlinePacks;
        g->MenuSelected = c.button;
        FreeLatches();
        input.Key(KeyEnter, true);
        Step(8);
        EXPECT_EQ(g->MenuStage, 1);
        EXPECT_EQ(g->MenuPackSet, c.set);
        // The press that opened the grid starts nothing while it is held.
        EXPECT_EQ(g->GameMode, ModeMenu);
        // Releasing Enter and stepping twice lets the next case start with the key up.
        input.Key(KeyEnter, false);
        Step(2);
    }
}

// Each Enter on Controls flips ControlMode: 0 to 1, 1 to 0, 0 to 1.
TEST_F(MainMenu, TheControlSchemeButtonSwitchesBetweenTheTwoSchemes) {
    g->MenuSelected = MenuButtonControls;
    const int expected[] = {1, 0, 1};
    for (int scheme : expected) {
        FreeLatches();
        Tap(KeyEnter);
        EXPECT_EQ(g->Settings[ControlMode], scheme);
        EXPECT_EQ(g->MenuStage, 0);
    }
    // An out-of-range 7 becomes 0 on the next Enter, not 8 or 1.
    g->Settings[ControlMode] = 7;   // out of range from a damaged save
    Tap(KeyEnter);
    EXPECT_EQ(g->Settings[ControlMode], 0);
}

// The point at x 96, y 600 − 86.4 lies on the Own button. The first click only moves the selection
// there, and a second click on the now-selected button opens the Own grid.
TEST_F(MainMenu, AClickSelectsAButtonAndASecondClickOpensIt) {
    g->MenuSelected = MenuButtonBuiltIn;
    FreeLatches();
    Click(96, 600 - 86.4f);
    EXPECT_EQ(g->MenuSelected, MenuButtonOwn);
    EXPECT_EQ(g->MenuStage, 0);
    Click(96, 600 - 86.4f);
    EXPECT_EQ(g->MenuStage, 1);
    EXPECT_EQ(g->MenuPackSet, PackSetOwn);
}

// At both stages Escape sets GameBreak. The stage, the selected Own button and ModeMenu all stay
// as they were, so the start control bound to Escape opens nothing.
TEST_F(MainMenu, EscapeQuitsWithoutActivatingTheSelectedButton) {
    // Escape also drives the start control, which activates the selected button.
    const int stages[] = {0, 1};
    for (int stage : stages) {
        SCOPED_TRACE(stage);
        g->GameBreak = 0;
        g->MenuStage = stage;
        g->MenuPackSet = PackSetBuiltIn;
        g->MenuSelected = MenuButtonOwn;
        FreeLatches();
        input.Key(KeyEscape, true);
        Step(2);
        EXPECT_EQ(g->GameBreak, 1);
        EXPECT_EQ(g->MenuStage, stage);
        EXPECT_EQ(g->GameMode, ModeMenu);
        input.Key(KeyEscape, false);
        Step();
    }
}

// Escape already held when the keys are locked is ignored for 5 updates. Only a fresh press after
// release sets GameBreak.
TEST_F(MainMenu, EscapeHeldThroughALockQuitsOnlyAfterItsRelease) {
    g->LockKeys();
    input.Key(KeyEscape, true);
    Step(5);
    EXPECT_EQ(g->GameBreak, 0);
    input.Key(KeyEscape, false);
    Step();
    input.Key(KeyEscape, true);
    Step(2);
    EXPECT_EQ(g->GameBreak, 1);
}

// Tapping Ctrl and clicking at 32, 32 each leave the grid for stage 0, and neither starts a game.
TEST_F(MainMenu, ButtonTwoOrTheBackButtonLeaveTheGrid) {
    OpenGrid(PackSetBuiltIn);
    FreeLatches();
    Tap(KeyCtrl);
    EXPECT_EQ(g->MenuStage, 0);
    OpenGrid(PackSetBuiltIn);
    FreeLatches();
    Click(32, 32);
    EXPECT_EQ(g->MenuStage, 0);
    EXPECT_EQ(g->GameMode, ModeMenu);
}

// OpenGrid with pack 3 makes PreviewPack and CurPack 3. A single update at stage 0 resets
// PreviewPack, CurPack and CurLevel to −1 and CurPackSet to PackSetNone.
TEST_F(MainMenu, TheTopStageForgetsThePackAndTheGridLoadsItsPreviewAfresh) {
    OpenGrid(PackSetBuiltIn, 3, 0);
    EXPECT_EQ(g->PreviewPack, 3);
    EXPECT_EQ(g->CurPack, 3);
    g->MenuStage = 0;
    Step();
    EXPECT_EQ(g->PreviewPack, -1);
    EXPECT_EQ(g->CurPackSet, PackSetNone);
    EXPECT_EQ(g->CurPack, -1);
    EXPECT_EQ(g->CurLevel, -1);
}

// The scale moves 0.1 per update: two grid updates take 1 to 1.2, and one top-stage update takes
// it back to 1.1.
TEST_F(MainMenu, TheLogoShrinksOverTheGridAndGrowsBackOverTheTopButtons) {
    g->LogoScale = 1;
    OpenGrid(PackSetBuiltIn);   // two updates
    EXPECT_NEAR(g->LogoScale, 1.2f, 1e-5);
    g->MenuStage = 0;
    Step();
    EXPECT_NEAR(g->LogoScale, 1.1f, 1e-5);
    // With less motion it jumps; the backdrop holds it within 1..2 when drawing.
    g->Settings[MotionReductionSetting] = 1;
    Step();
    EXPECT_NEAR(g->LogoScale, -4.0f, 1e-5);
    Step();
    EXPECT_NEAR(g->LogoScale, -4.1f, 1e-5);
}

TEST_F(MainMenu, APadStartHeldIntoTheGridDoesNotAlsoStartAPack) {
    // The first update sees the pad at rest, so the later button press counts as a change.
    input.PlugJoy(0, 6, 16);
    Step();   // the pad is seen at rest
    g->MenuSelected = MenuButtonBuiltIn;
    FreeLatches();
    input.JoyButton(0, 7, true);   // start, bound to control 8
    // Start held for 10 updates opens the grid but leaves GameMode at ModeMenu.
    Step(10);
    EXPECT_EQ(g->MenuStage, 1);
    EXPECT_EQ(g->GameMode, ModeMenu);
    input.JoyButton(0, 7, false);
    Step(2);
    // After a release and two updates, a fresh press of start moves to ModeStartGame.
    input.JoyButton(0, 7, true);
    Step();
    EXPECT_EQ(g->GameMode, ModeStartGame);
}

}  // namespace
