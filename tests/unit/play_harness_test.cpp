// The headless play harness itself: levels load from grids and built-in
// packs, and both kinds of step run without a window.
#include <gtest/gtest.h>

#include "PlayHarness.h"

namespace {

TEST(PlayHarness, StepFieldAdvancesTheTileClockAndDraws) {
    PlayHarness h;
    h.UseDataFolder();
    h.LoadLevel({"89", "22"});
    h.StepField(3);
    EXPECT_EQ(h.g().FrameTick, 3);
    EXPECT_GT(ASys.DrawTo, 25);   // the back layer alone is 25 records
}

TEST(PlayHarness, StepUpdateRunsTheGamesOwnUpdate) {
    PlayHarness h;
    EXPECT_EQ(h.LoadBuiltIn(0, 0), ModePlay);
    h.SetControl(1, 1);
    h.StepUpdate(5);
    EXPECT_EQ(h.g().GameMode, ModePlay);
    EXPECT_FLOAT_EQ(ASys.Keyv[1], 1.0f);
    EXPECT_FLOAT_EQ(h.g().Delta, 1.02f);
}

TEST(PlayHarness, ALateDeltaDoublesTheTileClock) {
    PlayHarness h;
    h.LoadLevel({"89"});
    h.SetDelta(1.5f);
    h.StepField(2);
    EXPECT_EQ(h.g().FrameTick, 4);
}

}  // namespace
