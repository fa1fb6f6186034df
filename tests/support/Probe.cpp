/*
 * Plays a replay one single step at a time, saving a rewind point and a description before each
 * step. It then returns to those points to try every other offered step and seeded runs of random
 * steps. Each live state reached goes to Check: states already in the goal set count as recovered,
 * verdicts are reused by state key, and any other state is searched with the solver. The goal set
 * grows with the route's states and with the keys of every route a search finds, so later searches
 * can stop once they meet a known way out. Probe runs all this on a fresh harness and reports a
 * failed load or replay before any probing.
 */
#include "Probe.h"

#include <chrono>
#include <random>
#include <sstream>
#include <unordered_map>

#include "MyGame.h"

namespace {

// Maps replay words to the search's step names; the long and short jump names give the same step.
const struct {
    const char* word;
    const char* step;
} kStepWords[] = {
    {"right", "right"}, {"left", "left"}, {"up", "up"}, {"down", "down"},
    {"jump-right", "jr"}, {"jr", "jr"}, {"jump-left", "jl"}, {"jl", "jl"},
};

class Prober {
public:
    // Recovered: a way to the exit was found; Lock: none was found and the player can stay alive;
    // Unknown: the search hit its limits; Ended: every way on kills the player.
    enum Verdict { Recovered, Lock, Unknown, Ended };

    // goals_ is built from keys_, which works only because keys_ is declared before it.
    Prober(PlayHarness& h, const ProbeLimits& limits, ProbeResult& result)
        : h_(h), limits_(limits), result_(result), keys_(h.g()), rewind_(h), offered_(StepsOffered(limits.search)),
          goals_(keys_), random_(limits.seed) {}

    // Plays the route, keeping the state before every step; false when it
    // does not reach the exit.
    bool PlayRoute(const std::vector<std::string>& route) {
        route_ = route;
        for (const std::string& step : route) {
            // before_[i], where_[i] and the goal added below all describe the state in which route
            // step i starts.
            before_.push_back(rewind_.Save());
            where_.push_back("\"" + step + "\" at (" + std::to_string(h_.g().PlayerCellX()) + ", " +
                             std::to_string(h_.g().PlayerCellY()) + ")");
            goals_.Add(h_.g());
            Replay(h_, step, ReplayLimits(900, 0));
            // The route stops at the first death or exit.
            if (h_.State(LevelOutcome) != OutcomePlaying) break;
        }
        if (h_.State(LevelOutcome) == OutcomeExit) return true;
        Replay(h_, "");   // the level runs on after the last step
        return h_.State(LevelOutcome) == OutcomeExit;
    }

    void Deviations() {
        for (size_t i = 0; i < route_.size(); i++)
            for (const std::string& step : offered_) {
                // Only moves other than the route's own step at that point are tried.
                if (step == route_[i]) continue;
                rewind_.Restore(before_[i]);
                long long updates = 0;
                const StepEnd end = PlayStep(h_, step, limits_.search, updates);
                // A step that cannot be made from that state reaches nothing new.
                if (end == StepNotMade) continue;
                Check(end, "after route step " + std::to_string(i) + " (" + Describe(i) + "), took \"" + step + "\"");
            }
    }

    void RandomRuns() {
        for (int t = 0; t < limits_.randomTries; t++) {
            const size_t from = Pick(route_.size());
            rewind_.Restore(before_[from]);
            // Each run makes 1 to randomMovesMax tries.
            const int moves = 1 + static_cast<int>(Pick(static_cast<size_t>(limits_.randomMovesMax)));
            std::string how = "from route step " + std::to_string(from) + " (" + Describe(from) + "):";
            StepEnd end = StepMade;
            // The run goes on while steps are made or refused and stops at the first other end,
            // such as a death or the exit.
            for (int m = 0; m < moves && (end == StepMade || end == StepNotMade); m++) {
                const std::string& step = offered_[Pick(offered_.size())];
                long long updates = 0;
                end = PlayStep(h_, step, limits_.search, updates);
                // Only steps that were made go into the description.
                if (end != StepNotMade) how += " " + step;
            }
            // A run whose last try was refused still ends in a live state, so it is judged like
            // one that made its step.
            if (end == StepNotMade) end = StepMade;
            Check(end, how);
        }
    }

private:
    PlayHarness& h_;
    const ProbeLimits& limits_;
    ProbeResult& result_;
    PlayKeys keys_;
    PlayRewind rewind_;
    std::vector<std::string> offered_;
    std::vector<std::string> route_;
    std::vector<SavedPlay> before_;        // the state before each route step
    std::vector<std::string> where_;       // each route step and the player's cell before it
    SearchGoals goals_;                    // states known to lead on to the exit
    std::unordered_map<uint64_t, Verdict> verdicts_;   // states already judged
    std::mt19937 random_;

