// The level flow: the start of a game, and after each level the next one, a
// retry with a life less, the end of the game, the end of a pack by pack
// set, and the return to the editor after a test play.
#include <gtest/gtest.h>

#include "LevelArt.h"
#include "PlayHarness.h"
#include "SoundLog.h"

namespace {

// Every level of the pack uses this art, and holding right clears it in the whole-game test at the
// end.
const Art kLevel = {"S  E", "----"};

struct Flow : ::testing::Test {
    PlayHarness h;
    SoundLog sounds;
    MyGame& g = h.g();

    void SetUp() override {
        // Levels 0 to 3 make a pack of four. An own pack is selected with three lives and no
        // editor state.
        for (int level = 0; level < 4; level++) h.SetLevel(level, ArtRows(kLevel));
        h.Load(0);
        g.EditState = EditNone;
        g.SelectedPack = PackIdOwn;
        g.Lives = 3;
    }
    // The level has just ended with this outcome.
    void End(int outcome) {
        // This sets the state just after a level ends. The start timer is zeroed so a test can
        // tell a fresh load by the timer being back at 60.
        g.StageResult = outcome;
        g.GameMode = ModeAfterLevel;
        g.PlayState[LevelStartTimer] = 0;
        g.AfterLevel();
    }
};

TEST_F(Flow, AGameStartsAtTheFirstLevelWithThreeSpareLives) {
    g.CurLevel = 2;
    g.Lives = 0;
    g.Settings[PlayCount] = 7;
    // Key latch 10 starts clear so the test can see LoadGame lock it.
    g.KeyLatch[10] = 0;
    g.GameMode = ModeStartGame;
    g.LoadGame();
    // LoadGame counts the play, sets three lives, goes back to level 0 and loads it with the intro
    // timer at 60.
    EXPECT_EQ(g.Settings[PlayCount], 8);
    EXPECT_EQ(g.Lives, 3);
    EXPECT_EQ(g.KeyLatch[10], 1);   // the press that started it is locked
    EXPECT_EQ(g.CurLevel, 0);
    EXPECT_EQ(g.GameMode, ModePlay);
    EXPECT_EQ(g.EditState, EditNone);
    EXPECT_EQ(h.State(LevelStartTimer), 60);
}

TEST_F(Flow, StartingTheEditorAlsoCountsAPlayAndSetsTheLives) {
    g.Settings[PlayCount] = 0;
    // Entering through the editor sub-mode counts a play too.
    g.SubMode = SubModeEdit;
    g.LoadGame();
    EXPECT_EQ(g.Settings[PlayCount], 1);
    EXPECT_EQ(g.Lives, 3);
}

TEST_F(Flow, AClearedLevelLeadsToTheNextAndRaisesTheResult) {
    End(OutcomeExit);
    EXPECT_EQ(g.CurLevel, 1);
    EXPECT_EQ(g.GameMode, ModePlay);
    // The pack result counts levels cleared. Clearing level 0 makes it 1, and StageResult is reset
    // to 0.
    EXPECT_EQ(g.GetScore(PackIdOwn), 1);
    EXPECT_EQ(g.StageResult, 0);
    EXPECT_EQ(h.State(LevelStartTimer), 60);   // the next level is loaded
    EXPECT_EQ(g.Lives, 3);
}

TEST_F(Flow, TheResultOnlyEverGrows) {
    // The result is a maximum. With 4 stored, clearing level 2, which would give 3, leaves 4. For
    // a pack at 0, clearing level 1 gives 2.
    g.SetScore(PackIdOwn, 4);
    g.CurLevel = 2;
    End(OutcomeExit);
    EXPECT_EQ(g.GetScore(PackIdOwn), 4);
    g.SetScore(PackIdOwn + 1, 0);
    g.SelectedPack = PackIdOwn + 1;
    g.CurLevel = 1;
    End(OutcomeExit);
    EXPECT_EQ(g.GetScore(PackIdOwn + 1), 2);
}

TEST_F(Flow, ThreeFailuresAreRetriedAndTheFourthEndsTheGame) {
    g.CurLevel = 1;
    // With three lives, deaths leave 2, 1 and 0 lives, and each time the same level is reloaded.
    for (int lives = 2; lives >= 0; lives--) {
        End(OutcomeKilled);
        EXPECT_EQ(g.Lives, lives);
        EXPECT_EQ(g.GameMode, ModePlay);
        EXPECT_EQ(g.CurLevel, 1);
        EXPECT_EQ(h.State(LevelStartTimer), 60);
    }
    g.SaveStep = 0;
    // A crush counts as a death too. With no life left, lives go to -1, the game returns to the
    // menu, a save starts, and the result stays 0.
    End(OutcomeCrushed);
    EXPECT_EQ(g.Lives, -1);
    EXPECT_EQ(g.GameMode, ModeMenu);
    EXPECT_GT(g.SaveStep, 0);
    EXPECT_EQ(g.GetScore(PackIdOwn), 0);
}

TEST_F(Flow, FinishingAnOwnPackWritesItsChecksAndThePackFile) {
    // Clearing level 3, the last of four, finishes the own pack. The result becomes 4, the award
    // wait is 120, and both the checksums and the own pack file are written.
    g.CurLevel = 3;
    g.SaveStep = 0;
    End(OutcomeExit);
    EXPECT_EQ(g.GetScore(PackIdOwn), 4);
    EXPECT_EQ(g.AwardDelay, 120);
    EXPECT_EQ(g.GameMode, ModeMenu);
    EXPECT_GT(g.SaveStep, 0);
    EXPECT_EQ(g.CheckChecksums(), 1);
    EXPECT_TRUE(FileExists(h.home.file("Torvane2018_MyLevels.lev")));
}

TEST_F(Flow, FinishingADownloadedPackLeavesThePackFilesAlone) {
    // An online pack records its result and starts a save, but neither pack file is written.
    g.CurPackSet = PackSetOnline;
    g.SelectedPack = PackIdOnline + 3;
    g.CurLevel = 3;
    End(OutcomeExit);
    EXPECT_EQ(g.GetScore(PackIdOnline + 3), 4);
    EXPECT_EQ(g.GameMode, ModeMenu);
    EXPECT_GT(g.SaveStep, 0);
    EXPECT_FALSE(FileExists(h.home.file("Torvane2018_MyLevels.lev")));
    EXPECT_FALSE(FileExists(h.home.file("Torvane2018_OnlineLevels.lev")));
}

TEST_F(Flow, FinishingABuiltInPackOpensItsAward) {
    struct Case {
        int pack;
        int effects29;
        std::vector<std::string> music;
    } cases[] = {{10, 1, {}}, {0, 1, {}}, {24, 0, {"E.ogg"}}};
    for (const Case& c : cases) {
        // SetUp is run again because all cases share one test. This resets the harness state
        // between cases.
        SetUp();
        sounds.clear();
        g.CurPackSet = PackSetBuiltIn;
        g.CurPack = c.pack;
        g.SelectedPack = c.pack;
        g.CurLevel = 3;
        g.SaveStep = 0;
        // A nonzero ending clock shows that the award start resets it to 0.
        g.EndingClock = 5;
        End(OutcomeExit);
        EXPECT_EQ(g.GameMode, ModeAward) << c.pack;
        EXPECT_EQ(g.AwardDelay, 120);
        EXPECT_EQ(g.SaveStep, 0);   // the award screen saves when it closes
        EXPECT_EQ(g.EndingStage, 0);
        EXPECT_EQ(g.EndingClock, 0);
        EXPECT_EQ(g.EndingNextBeat, 20.0f);
        EXPECT_EQ(sounds.count(29), c.effects29);
        if (c.effects29) {
            EXPECT_EQ(sounds.last(29)->pitch, 1.0f);
            EXPECT_FLOAT_EQ(sounds.last(29)->volume, 0.6f);
        }
        EXPECT_EQ(sounds.music(), c.music);
        EXPECT_EQ(g.GetScore(c.pack), 4);
    }
}

TEST_F(Flow, ATestPlayAlwaysReturnsToTheEditorOnTheSameLevel) {
    // Whatever the outcome, a test play goes back to editing the same level, with lives and result
    // untouched.
    for (int outcome : {OutcomeExit, OutcomeKilled}) {
        SetUp();
        g.CurLevel = 2;
        g.EditState = EditTestPlay;
        g.SubMode = SubModePlay;
        g.Lives = 1;
        End(outcome);
        EXPECT_EQ(g.SubMode, SubModeEdit);
        EXPECT_EQ(g.EditState, EditEditing);
        EXPECT_EQ(g.GameMode, ModePlay);
        EXPECT_EQ(g.CurLevel, 2);
        EXPECT_EQ(g.Lives, 1);
        EXPECT_EQ(g.GetScore(PackIdOwn), 0);
    }
}

TEST_F(Flow, TheAwardWaitsOnlyAfterAFinishedPack) {
    // A level that does not finish the pack clears any pending award wait.
    g.AwardDelay = 50;
    End(OutcomeExit);
    EXPECT_EQ(g.AwardDelay, 0);
}

// A whole game through the mode machine: a death, then the four levels.
TEST_F(Flow, AGameRunsThroughThePackWithTheModeMachine) {
    g.GameMode = ModeStartGame;
    g.SubMode = SubModePlay;
    // StepUpdate drives the mode machine, which turns ModeStartGame into play within one update.
    h.StepUpdate();
    EXPECT_EQ(g.GameMode, ModePlay);
    EXPECT_EQ(g.Lives, 3);
    h.SetControl(CtrlGiveUp, 1);
    // Holding give-up costs a life within the bound of 400 updates, and level 0 is retried.
    for (int i = 0; i < 400 && g.Lives == 3; i++) h.StepUpdate();
    EXPECT_EQ(g.Lives, 2);
    EXPECT_EQ(g.CurLevel, 0);
    // Controls are released first so give-up stops before right is held. Clearing all four levels
    // leaves CurLevel at 4, one past the last.
    h.ReleaseControls();
    h.SetControl(CtrlRight, 1);
    for (int i = 0; i < 2000 && g.GameMode != ModeMenu; i++) h.StepUpdate();
    EXPECT_EQ(g.CurLevel, 4);
    EXPECT_EQ(g.GetScore(PackIdOwn), 4);
    EXPECT_EQ(g.Lives, 2);
}

}  // namespace
