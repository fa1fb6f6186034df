// The replay driver on small hand-made levels: each is played to its exit
// through the game's own update and input path, and a failing script is
// reported with its step and the player's cell.
#include <gtest/gtest.h>

#include "LevelArt.h"
#include "PlayHarness.h"
#include "Replay.h"

namespace {

struct ReplayCase {
    const char* name;
    Art level;
    const char* script;
};

const ReplayCase kFinishing[] = {
    {"walk", {"S    E", "------"}, "right 5"},
    {"ladder", {"     E", " H----", " H    ", "SH    ", "######"}, "right; up 3; right 4"},
    {"jump a gap", {"      ", "S    E", "-- ---"}, "right; jr; right 2"},
    {"sphere then exit", {"S E o", "-----"}, "right 4; left 2"},
    {"push a block into a pit", {"     ", "SB  E", "-- --", "##-##"}, "grab right; right 3"},
    {"spring", {"    E", "  ---", "     ", "SY   ", "#####"}, "right 4"},
    {"key and gate", {"Sr1 E", "-----"}, "right 2   # the key\nright 2   # opens the gate, then on"},
    {"teleporter", {"ST#  TE", "--#----"}, "right; wait 40; right"},
    {"pull a block off a ledge", {"  B S  E", "--------"}, "left; grab right; right 3"},
    {"hand over hand", {"     ", "SGGGGE", "-    -"}, "grab right 5"},
};

TEST(Replay, HandMadeLevelsAreFinished) {
    for (const ReplayCase& c : kFinishing) {
        SCOPED_TRACE(c.name);
        PlayHarness h;
        ASSERT_EQ(h.LoadLevel(ArtRows(c.level)), ModePlay);
        ReplayResult r = Replay(h, c.script);
        EXPECT_TRUE(r.Finished()) << r.Report();
        EXPECT_GT(r.updates, 60);   // the intro card comes first
    }
}

TEST(Replay, ADeathIsReportedWithTheStepAndTheCell) {
    PlayHarness h;
    h.LoadLevel(ArtRows({"S ^ E", "-----"}));
    ReplayResult r = Replay(h, "right 4");
    EXPECT_FALSE(r.Finished());
    EXPECT_EQ(r.outcome, OutcomeKilled);
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.command, "right 4");
    EXPECT_EQ(r.cellX, 2);
    EXPECT_EQ(r.cellY, 0);
    EXPECT_EQ(r.Report(), "stopped: the player died after " + std::to_string(r.updates) +
                              " updates, at step 1 \"right 4\", player at (2, 0)");
}

// A replay that stops short of the Exit says where and why: a move that
// cannot be made, or a script that runs out while the level goes on.
TEST(Replay, AReplayThatStopsShortSaysWhereAndWhy) {
    const struct {
        const char* name;
        std::vector<std::string> art;
        const char* script;
        ReplayLimits limits;
        int step;
        const char* problem;
        int cellX;
    } cases[] = {
        {"a move that cannot be made", {"S #  E", "------"}, "right\nright 4", ReplayLimits{200, 100}, 2,
         "did not reach column 5", 1},
        {"a script that ends short", {"S    E", "------"}, "right 2", ReplayLimits{900, 50}, 0,
         "the level is still running after the script", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayHarness h;
        h.LoadLevel(ArtRows(c.art));
        ReplayResult r = Replay(h, c.script, c.limits);
        EXPECT_EQ(r.outcome, OutcomePlaying);
        EXPECT_EQ(r.step, c.step);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.cellX, c.cellX);
    }
}

TEST(Replay, AnUnknownWordIsReportedBeforeAnythingRuns) {
    PlayHarness h;
    h.LoadLevel(ArtRows({"S    E", "------"}));
    ReplayResult r = Replay(h, "right 2; hop");
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(r.problem, "unknown move \"hop\" in \"hop\"");
}

TEST(Replay, GivingUpEndsTheLevelAsADeath) {
    PlayHarness h;
    h.LoadLevel(ArtRows({"S    E", "------"}));
    ReplayResult r = Replay(h, "give-up");
    EXPECT_EQ(r.outcome, OutcomeKilled);
    EXPECT_EQ(r.cellX, 0);
}

}  // namespace