    // Draws from 0 to n - 1 inclusive, so n must be at least 1.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    const std::string& Describe(size_t i) const { return where_[i]; }

    // The live state, reached by `how`: can the player still get to the exit?
    void Check(StepEnd end, const std::string& how) {
        if (end == StepDied || end == StepExit) {
            result_.ended++;
            return;
        }
        const uint64_t here = keys_.Of(h_.g());
        // A state on a known way to the exit needs no search.
        if (goals_.Has(here)) {
            result_.recovered++;
            return;
        }
        ProbeFinding finding{how, h_.g().PlayerCellX(), h_.g().PlayerCellY()};
        // A state met before, by another way, has the verdict it had then.
        auto known = verdicts_.find(here);
        if (known != verdicts_.end()) return Record(known->second, finding);
        const Verdict v = Judge(here);
        verdicts_[here] = v;
        Record(v, finding);
    }

    Verdict Judge(uint64_t here) {
        // Saved because the search moves the game on, and Survives must start from this state.
        const SavedPlay there = rewind_.Save();
        const SolverResult r = SearchFrom(h_, keys_, limits_.search, &goals_);
        result_.checked++;
        result_.states += r.states;
        if (r.found) {
            goals_.Add(here);
            // Every state on the found route leads to the exit too, so later checks meeting any of
            // them stop early.
            for (uint64_t key : r.routeKeys) goals_.Add(key);
            return Recovered;
        }
        // A search that hit its limits proves nothing, so this is checked before any lock is
        // claimed.
        if (r.capped) return Unknown;
        if (r.canLinger || Survives(there)) return Lock;
        return Ended;   // every way on kills him, sooner or later
    }

    void Record(Verdict v, const ProbeFinding& finding) {
        switch (v) {
            case Recovered: result_.recovered++; return;
            case Lock: result_.locks.push_back(finding); return;
            case Unknown: result_.unknown.push_back(finding); return;
            case Ended: result_.ended++; return;
        }
    }

    // Leaves the harness at the end of the wait; every caller restores a saved state before
    // playing again.
    bool Survives(const SavedPlay& state) {
        rewind_.Restore(state);
        long long updates = 0;
        return PlayStep(h_, "wait " + std::to_string(kLingerUpdates), limits_.search, updates) == StepMade;
    }
};

}  // namespace

// For example, "grab right 2" gives "grab right" twice, while "wait 30" or a lone "grab" is kept
// whole; a command with no count makes one step, and a count of 0 or less makes none.
std::vector<std::string> SingleSteps(const std::string& script) {
    std::vector<std::string> steps;
    for (const std::string& command : ReplayCommands(script)) {
        std::istringstream words(command);
        std::string word, grab;
        words >> word;
        if (word == "grab") {
            grab = "grab ";
            if (!(words >> word)) word = "wait";
        }
        int count = 1;
        words >> count;
        const char* step = nullptr;
        for (const auto& w : kStepWords)
            if (word == w.word) step = w.step;
        if (!step) {   // a wait, or a move the search does not take: kept whole
            steps.push_back(command);
            continue;
        }
        // The grab prefix goes on every step of the count.
        for (int n = 0; n < count; n++) steps.push_back(grab + step);
    }
    return steps;
}

ProbeResult Probe(const LevelLoader& load, const std::string& replay, const ProbeLimits& limits) {
    ProbeResult result;
    // Only a run that gets through every check gets a time; the early returns leave seconds at 0.
    const auto start = std::chrono::steady_clock::now();
    PlayHarness h;
    result.problem = load(h);
    if (!result.problem.empty()) return result;
    // A loader can report no problem and still leave the game out of play mode.
    if (h.g().GameMode != ModePlay) {
        result.problem = "the level did not load for play";
        return result;
    }
    Prober prober(h, limits, result);
    const std::vector<std::string> route = SingleSteps(replay);
    result.routeSteps = static_cast<int>(route.size());
    if (!prober.PlayRoute(route)) {
        result.problem = "the replay, played step by step, does not reach the exit";
        return result;
    }
    // Random runs are made even without deviations; randomTries of 0 turns them off.
    if (limits.deviations) prober.Deviations();
    prober.RandomRuns();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
