// The main loop's pacing, one update, and the mode machine's dispatch,
// headless with a fake clock and a fake input source.
#include <gtest/gtest.h>

#include <vector>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"
#include "loop_watch.h"

namespace {

std::vector<int> Steps;
void RecordStep(int step) { Steps.push_back(step); }

// A game past loading, in a mode that runs nothing, with its clock at 100 s.
struct LoopFixture : ::testing::Test {
    TempDir home;
    FakeClock clock{5000000};
    FakeInput input;
    std::unique_ptr<MyGame> g = NewGame(home);

    void SetUp() override {
        GameStartTime = clock.Now() - 100000;
        PrepareDrawing(*g);
        g->LoadTo = 0;
        g->GameMode = 77;   // no mode step
        g->Active = 1;
        input.Focus(true);
        Steps.clear();
        LoopWatch = RecordStep;
    }
    void TearDown() override { LoopWatch = nullptr; }

    // A render writes the canvas size; -1 marks "not rendered since".
    void ClearRendered() { g->ScreenW = -1; }
    bool Rendered() const { return g->ScreenW != -1; }

    int Updates() const {
        int n = 0;
        for (int s : Steps) n += s == StepParticles;
        return n;
    }
};

// ---- pacing ----

TEST_F(LoopFixture, TheFirstPassRunsAnUpdateAndARenderAtOnce) {
    ClearRendered();
    const int32_t start = g->Mills();
    g->KeepAlive();
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(Rendered());
    EXPECT_EQ(g->NextUpdate, start + 16);
    EXPECT_EQ(g->NextRender, start + 16);
}

TEST_F(LoopFixture, ALongFirstUpdateIsCappedAt128Ms) {
    g->KeepAlive();   // the first update measures the time since the clock started
    EXPECT_FLOAT_EQ(g->Delta, 7.68f);
}

struct PaceCase {
    int sinceUpdateMs;   // when the pass starts, counted from the last update
    bool update;
    float delta;         // of the update, when one ran
    int sleptMs;         // until the next due time, at the end of the pass
};

TEST_F(LoopFixture, UpdatesComeNoSoonerThan16MsApartAndMeasureTheirSpacing) {
    g->KeepAlive();
    const PaceCase table[] = {
        {16, true, 0.96f, 16},  {10, false, 0, 6},     {15, false, 0, 1},
        {16, true, 0.96f, 16},  {17, true, 1.02f, 16}, {100, true, 6.0f, 16},
        {500, true, 7.68f, 16}, {0, false, 0, 16},     {16, true, 0.96f, 16},
    };
    for (const PaceCase& c : table) {
        SCOPED_TRACE(c.sinceUpdateMs);
        Steps.clear();
        clock.Set(int64_t(g->NowMills) + GameStartTime + c.sinceUpdateMs);
        const int64_t slept = clock.Slept();
        g->KeepAlive();
        EXPECT_EQ(Updates(), c.update ? 1 : 0);
        if (c.update) {
            EXPECT_FLOAT_EQ(g->Delta, c.delta);
        }
        EXPECT_EQ(clock.Slept() - slept, c.sleptMs);
    }
}

TEST_F(LoopFixture, WithFocusEachPassSleepsUntilTheNextDueTime) {
    // Left alone, every pass runs an update and a render 16 ms after the
    // last, and sleeps the time between instead of reading the clock.
    const int64_t start = clock.Now();
    int renders = 0;
    for (int pass = 0; pass < 20; pass++) {
        ClearRendered();
        g->KeepAlive();
        renders += Rendered();
    }
    EXPECT_EQ(Updates(), 20);
    EXPECT_EQ(renders, 20);
    EXPECT_EQ(clock.Now() - start, 20 * 16);
    EXPECT_EQ(clock.Slept(), 20 * 16);
}

// An update that takes 20 ms of the fake clock.
FakeClock* SlowClock = nullptr;
void SlowUpdate(int step) {
    RecordStep(step);
    if (step == StepParticles) SlowClock->Advance(20);
}

TEST_F(LoopFixture, ASlowUpdateLeavesNoTimeToSleep) {
    // The next update is already due when the pass ends: the loop runs on
    // at once, as fast as the updates allow.
    SlowClock = &clock;
    LoopWatch = SlowUpdate;
    int renders = 0;
    for (int pass = 0; pass < 10; pass++) {
        ClearRendered();
        g->KeepAlive();
        renders += Rendered();
    }
    EXPECT_EQ(Updates(), 10);
    EXPECT_EQ(renders, 10);
    EXPECT_EQ(clock.Slept(), 0);
    EXPECT_FLOAT_EQ(g->Delta, 1.2f);   // 20 ms apart
}

TEST_F(LoopFixture, AVeryShortUpdateCountsAs5Ms) {
    g->NowMills = g->Mills() - 2;
    g->Update();
    EXPECT_FLOAT_EQ(g->Delta, 0.3f);
}

TEST_F(LoopFixture, AClockThatJumpsBackRunsAnUpdateAndARenderAtOnce) {
    g->KeepAlive();
    clock.Advance(20);
    g->KeepAlive();
    clock.Advance(-20000);
    Steps.clear();
    ClearRendered();
    const int32_t back = g->Mills();
    g->KeepAlive();
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(Rendered());
    // ... and the loop goes on at its normal pace: it sleeps 16 ms, then
    // runs the next update.
    EXPECT_EQ(g->Mills(), back + 16);
    Steps.clear();
    g->KeepAlive();
    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(g->NowMills, back + 16);
}

TEST_F(LoopFixture, AClockThatFallsBackLessThan10SecondsWaits) {
    g->KeepAlive();
    clock.Advance(-5000);
    Steps.clear();
    const int64_t slept = clock.Slept();
    g->KeepAlive();
    EXPECT_EQ(Updates(), 0);
    // A pass sleeps one period at most, however far ahead the due time is.
    EXPECT_EQ(clock.Slept() - slept, 16);
}

TEST_F(LoopFixture, WithoutFocusItPollsAndRendersEvery150MsAndSleeps) {
    g->Active = 0;
    input.Focus(false);
    g->NextUpdate = g->NextRender = g->Mills();
    int64_t slept = clock.Slept();
    int renders = 0;
    for (int pass = 0; pass < 10; pass++) {
        ClearRendered();
        g->KeepAlive();
        renders += Rendered();
        EXPECT_EQ(clock.Slept() - slept, 150 * (pass + 1));
    }
    EXPECT_EQ(Updates(), 0);   // no update, no mode step
    EXPECT_EQ(renders, 9);     // the first pass was not yet due
    EXPECT_EQ(g->Active, -1);                // the poll ran and saw no focus
}

TEST_F(LoopFixture, RegainingFocusResumesUpdates) {
    g->Active = 0;
    g->NextUpdate = g->NextRender = g->Mills();
    clock.Advance(1);
    g->KeepAlive();   // polls and finds the focus back
    EXPECT_EQ(g->Active, 1);
    EXPECT_EQ(Updates(), 0);
    g->NextUpdate = g->Mills();
    g->KeepAlive();
    EXPECT_EQ(Updates(), 1);
}

TEST_F(LoopFixture, EachPassTakesTheVolumesAndOverscanFromTheSettings) {
    // Settings as stored, and the values in force; out-of-range settings
    // (a changed slot after loading) are held within 0..10.
    struct Case {
        int32_t sfx, music, overscan;
        float sfxVol, musicVol, overscanOut;
    };
    const Case cases[] = {
        {3, 10, 5, 0.3f, 1.0f, 0.1f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f},
        {-4, 11, 1000, 0.0f, 1.0f, 0.2f},
        {2000000000, -2000000000, -1, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        g->Settings[SfxVolumeSetting] = c.sfx;
        g->Settings[MusicVolumeSetting] = c.music;
        g->Settings[OverscanSetting] = c.overscan;
        g->KeepAlive();
        EXPECT_FLOAT_EQ(g->SFXVol, c.sfxVol) << c.sfx;
        EXPECT_FLOAT_EQ(g->MusicVol, c.musicVol) << c.music;
        EXPECT_FLOAT_EQ(g->Overscan, c.overscanOut) << c.overscan;
    }
}

TEST_F(LoopFixture, AnUpdateHandsItsFrameOver) {
    g->ScreenW = 800;
    g->ScreenH = 600;
    g->LoadTo = 0;
    g->GameMode = ModeMenu;
    g->SaveStep = 0;
    g->Update();
    EXPECT_EQ(ASys.DrawTo, 0);   // the queue was handed to the render copy
    EXPECT_EQ(g->MouseDownAll, 0);
    // The pointer is read before this update's poll: a press shows one update later.
    input.Mouse(0, true);
    g->Update();
    EXPECT_EQ(g->MouseDownAll, 0);
    g->Update();
    EXPECT_EQ(g->MouseDownAll, 1);
}

TEST_F(LoopFixture, APendingSaveRunsOneStepPerUpdate) {
    g->GameMode = 77;
    g->SaveStep = 1;
    g->Update();
    EXPECT_EQ(g->SaveStep, 2);
    g->LoadTo = 5;   // while loading, no save step
    g->Update();
    EXPECT_EQ(g->SaveStep, 2);
}

TEST_F(LoopFixture, TheQuitFlagComesFromTheInputPoll) {
    input.Key(293, true);   // F4
    g->Update();
    EXPECT_EQ(g->GameBreak, 1);
}

// ---- the mode machine ----

struct DispatchCase {
    const char* name;
    int mode, subMode, editState, entry, paused, page, saveStep;
    std::vector<int> steps;
    friend void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }
};

class Dispatch : public LoopFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, RunsTheStepOfTheModeOrOfTheOpenPageAndThenTheParticles) {
    const DispatchCase& c = GetParam();
    g->GameMode = c.mode;
    g->SubMode = c.subMode;
    g->EditState = c.editState;
    g->EditorEntry = c.entry;
    g->Paused = c.paused;
    g->MenuPage = c.page;
    g->SaveStep = c.saveStep;
    g->LoopTarget();
    EXPECT_EQ(Steps, c.steps);
    EXPECT_EQ(g->PlayState[LevelWidth], 39);
    EXPECT_EQ(g->PlayState[LevelHeight], 24);
    EXPECT_EQ(g->PlayState[LevelStride], 40);
    EXPECT_EQ(g->PlayState[LevelRows], 25);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    ::testing::Values(
        DispatchCase{"menu", ModeMenu, 0, 0, 0, 0, PageNone, 0, {StepMenu, StepParticles}},
        DispatchCase{"saving", ModeMenu, 0, 0, 0, 0, PageNone, 7, {StepSavingScreen, StepParticles}},
        DispatchCase{"leave", ModeLeaveToMenu, 0, 0, 0, 0, PageNone, 0, {StepLeaveToMenu, StepParticles}},
        DispatchCase{"award", ModeAward, 0, 0, 0, 0, PageNone, 0, {StepAward, StepParticles}},
        DispatchCase{"play", ModePlay, SubModePlay, EditNone, 0, 0, PageNone, 0,
                     {StepDoGame, StepIngame, StepParticles}},
        DispatchCase{"testplay", ModePlay, SubModePlay, EditTestPlay, 0, 0, PageNone, 0,
                     {StepDoGame, StepParticles}},
        DispatchCase{"editor", ModePlay, SubModeEdit, EditEditing, EditorEntryEditor, 0, PageNone, 0,
                     {StepEditor, StepIngame, StepParticles}},
        DispatchCase{"packname", ModePlay, SubModeEdit, EditEditing, EditorEntryPackName, 0, PageNone, 0,
                     {StepPackName, StepIngame, StepParticles}},
        DispatchCase{"author", ModePlay, SubModeEdit, EditEditing, EditorEntryAuthor, 0, PageNone, 0,
                     {StepAuthor, StepIngame, StepParticles}},
        DispatchCase{"nosub", ModePlay, SubModeNone, EditNone, 0, 0, PageNone, 0, {StepParticles}},
        DispatchCase{"paused", ModePlay, SubModePlay, EditNone, 0, 1, PageNone, 0,
                     {StepPauseMenu, StepParticles}},
        DispatchCase{"pausededitor", ModePlay, SubModeEdit, EditEditing, 0, 1, PageNone, 0,
                     {StepPauseMenu, StepParticles}},
        DispatchCase{"start", ModeStartGame, 0, 0, 0, 0, PageNone, 0, {StepStartGame, StepParticles}},
        DispatchCase{"after", ModeAfterLevel, 0, 0, 0, 0, PageNone, 0, {StepAfterLevel, StepParticles}},
        DispatchCase{"unknown", 7, 0, 0, 0, 0, PageNone, 0, {StepParticles}},
        DispatchCase{"negative", -1, 0, 0, 0, 0, PageNone, 0, {StepParticles}},
        DispatchCase{"optionsoverplay", ModePlay, SubModePlay, EditNone, 0, 1, PageOptions, 0,
                     {StepOptions, StepParticles}},
        DispatchCase{"redefineovermenu", ModeMenu, 0, 0, 0, 0, PageRedefineKeys, 0,
                     {StepRedefineKeys, StepParticles}},
        DispatchCase{"nameovermenu", ModeMenu, 0, 0, 0, 0, PageEnterYourName, 0,
                     {StepEnterYourName, StepParticles}},
        DispatchCase{"unusedpage", ModeMenu, 0, 0, 0, 0, 2, 0, {StepParticles}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

TEST_F(LoopFixture, TheMenuSetsTheEditorEntryAndClearsTheEditedMark) {
    g->GameMode = ModeMenu;
    g->EditorEntry = EditorEntryAuthor;
    g->LevelEdited = 1;
    g->LoopTarget();
    EXPECT_EQ(g->EditorEntry, EditorEntryEditor);
    EXPECT_EQ(g->LevelEdited, 0);
}

TEST_F(LoopFixture, TheSavingScreenKeepsTheEditedMark) {
    g->GameMode = ModeMenu;
    g->SaveStep = 3;
    g->LevelEdited = 1;
    g->LoopTarget();
    EXPECT_EQ(g->LevelEdited, 1);
}

TEST_F(LoopFixture, LeavingToTheMenuArmsASaveAndClearsTheEndMark) {
    g->GameMode = ModeLeaveToMenu;
    g->EndBannerActive = -1;
    g->SaveStep = 0;
    g->LoopTarget();
    EXPECT_EQ(g->GameMode, ModeMenu);
    EXPECT_EQ(g->SaveStep, 1);
    EXPECT_EQ(g->EndBannerActive, 0);
    // The next update shows "Saving" over the backdrop.
    Steps.clear();
    g->LoopTarget();
    EXPECT_EQ(Steps, (std::vector<int>{StepSavingScreen, StepParticles}));
}

TEST_F(LoopFixture, TheEndMarkKeepsTheFirstReason) {
    g->EndGame(-1);
    g->EndGame(3);
    EXPECT_EQ(g->EndBannerActive, -1);
    EXPECT_EQ(g->EndReason, -1);
    g->EndBannerActive = 0;
    g->EndGame(2);
    EXPECT_EQ(g->EndReason, 2);
}

// Play with Escape held: the pause check acts once the back latch is free.
TEST_F(LoopFixture, EscapeInPlayPausesAndLocksTheInputs) {
    g->GameMode = ModePlay;
    g->SubMode = SubModePlay;
    g->EditState = EditNone;
    input.Key(256, true);
    g->PollInput(0);
    g->LoopTarget();
    EXPECT_EQ(g->Paused, 1);
    EXPECT_EQ(g->PauseChoice, 1);
    for (int i = 0; i < 100; i++) EXPECT_EQ(g->KeyLatch[i], 1);
    EXPECT_EQ(g->TouchLatch[1], 1);
}

TEST_F(LoopFixture, EscapeHeldThroughALockDoesNotPauseUntilReleased) {
    g->GameMode = ModePlay;
    g->SubMode = SubModePlay;
    g->LockKeys();
    input.Key(256, true);
    g->PollInput(0);
    for (int i = 0; i < 3; i++) g->LoopTarget();
    EXPECT_EQ(g->Paused, 0);
    input.Key(256, false);
    g->PollInput(0);
    g->LoopTarget();
    EXPECT_EQ(g->Paused, 0);
    EXPECT_EQ(g->KeyLatch[98], 0);
    input.Key(256, true);
    g->PollInput(0);
    g->LoopTarget();
    EXPECT_EQ(g->Paused, 1);
}

TEST_F(LoopFixture, EscapeInTestPlayReturnsToTheEditorAndNeverPauses) {
    g->GameMode = ModePlay;
    g->SubMode = SubModePlay;
    g->EditState = EditTestPlay;
    input.Key(256, true);
    g->PollInput(0);
    g->LoopTarget();
    EXPECT_EQ(Steps, (std::vector<int>{StepTestPlayExit, StepEditor, StepIngame, StepParticles}));
    EXPECT_EQ(g->SubMode, SubModeEdit);
    EXPECT_EQ(g->EditState, EditEditing);
    EXPECT_EQ(g->Paused, 0);
    EXPECT_EQ(g->KeyLatch[98], 1);
}

TEST_F(LoopFixture, TestPlayWithoutTheBackInputPlaysOn) {
    g->GameMode = ModePlay;
    g->SubMode = SubModePlay;
    g->EditState = EditTestPlay;
    g->PollInput(0);
    g->LoopTarget();
    EXPECT_EQ(g->SubMode, SubModePlay);
    EXPECT_EQ(g->EditState, EditTestPlay);
}

}  // namespace
