// The lock probe: looks for states in which the player is alive but can no
// longer reach the exit, the worst surprise a puzzle level can hold. It plays
// a level's replay step by step, and from every step takes each other move a
// player could make instead (one deviation off the route), and from random
// points of the route plays a run of random moves (a confused player). From
// each state so reached it asks the solver's search whether the exit, or a
// state of the route (which leads to the exit), can still be reached:
//   recovered  a way back was found;
//   lock       the search ran out of states without one, and the player can
//              stay alive there (a wait leads back to a state already seen);
//   unknown    the search reached its limits first.
// A move that kills the player or reaches the exit is no lock: death is a
// visible failure.
#pragma once

#include <string>
#include <vector>

#include "Solver.h"

struct ProbeLimits {
    ProbeLimits() {
        search.maxStates = 2000;
        search.maxSeconds = 20;
    }
    SolverLimits search;      // the search from each state checked
    bool deviations = true;   // every prefix of the route with one other move
    int randomTries = 30;     // runs of random moves from random points of the route
    int randomMovesMax = 20;  // moves in one run at most
    unsigned seed = 1;
};

struct ProbeFinding {
    std::string how;          // the moves that led there
    int cellX = 0, cellY = 0; // the player's cell there
};

struct ProbeResult {
    std::string problem;      // the level did not load, or its replay does not reach the exit
    int routeSteps = 0;       // the replay as single steps
    int checked = 0;          // states checked with a search
    int recovered = 0;
    int ended = 0;            // moves that killed the player or reached the exit
    std::vector<ProbeFinding> locks, unknown;
    long long states = 0;     // states searched in all
    double seconds = 0;
};

// Probes the level that load puts in a fresh harness, along the replay script.
ProbeResult Probe(const LevelLoader& load, const std::string& replay, const ProbeLimits& limits = {});

// A replay script as single steps of the search's language: a walk, climb or
// jump with a count becomes that many steps ("right 3" -> right, right,
// right; "jump-left" -> jl); waits stay whole.
std::vector<std::string> SingleSteps(const std::string& script);
