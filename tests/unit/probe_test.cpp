// The lock probe: one move off the route into a pit the player cannot climb
// out of is a lock; the same pit with spikes at its bottom, a flame jet
// sweeping it, or a ladder out, is none. Replays are taken apart into the search's single steps.
#include <gtest/gtest.h>

#include "LevelArt.h"
#include "MyGame.h"
#include "Probe.h"

namespace {

LevelLoader ArtLevel(const Art& art) {
    return [art](PlayHarness& h) {
        h.LoadLevel(ArtRows(art));
        return std::string();
    };
}

// The route walks right to the exit; one step left drops the player into
// column 1, a shaft three deep whose bottom the case sets.
Art PitBeside(const std::string& shaft) {
    Art art = {"##########", "# S     E#"};
    for (char c : shaft) art.push_back(std::string("#") + c + "########");
    art.push_back("##########");
    return art;
}

TEST(Probe, FindsAPitThePlayerCannotLeaveAndNothingElse) {
    const struct {
        const char* name;
        Art art;
        bool locked;
    } cases[] = {
        {"a shaft with no way out", PitBeside("   "), true},
        {"spikes at the bottom kill", PitBeside("  ^"), false},
        {"a ladder leads out", PitBeside("HHH"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeLimits limits;
        limits.randomTries = 0;
        const ProbeResult r = Probe(ArtLevel(c.art), "right 6", limits);
        ASSERT_TRUE(r.problem.empty()) << r.problem;
        EXPECT_EQ(r.routeSteps, 6);
        EXPECT_TRUE(r.unknown.empty());
        ASSERT_EQ(!r.locks.empty(), c.locked);
        bool walkedIn = false;   // a plain step left is one of the ways in (grab held is another)
        for (const ProbeFinding& f : r.locks) {
            EXPECT_EQ(f.cellX, 1) << f.how;
            walkedIn = walkedIn || f.how.find("took \"left\"") != std::string::npos;
        }
        EXPECT_EQ(walkedIn, c.locked);
    }
}

// A player who drops into a shaft whose bottom a flame jet sweeps is alive
// for a while, and waiting there changes nothing but the clock; but the jet
// comes round and kills him: a death slow to come, not a lock.
TEST(Probe, AShaftAFlameSweepsIsNoLock) {
    Art art = PitBeside("  ");
    art.insert(art.end() - 1, "F ########");
    ProbeLimits limits;
    limits.randomTries = 0;
    const ProbeResult r = Probe(ArtLevel(art), "right 6", limits);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_TRUE(r.unknown.empty());
    EXPECT_TRUE(r.locks.empty()) << r.locks.front().how;
}

TEST(Probe, RandomRunsFindTheLockToo) {
    ProbeLimits limits;
    limits.deviations = false;
    limits.randomTries = 40;
    const ProbeResult r = Probe(ArtLevel(PitBeside("   ")), "right 6", limits);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_FALSE(r.locks.empty());
    for (const ProbeFinding& f : r.locks) EXPECT_EQ(f.cellX, 1) << f.how;
}

TEST(Probe, AReplayThatFallsShortIsAProblem) {
    const ProbeResult r = Probe(ArtLevel(PitBeside("   ")), "right 3");
    EXPECT_FALSE(r.problem.empty());
}

TEST(Probe, ReplaysAreTakenApartIntoSingleSteps) {
    const std::vector<std::string> expected = {"right", "right", "right", "jl", "grab jr", "grab jr",
                                               "wait 30", "grab wait 5", "up", "give-up"};
    EXPECT_EQ(SingleSteps("right 3; jump-left\ngrab jr 2  # a comment\nwait 30, grab wait 5; up; give-up"), expected);
    EXPECT_TRUE(SingleSteps("# nothing\n").empty());
}

}  // namespace
