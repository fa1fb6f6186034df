// The level solver: a breadth-first search over the replay driver's moves,
// run on the game's own update. Every move is played by the driver itself
// from a saved play state; states that play the same from then on (the
// player, the grid, the moving objects, the keys held, the phase of the timed
// tiles) are searched once. The route found is a replay script, checked by
// replaying it from a fresh load of the level.
//
// A step of the search is one move of the driver's language: a cell walked or
// climbed (with or without grab), a jump (with or without grab) or a short
// wait (with or without grab). Consecutive equal steps are written as one
// command ("right 3", "jr 2", "wait 30") in the script printed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "PlayHarness.h"
#include "Replay.h"

// The whole play state of a harness, saved to be played on from again.
struct SavedPlay {
    std::vector<uint32_t> offsets;      // blocks of the game object that differ from the loaded level
    std::vector<unsigned char> bytes;   // their contents, one after the other
    VorlRandomState random;
    int64_t clockMs = 0;
};

// Saves and restores the play state of the level loaded in a harness (made
// after the load): the game object, the random generator and the clock, so
// that play goes on from a restored state update for update as it did.
class PlayRewind {
public:
    explicit PlayRewind(PlayHarness& h);
    SavedPlay Save() const;
    void Restore(const SavedPlay& s);
    bool SameAs(const SavedPlay& s) const;   // the state now is the saved one

private:
    struct Segment {
        size_t begin, end;
    };
    PlayHarness& h_;
    Segment segments_[2];
    std::vector<unsigned char> base_;
    unsigned char* Bytes() const;
    size_t SegmentEnd(size_t at) const;
};

struct SolverLimits {
    int maxStates = 200000;     // distinct play states searched
    int maxDepth = 400;         // steps in a route
    double maxSeconds = 120;    // wall-clock time of the search
    // Updates one step may take before it counts as not made; the intro card
    // and a long fall before the step starts count. The check replay uses the
    // driver's own, larger limit.
    int stepUpdates = 300;
    // A step whose move has not started after the player stood idle this many
    // updates (input held, intro card over) is not made: the game starts a
    // move in the update its input is first held, when it can. A move that
    // must wait for something (a block coming to rest, a bridge) is found as
    // a wait step and then the move.
    int idleUpdates = 3;
    std::vector<int> waits = {5, 20, 60};   // wait steps offered, in updates
    bool grabWaits = false;     // also waits with grab held (hanging still on a grip)
};

struct SolverResult {
    bool found = false;
    bool capped = false;          // the search stopped at a limit before it ran out of states
    std::string cap;              // which limit, when capped
    std::vector<std::string> steps;   // the route, one step a command
    std::string script;           // the route as a replay script, equal steps joined
    int moves = 0;                // commands in the script
    int updates = 0;              // updates the check replay ran to the exit
    int states = 0;               // distinct play states searched
    int depth = 0;                // steps of the routes searched last: every shorter route was searched
    bool reachedGoal = false;     // SearchFrom: the route ends at a goal state, not at the exit
    bool canLinger = false;       // some wait changed nothing but the clock: the player can stand there for good
    std::vector<uint64_t> routeKeys;  // SearchFrom: the states the route passes, last first
    long long updatesRun = 0;     // game updates the search ran
    double seconds = 0;
    ReplayResult check;           // the script replayed from a fresh load
    std::string problem;          // a fault loading the level, or a route that failed its check
};

// What makes two play states of a level play the same from then on: a key
// over the grid's layers, the play state, the objects, the collected and
// switch flags and the phase of the level's timed tiles (and the random
// state when bats fly). Made once for a level, right after its load.
class PlayKeys {
public:
    explicit PlayKeys(MyGame& g);
    // withClock false leaves out the phase and the cells of the timed tiles
    // and the random state: two states that differ only in how much time
    // has passed.
    uint64_t Of(MyGame& g, bool withClock = true) const;
    long long Cycle() const { return tickCycle_; }
    long long Phase(const MyGame& g) const;   // where the timed tiles are in their cycle

private:
    long long tickCycle_ = 0;     // FrameTick counts modulo this; 0: not at all
    std::vector<bool> clocked_ = std::vector<bool>(kGridWidth * kGridHeight);   // cells of the timed tiles
    bool randomEnemies_ = false;  // bats draw their turns from the generator
    bool timing_ = false;         // how long a step takes can change what follows
};

// How one step of the search ended.
enum StepEnd { StepMade, StepNotMade, StepDied, StepExit };

// How long a player left alone must live for a dead end to count as a lock
// rather than a death that is only slow to come.
const int kLingerUpdates = 600;

// Plays one step (a move of the driver's language, e.g. "right", "grab jl",
// "wait 20") from the harness's state; updatesRun counts the updates played.
StepEnd PlayStep(PlayHarness& h, const std::string& step, const SolverLimits& limits, long long& updatesRun);

// The steps the search offers from every state.
std::vector<std::string> StepsOffered(const SolverLimits& limits);

// States known to lead on to the exit, for a search that only needs to get
// back to one of them. A state that differs from one of them only in the
// phase of the timed tiles counts when waiting for the phase makes it that
// very state.
class SearchGoals {
public:
    explicit SearchGoals(const PlayKeys& keys) : keys_(keys) {}
    void Add(MyGame& g);
    void Add(uint64_t key) { whole_.insert(key); }
    bool Has(uint64_t key) const { return whole_.count(key) > 0; }
    // Updates to wait from the live state for it to become a goal state,
    // when only the timed tiles' phase stands between them; -1 otherwise.
    long long WaitToGoal(MyGame& g) const;

private:
    const PlayKeys& keys_;
    std::unordered_set<uint64_t> whole_;
    std::unordered_map<uint64_t, long long> phaseOf_;   // key without the clock -> a goal's phase
};

// Searches breadth-first from the harness's current state for the exit, or
// for a goal state. The route is not replayed; result.check and
// result.script stay empty.
SolverResult SearchFrom(PlayHarness& h, const PlayKeys& keys, const SolverLimits& limits,
                        const SearchGoals* goals = nullptr);

// Loads the level to solve into a fresh harness; an empty text, or the fault.
using LevelLoader = std::function<std::string(PlayHarness&)>;

SolverResult Solve(const LevelLoader& load, const SolverLimits& limits = {});

// The number of commands in a replay script, counted the way the driver
// splits it (new lines, ';' and ','; '#' comments).
int ScriptCommands(const std::string& script);

// Joins consecutive equal steps into commands with counts.
std::string JoinSteps(const std::vector<std::string>& steps);
