// The level solver: it finds a route through a small level that the replay
// driver plays to the exit, tells a level without a route from a search cut
// short by its limits, writes its steps as the driver's commands, and a
// saved play state plays on update for update as the original did.
#include <gtest/gtest.h>

#include "LevelArt.h"
#include "MyGame.h"
#include "Solver.h"

namespace {

LevelLoader ArtLevel(const Art& art) {
    return [art](PlayHarness& h) {
        h.LoadLevel(ArtRows(art));
        return std::string();
    };
}

// A sphere on each floor, a ladder between them, the exit above.
const Art kTwoFloors = {
    "########",
    "#o   E #",
    "#--H---#",
    "#S H o #",
    "########",
};

TEST(Solver, FindsARouteTheDriverPlaysToTheExit) {
    SolverResult r = Solve(ArtLevel(kTwoFloors));
    ASSERT_TRUE(r.found) << r.problem << r.cap;
    EXPECT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_FALSE(r.capped);
    EXPECT_TRUE(r.check.Finished()) << r.check.Report();
    EXPECT_EQ(r.moves, ScriptCommands(r.script));
    EXPECT_GT(r.updates, 0);

    // The script stands on its own: a fresh load and the driver reach the exit.
    PlayHarness h;
    h.LoadLevel(ArtRows(kTwoFloors));
    ReplayResult again = Replay(h, r.script);
    EXPECT_TRUE(again.Finished()) << again.Report() << "\n" << r.script;
    EXPECT_EQ(again.updates, r.updates);
}

TEST(Solver, TellsNoRouteFromALimitReached) {
    const struct {
        const char* name;
        Art art;
        int maxStates;
        bool found, capped;
    } cases[] = {
        {"exit walled off", {"#######", "#S  #E#", "#######"}, 1000, false, false},
        {"state limit", kTwoFloors, 3, false, true},
        {"room enough", kTwoFloors, 100000, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolverLimits limits;
        limits.maxStates = c.maxStates;
        SolverResult r = Solve(ArtLevel(c.art), limits);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.capped, c.capped) << r.cap;
        if (c.capped) {
            EXPECT_NE(r.cap.find("state limit"), std::string::npos) << r.cap;
        }
        EXPECT_TRUE(r.problem.empty()) << r.problem;
    }
}

TEST(Solver, StepsAreJoinedIntoCommandsAndCountedAsTheDriverSplitsThem) {
    EXPECT_EQ(JoinSteps({"right", "right", "jr", "jr", "wait 5", "wait 20", "grab right", "right", "grab wait 5"}),
              "right 2\njr 2\nwait 25\ngrab right\nright\ngrab wait 5\n");
    EXPECT_EQ(JoinSteps({}), "");
    const struct {
        const char* script;
        int commands;
    } cases[] = {
        {"", 0},
        {"right 2", 1},
        {"right 2; grab right 4\njr", 3},
        {"left 1, up 2;;\n\n  \t\n", 2},
        {"# only a comment, with; separators\n", 0},
        {"right 3   # a comment; with, separators\nwait 30\n", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptCommands(c.script), c.commands) << c.script;
}

// Bats turn by the random generator and walkers pace: a state saved and
// restored must play on exactly as it did, generator included.
TEST(Solver, ARestoredStatePlaysOnAsTheOriginalDid) {
    const char wall = PlayHarness::Cell(TileWall), bat = PlayHarness::Cell(TileBat);
    const char walker = PlayHarness::Cell(TileWalker), floor = PlayHarness::Cell(TileFloor);
    std::vector<std::string> rows(24, std::string(39, '.'));
    rows[0] = rows[12] = std::string(39, wall);
    rows[5][10] = rows[7][25] = bat;
    rows[10][20] = walker;
    rows[11] = std::string(39, floor);
    rows[10][2] = PlayHarness::Cell(TileStart);
    rows[10][36] = PlayHarness::Cell(TileExit);
    PlayHarness h;
    h.LoadLevel(rows);
    ASSERT_EQ(h.CountObjects(ObjectBat), 2);
    PlayRewind rewind(h);
    h.StepUpdate(90);   // past the intro card
    const SavedPlay start = rewind.Save();

    auto play = [&] {
        h.SetControl(CtrlRight, 1);
        h.StepUpdate(40);
        h.ReleaseControls();
        h.StepUpdate(200);
    };
    play();
    const SavedPlay first = rewind.Save();
    EXPECT_FALSE(rewind.SameAs(start));
    rewind.Restore(start);
    EXPECT_TRUE(rewind.SameAs(start));
    play();
    EXPECT_TRUE(rewind.SameAs(first));
}

}  // namespace
