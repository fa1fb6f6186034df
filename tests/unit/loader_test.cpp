// The asset loader replayed update by update: what each step loads, into
// which slot, and that loading ends in update 102.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"
#include "loader.h"
#include "loop_watch.h"

namespace {

// One loader action as seen by the hook: the update it ran in, its step, kind, slot, name and cell
// size.
struct Seen {
    int update, step, kind, slot;
    std::string name;
    int cell;
};
// Record and RecordMode are free functions, so they keep their logs in these namespace globals.
// SetUp clears the globals before each test.
std::vector<Seen> Log;
int UpdateNo = 0;
void Record(int step, const LoaderAction& a) {
    // A null name is logged as the empty string, so comparing it with "" works.
    Log.push_back({UpdateNo, step, a.kind, a.slot, a.name ? a.name : "", a.cell});
}
std::vector<int> ModeSteps;
void RecordMode(int step) { ModeSteps.push_back(step); }

struct LoaderFixture : DrawingGameTest {
    FakeInput input;

    void SetUp() override {
        DrawingGameTest::SetUp();
        // LoadTo set to 1 starts loading at step 1. Each update runs one step and advances it.
        g->LoadTo = 1;
        g->GameMode = ModeMenu;
        input.Focus(true);
        Log.clear();
        ModeSteps.clear();
        UpdateNo = 0;
        LoaderWatch = Record;
        // LoopWatch records each mode step that runs. The input tests use it to show that the mode
        // machine stays idle while loading.
        LoopWatch = RecordMode;
    }
    void TearDown() override {
        // Unhooks the watchers so the globals are not written outside this fixture.
        LoaderWatch = nullptr;
        LoopWatch = nullptr;
    }
    void Step() {
        UpdateNo++;
        // The clock moves forward before each update, so time-stamped actions see it advance.
        clock.Advance(16);
        g->Update();
    }
};

// What the loader must do, written out step by step.
struct Expect {
    int step, kind, slot;
    const char* name;
    int cell;
};
// Lists only the steps that do work. Steps such as 5..42 are skips and are absent here.
std::vector<Expect> ExpectedWork() {
    std::vector<Expect> e = {
        {1, LoadFontAction, 51, "entplain", 32},  {2, LoadImageAction, 60, "VorlLogo", 32},
        {3, LoadSoundAction, 95, "", 0},          {4, PlaySoundAction, 95, "", 0},
        {43, LoadImageAction, 50, "icons", 64},   {44, LoadImageAction, 55, "particles", 32},
        {45, LoadSoundAction, 1, "", 0},          {46, LoadImageAction, 52, "options", 32},
        {47, LoadSoundAction, 99, "", 0},         {48, LoadSoundAction, 98, "", 0},
        {49, LoadImageAction, 53, "menu_back", 512}, {50, LoadIdle, 0, "", 0},
        {51, LoadImageAction, 54, "logo", 1024},  {52, MakeBufferAction, 56, "", 1024},
        {53, FillBackdropAction, 56, "", 0},      {54, LoadIdle, 0, "", 0},
        {55, LoadPackAction, 0, "", 0},           {56, LoadPackAction, 1, "", 0},
        {57, LoadPackAction, 2, "", 0},           {58, DownloadAction, 0, "", 0},
        {60, LoadImageAction, 0, "gfx", 8},       {61, LoadImageAction, 11, "bg-1", 16},
        {62, LoadImageAction, 41, "back_bg-1", 128},
    };
    // Steps 63..69 load sounds into slots 2..8.
    for (int s = 63; s <= 69; s++) e.push_back({s, LoadSoundAction, s - 61, "", 0});
    e.push_back({70, LoadImageAction, 30, "swirly", 64});
    e.push_back({71, LoadImageAction, 31, "ring", 64});
    e.push_back({72, LoadSoundAction, 9, "", 0});
    // Steps 80..95 load sounds into slots 10..25.
    for (int s = 80; s <= 95; s++) e.push_back({s, LoadSoundAction, s - 70, "", 0});
    e.push_back({99, LoadSoundAction, 29, "", 0});
    e.push_back({100, LoadImageAction, 42, "stripes", 60});
    e.push_back({101, LoadImageAction, 2, "tute", 32});
    return e;
}

TEST_F(LoaderFixture, LoadingTakesExactly102UpdatesOneStepEach) {
    for (int u = 1; u <= 101; u++) {
        Step();
        // After update u, LoadTo is u + 1. Update 101 leaves it at 102.
        ASSERT_EQ(g->LoadTo, u + 1) << "update " << u;
    }
    Step();
    // Update 102 runs the last step and ends loading by setting LoadTo to 0.
    EXPECT_EQ(g->LoadTo, 0);
    // Every step ran once, in order, in its own update.
    std::vector<Seen> steps;
    for (const Seen& s : Log)
        if (s.step > 0) steps.push_back(s);
    ASSERT_EQ(steps.size(), 102u);
    for (int i = 0; i < 102; i++) {
        EXPECT_EQ(steps[i].step, i + 1);
        EXPECT_EQ(steps[i].update, i + 1);
    }
}

TEST_F(LoaderFixture, ReplaysTheLoadsWithTheirSlotsNamesAndCells) {
    for (int u = 0; u < 102; u++) Step();
    std::vector<Expect> want = ExpectedWork();
    std::vector<Seen> work;
    for (const Seen& s : Log)
        if (s.step > 0 && s.kind != LoadSkip) work.push_back(s);
    ASSERT_EQ(work.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(want[i].step);
        EXPECT_EQ(work[i].step, want[i].step);
        EXPECT_EQ(work[i].update, want[i].step);
        EXPECT_EQ(work[i].kind, want[i].kind);
        EXPECT_EQ(work[i].slot, want[i].slot);
        EXPECT_EQ(work[i].name, want[i].name);
        EXPECT_EQ(work[i].cell, want[i].cell);
    }
    // The end of loading loads the menu's two button sheets, in update 102.
    ASSERT_GE(Log.size(), 2u);
    // The two loads made at the end of loading come last in the log, both in update 102 with step
    // 0.
    const Seen& a = Log[Log.size() - 2];
    const Seen& b = Log.back();
    EXPECT_EQ(a.step, 0);
    EXPECT_EQ(a.update, 102);
    EXPECT_EQ(a.slot, 57);
    EXPECT_EQ(a.name, "recterangea");
    EXPECT_EQ(a.cell, 64);
    EXPECT_EQ(b.slot, 60);
    EXPECT_EQ(b.name, "recterangeb");
    EXPECT_EQ(b.cell, 64);
}

TEST_F(LoaderFixture, TheStartUpSoundPlaysInUpdate4) {
    for (int u = 0; u < 102; u++) Step();
    int plays = 0;
    for (const Seen& s : Log)
        if (s.kind == PlaySoundAction) {
            plays++;
            EXPECT_EQ(s.update, 4);
            EXPECT_EQ(s.slot, 95);
        }
    EXPECT_EQ(plays, 1);
}

TEST_F(LoaderFixture, TheDownloadPutsItsSpacingBehindIt) {
    // Less than 70 seconds since the clock started, yet the request goes out
    // at once and stamps its time.
    for (int u = 0; u < 58; u++) Step();
    // The request's time is the current Mills(), stamped in update 58.
    EXPECT_EQ(g->LastLevelRequest, g->Mills());
}

TEST_F(LoaderFixture, TheStepsAboveTheTableDoNothingAndAreNotWork) {
    // Step numbers outside 1..101 give a non-work action. Steps 50 and 54 are LoadIdle entries,
    // yet they count as work.
    EXPECT_FALSE(LoaderActionIsWork(LoaderActionAt(102)));
    EXPECT_FALSE(LoaderActionIsWork(LoaderActionAt(0)));
    EXPECT_FALSE(LoaderActionIsWork(LoaderActionAt(-3)));
    EXPECT_FALSE(LoaderActionIsWork(LoaderActionAt(5000)));
    EXPECT_TRUE(LoaderActionIsWork(LoaderActionAt(50)));
    EXPECT_TRUE(LoaderActionIsWork(LoaderActionAt(54)));
}

TEST_F(LoaderFixture, InputDuringLoadingReachesNoModeStep) {
    g->GameMode = ModeLeaveToMenu;   // would arm a save if it ran
    g->SaveStep = 0;
    input.Key(257, true);            // Enter
    input.Key(256, true);            // Escape
    input.Mouse(0, true);
    for (int u = 0; u < 101; u++) Step();
    EXPECT_TRUE(ModeSteps.empty());
    EXPECT_EQ(g->GameMode, ModeLeaveToMenu);
    EXPECT_EQ(g->SaveStep, 0);
    Step();                          // loading ends: the mode machine waits for the next update
    EXPECT_TRUE(ModeSteps.empty());
    Step();
    EXPECT_FALSE(ModeSteps.empty());
    EXPECT_EQ(g->GameMode, ModeMenu);
}

TEST_F(LoaderFixture, TheHotKeysStillWorkWhileLoading) {
    g->DebugMode = 0;
    input.Key(290, true);   // F1: statistics overlay
    Step();
    EXPECT_EQ(g->DebugMode, 1);
    input.Key(290, false);
    input.Key(293, true);   // F4: quit
    Step();
    EXPECT_EQ(g->GameBreak, 1);
    // The quit flag is set while LoadTo is still above 0, so loading has not ended.
    EXPECT_GT(g->LoadTo, 0);
}

TEST_F(LoaderFixture, ASaveArmedAtLaunchWaitsUntilLoadingHasEnded) {
    g->SaveStep = 1;
    for (int u = 0; u < 102; u++) Step();
    // Through all 102 updates the armed save does not advance. The first update after loading
    // moves it from 1 to 2.
    EXPECT_EQ(g->SaveStep, 1);
    Step();
    EXPECT_EQ(g->SaveStep, 2);
}

// With the generated data folder: every image of the table lands in its slot.
TEST_F(LoaderFixture, WithTheDataFolderEveryImageIsInItsSlot) {
    // The generated images live under the build folder. Without them the test is skipped rather
    // than failed.
    std::string data = std::string(TORVANE_BINARY_DIR) + "/Data/575";
    if (!FileExists(data + "/gfx.png")) GTEST_SKIP() << "no generated data folder";
    snprintf(g->home, sizeof g->home, "%s", TORVANE_BINARY_DIR);
    for (int u = 0; u < 101; u++) Step();
    EXPECT_GE(ASys.iFrames[60], 0);   // the loading screen's logo
    // Notes the logo's image version before the final update replaces slot 60.
    uint32_t logo = ImageVersion[60];
    Step();
    const int slots[] = {0, 2, 11, 30, 31, 41, 42, 50, 51, 52, 53, 54, 55, 56, 57, 60};
    // Every slot that the table or the end of loading fills holds frames after update 102.
    for (int s : slots) EXPECT_GE(ASys.iFrames[s], 0) << "slot " << s;
    // Slot 60 now holds the menu buttons instead of the logo.
    EXPECT_NE(ImageVersion[60], logo);
}

}  // namespace
