#include "Solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <unordered_set>

#include "MyGame.h"

// Everything play reads is in the game object, the random generator and the
// clock. The game object is saved as the blocks that differ from the object
// as the level was loaded, so a saved state costs a few kilobytes. The text
// ring Tempstr is left out: it is scratch space, written before it is read.
static const size_t kBlockBytes = 64;

PlayRewind::PlayRewind(PlayHarness& h) : h_(h) {
    const unsigned char* game = Bytes();
    const size_t ringBegin = static_cast<size_t>(reinterpret_cast<unsigned char*>(&h.g().Tempstr) - Bytes());
    segments_[0] = {0, ringBegin};
    segments_[1] = {ringBegin + sizeof h.g().Tempstr, sizeof(MyGame)};
    base_.assign(game, game + sizeof(MyGame));
}

SavedPlay PlayRewind::Save() const {
    SavedPlay s;
    const unsigned char* game = Bytes();
    for (const Segment& seg : segments_) {
        for (size_t at = seg.begin; at < seg.end; at += kBlockBytes) {
            const size_t n = std::min(kBlockBytes, seg.end - at);
            if (memcmp(game + at, base_.data() + at, n) == 0) continue;
            s.offsets.push_back(static_cast<uint32_t>(at));
            s.bytes.insert(s.bytes.end(), game + at, game + at + n);
        }
    }
    s.random = VorlRandomNow();
    s.clockMs = h_.clock.Now();
    return s;
}

// The theme's pictures live outside the game object: which one is loaded
// stays as it is, or every restore would load them again.
void PlayRewind::Restore(const SavedPlay& s) {
    const int32_t loadedTheme = h_.g().LoadedTheme;
    unsigned char* game = Bytes();
    for (const Segment& seg : segments_) memcpy(game + seg.begin, base_.data() + seg.begin, seg.end - seg.begin);
    size_t from = 0;
    for (uint32_t at : s.offsets) {
        const size_t n = std::min(kBlockBytes, SegmentEnd(at) - at);
        memcpy(game + at, s.bytes.data() + from, n);
        from += n;
    }
    h_.g().LoadedTheme = loadedTheme;
    VorlRandomRestore(s.random);
    h_.clock.Set(s.clockMs);
    h_.ReleaseControls();
    h_.ClearSounds();
}

bool PlayRewind::SameAs(const SavedPlay& s) const {
    const SavedPlay now = Save();
    return now.offsets == s.offsets && now.bytes == s.bytes && memcmp(&now.random, &s.random, sizeof s.random) == 0 &&
           now.clockMs == s.clockMs;
}

unsigned char* PlayRewind::Bytes() const { return reinterpret_cast<unsigned char*>(static_cast<void*>(h_.game.get())); }

size_t PlayRewind::SegmentEnd(size_t at) const { return at < segments_[0].end ? segments_[0].end : segments_[1].end; }

namespace {

// ---- what makes two play states play the same ----

struct StepGaveOut {};   // thrown out of the driver when a step will not be made

// The tiles whose rules run on the update count (FrameTick), and their cycles.
// Long waits tried in one search to learn whether the player can stand
// somewhere for good.
const int kLingerTries = 4;

const struct {
    int tile;
    int cycle;
} kTimedTiles[] = {
    {TileBridge, 110},   {TileFlameLeft, 240}, {TileFlameRight, 240}, {TileFlameUp, 240},
    {TileFlameDown, 240}, {TileDartLeft, 120}, {TileDartRight, 120},
};

// Tiles whose state runs on by itself once started (a floor crumbling, a
// fuse, a plunger or spring timing out): with them, how long a step takes
// can matter.
const int kRunningTiles[] = {
    TileCrumblingFloor, TilePlungerSlow, TilePlungerQuick, TileSpringHigh, TileSpringLow,
    TileMine, TilePushableMine,
};

long long Gcd(long long a, long long b) { return b == 0 ? a : Gcd(b, a % b); }

// Play-state elements that only draw or count for show: two states that
// differ only in them play the same.
const int kShowOnlyState[] = {
    PlayerFrame, PlayerPixelX, PlayerPixelY, StepSoundMark, LevelOutcomeTimer, PrevPlayerX,
    PrevPlayerY, GiveUpClock, GiveUpNextBeep, GridScrollY, HudAtBottom, TutorialStep,
};

class KeyHash {
public:
    void Add(const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; i++) {
            h_ ^= p[i];
            h_ *= 0x100000001b3ULL;
        }
    }
    void Add(float v) {
        if (v == 0) v = 0;   // -0 and 0 are one value
        Add(&v, sizeof v);
    }
    void Add(long long v) { Add(&v, sizeof v); }
    uint64_t Value() const { return h_ ^ (h_ >> 29); }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

// A step as its command without the count, and the count.
void SplitCount(const std::string& step, std::string& word, int& count) {
    const size_t space = step.find_last_of(' ');
    if (space != std::string::npos && step.find_first_not_of("0123456789", space + 1) == std::string::npos) {
        word = step.substr(0, space);
        count = std::stoi(step.substr(space + 1));
        return;
    }
    word = step;
    count = 1;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- the search ----

struct Reached {
    int parent;     // index in the route tree, -1 for the search's start
    int step;       // index of the step offered
    uint64_t key;   // the state it reached
};

struct Open {
    SavedPlay state;
    int at;       // index in the route tree, -1 for the level's start
};

class Search {
public:
    Search(PlayHarness& h, const PlayKeys& keys, const SolverLimits& limits, const SearchGoals* goals,
           SolverResult& result)
        : h_(h), keys_(keys), limits_(limits), goals_(goals), result_(result), store_(h),
          offered_(StepsOffered(limits)), start_(std::chrono::steady_clock::now()) {}

    void Run() {
        std::vector<Open> frontier;
        frontier.push_back({store_.Save(), -1});
        seen_.insert(keys_.Of(h_.g()));
        result_.states = 1;
        for (int depth = 1; !frontier.empty(); depth++) {
            if (depth > limits_.maxDepth) return Cap("the step limit of " + std::to_string(limits_.maxDepth));
            result_.depth = depth;
            std::vector<Open> next;
            for (const Open& open : frontier) {
                store_.Restore(open.state);
                const uint64_t here = keys_.Of(h_.g()), still = keys_.Of(h_.g(), false);
                Chain chain;
                for (size_t s = 0; s < offered_.size(); s++) {
                    const StepEnd end = Take(open, here, s, chain);
                    if (end == StepExit) return Found(open.at, static_cast<int>(s), 0);
                    if (end != StepMade) continue;
                    const uint64_t key = keys_.Of(h_.g());
                    if (goals_ && BackOnRoute(key)) return Found(open.at, static_cast<int>(s), key);
                    if (chain.updates > 0) {
                        // A wait that changed nothing: the state stands still,
                        // and longer waits would find it as it is.
                        chain.still = key == chain.key;
                        chain.key = key;
                    }
                    // A wait after which nothing but the clock has changed:
                    // the player may stay alive here as long as he likes —
                    // unless a flame, dart or bridge on its way says
                    // otherwise, so a long wait must bear it out.
                    if (chain.updates > 0 && !result_.canLinger && keys_.Of(h_.g(), false) == still)
                        result_.canLinger = OutlastsALongWait();
                    if (!seen_.insert(key).second) continue;
                    tree_.push_back({open.at, static_cast<int>(s), key});
                    next.push_back({store_.Save(), static_cast<int>(tree_.size()) - 1});
                    result_.states++;
                }
                if (result_.states >= limits_.maxStates)
                    return Cap("the state limit of " + std::to_string(limits_.maxStates));
                if (Since(start_) > limits_.maxSeconds)
                    return Cap("the time limit of " + std::to_string(static_cast<int>(limits_.maxSeconds)) + " s");
            }
            frontier.swap(next);
        }
    }

    double Seconds() const { return Since(start_); }

    // True when the player, left alone from the state now played, lives
    // through kLingerUpdates; the state is put back either way. Tried a few
    // times a search at most, since a doomed wait costs the whole wait.
    bool OutlastsALongWait() {
        if (lingerTries_ >= kLingerTries) return false;
        lingerTries_++;
        const SavedPlay here = store_.Save();
        long long updates = 0;
        const bool lives = PlayStep(h_, "wait " + std::to_string(kLingerUpdates), limits_, updates) == StepMade;
        store_.Restore(here);
        return lives;
    }

private:
    // The waits offered one after the other (shortest first, with grab held
    // or not) run as one wait: each goes on from where the shorter one
    // stopped, as "wait 5" then "wait 15" plays as "wait 20".
    struct Chain {
        bool grab = false;
        int updates = 0;   // updates waited so far; 0: the live state is not on a chain
        uint64_t key = 0;  // the state the last wait reached
        bool still = false;
    };

    StepEnd Take(const Open& open, uint64_t here, size_t s, Chain& chain) {
        const std::string& step = offered_[s];
        const bool grab = step.compare(0, 5, "grab ") == 0;
        const size_t wait = step.find("wait ");
        if (wait == std::string::npos) {
            chain = Chain();
            store_.Restore(open.state);
            return PlayStep(h_, step, limits_, result_.updatesRun);
        }
        const int total = std::stoi(step.substr(wait + 5));
        if (chain.updates == 0 || chain.grab != grab) {
            store_.Restore(open.state);
            chain = Chain();
            chain.grab = grab;
            chain.key = here;
        } else if (chain.still) {
            return StepNotMade;
        }
        const int more = total - chain.updates;
        chain.updates = total;
        const StepEnd end = PlayStep(h_, (grab ? "grab wait " : "wait ") + std::to_string(more), limits_, result_.updatesRun);
        if (end != StepMade) chain.still = true;   // the level ended: nothing to wait for
        return end;
    }

    PlayHarness& h_;
    const PlayKeys& keys_;
    const SolverLimits& limits_;
    const SearchGoals* goals_;
    SolverResult& result_;
    PlayRewind store_;
    std::vector<std::string> offered_;
    std::chrono::steady_clock::time_point start_;
    std::unordered_set<uint64_t> seen_;
    int lingerTries_ = 0;
    std::vector<Reached> tree_;

    // The live state is a goal, or becomes one by waiting for the timed
    // tiles' phase (the wait is then played, and left out of the route).
    bool BackOnRoute(uint64_t key) {
        if (goals_->Has(key)) return true;
        const long long wait = goals_->WaitToGoal(h_.g());
        if (wait <= 0) return false;
        const SavedPlay here = store_.Save();
        if (PlayStep(h_, "wait " + std::to_string(wait), limits_, result_.updatesRun) == StepMade &&
            goals_->Has(keys_.Of(h_.g())))
            return true;
        store_.Restore(here);
        return false;
    }

    void Cap(const std::string& why) {
        result_.capped = true;
        result_.cap = why;
    }

    // The route to the exit (goal 0), or to a goal state.
    void Found(int at, int lastStep, uint64_t goal) {
        result_.found = true;
        result_.reachedGoal = goal != 0;
        std::vector<std::string> route = {offered_[lastStep]};
        for (; at >= 0; at = tree_[at].parent) {
            route.push_back(offered_[tree_[at].step]);
            result_.routeKeys.push_back(tree_[at].key);
        }
        result_.steps.assign(route.rbegin(), route.rend());
    }
};

// Replays a route from a fresh load; the updates it took to the exit, or -1.
int UpdatesToExit(const LevelLoader& load, const std::vector<std::string>& steps) {
    PlayHarness h;
    load(h);
    ReplayResult r = Replay(h, JoinSteps(steps));
    return r.Finished() ? r.updates : -1;
}

// The search takes the first step that reaches a new state, and with grab
// held many do: a grab the route does not need (one that reaches the exit as
// soon without it) is let go, so the script asks only for what matters.
void DropNeedlessGrabs(const LevelLoader& load, std::vector<std::string>& steps) {
    int best = UpdatesToExit(load, steps);
    if (best < 0) return;
    for (std::string& step : steps) {
        if (step.compare(0, 5, "grab ") != 0) continue;
        const std::string kept = step;
        step = kept.substr(5);
        const int updates = UpdatesToExit(load, steps);
        if (updates >= 0 && updates <= best) best = updates;
        else step = kept;
    }
}

}  // namespace

// What of the level decides how much of the state counts: the cycle of its
// timed tiles, whether bats fly, and whether how long a step takes matters.
PlayKeys::PlayKeys(MyGame& g) {
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++) {
            const int tile = static_cast<int>(g.Map[(y * kGridRowCells + x) * kCellLayers + LayerTile]);
            for (const auto& timed : kTimedTiles) {
                if (tile != timed.tile) continue;
                tickCycle_ = tickCycle_ == 0 ? timed.cycle : tickCycle_ / Gcd(tickCycle_, timed.cycle) * timed.cycle;
                clocked_[y * kGridWidth + x] = true;
            }
            for (int running : kRunningTiles) timing_ = timing_ || tile == running;
        }
    for (int i = 0; i < kObjectsInPlay; i++) {
        if (g.Objects[i][ObjKind] == ObjectBat) randomEnemies_ = true;
        if (g.Objects[i][ObjKind] != ObjectFree) timing_ = true;
    }
    timing_ = timing_ || tickCycle_ > 0;
}

uint64_t PlayKeys::Of(MyGame& g, bool withClock) const {
    KeyHash k;
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++) {
            if (!withClock && clocked_[y * kGridWidth + x]) continue;   // these cells follow the clock
            for (int layer = 0; layer < kCellLayers; layer++) k.Add(g.Map[(y * kGridRowCells + x) * kCellLayers + layer]);
        }
    bool showOnly[1024] = {};
    for (int i : kShowOnlyState) showOnly[i] = true;
    // Standing still off the ice, the way the player faces only decides
    // whether a step starts with a turn, which makes it longer, not
    // different: where time does not matter the two are one state.
    const int below = static_cast<int>(g.isAt(g.PlayerCellX(), g.PlayerCellY() + 1, LayerTile));
    const bool onIce = below == TileIcedBar || below == TileIcedBrick;
    if (!timing_ && g.PlayState[MoveState] == MoveIdle && !onIce) showOnly[Facing] = true;
    for (int i = 0; i < 1024; i++)
        if (!showOnly[i]) k.Add(g.PlayState[i]);
    for (int i = 0; i < kObjectsInPlay; i++)
        for (int c = 0; c < 10; c++)
            if (c != ObjAnimFrame) k.Add(g.Objects[i][c]);
    k.Add(static_cast<long long>(g.AllCollected));
    k.Add(static_cast<long long>(g.AllCollectedPrev));
    k.Add(static_cast<long long>(g.SwitchCount));
    k.Add(static_cast<long long>(g.TogglePhase));
    if (!withClock) return k.Value();
    if (tickCycle_ > 0) k.Add(static_cast<long long>(g.FrameTick) % tickCycle_);
    if (randomEnemies_) {
        VorlRandomState r = VorlRandomNow();
        k.Add(&r, sizeof r);
    }
    return k.Value();
}

StepEnd PlayStep(PlayHarness& h, const std::string& step, const SolverLimits& limits, long long& updatesRun) {
    const bool wait = step.find("wait") != std::string::npos;
    ReplayLimits replay(limits.stepUpdates, 0);
    int idle = 0, gaveOutAfter = 0;
    replay.afterUpdate = [&] {
        gaveOutAfter++;
        if (wait) return;
        const MyGame& g = h.g();
        const bool standing = g.PlayState[LevelStartTimer] < 1 && g.PlayState[MoveState] == MoveIdle &&
                              g.PlayState[LevelOutcome] == OutcomePlaying;
        idle = standing ? idle + 1 : 0;
        if (idle >= limits.idleUpdates) throw StepGaveOut();
    };
    ReplayResult r;
    try {
        r = Replay(h, step, replay);
    } catch (const StepGaveOut&) {
        updatesRun += gaveOutAfter;
        return StepNotMade;
    }
    updatesRun += r.updates;
    if (r.Finished()) return StepExit;
    if (r.outcome != OutcomePlaying) return StepDied;
    return r.step == 0 ? StepMade : StepNotMade;   // 0: the script ran out, the step was made
}

std::vector<std::string> StepsOffered(const SolverLimits& limits) {
    std::vector<int> waits = limits.waits;
    std::sort(waits.begin(), waits.end());
    std::vector<std::string> steps;
    for (const char* grab : {"", "grab "}) {
        for (const char* move : {"right", "left", "up", "down", "jr", "jl"}) steps.push_back(std::string(grab) + move);
        for (int n : waits)
            if (n > 0 && (*grab == '\0' || limits.grabWaits)) steps.push_back(std::string(grab) + "wait " + std::to_string(n));
    }
    return steps;
}

int ScriptCommands(const std::string& script) { return static_cast<int>(ReplayCommands(script).size()); }

std::string JoinSteps(const std::vector<std::string>& steps) {
    std::ostringstream out;
    for (size_t i = 0; i < steps.size();) {
        std::string word, next;
        int count = 0, n = 0;
        SplitCount(steps[i], word, count);
        size_t j = i + 1;
        for (; j < steps.size(); j++) {
            SplitCount(steps[j], next, n);
            if (next != word) break;
            count += n;
        }
        const bool counted = count > 1 || word.find("wait") != std::string::npos;
        out << word << (counted ? " " + std::to_string(count) : "") << "\n";
        i = j;
    }
    return out.str();
}

long long PlayKeys::Phase(const MyGame& g) const {
    return tickCycle_ > 0 ? static_cast<long long>(g.FrameTick) % tickCycle_ : 0;
}

void SearchGoals::Add(MyGame& g) {
    whole_.insert(keys_.Of(g));
    if (keys_.Cycle() > 0) phaseOf_.emplace(keys_.Of(g, false), keys_.Phase(g));
}

long long SearchGoals::WaitToGoal(MyGame& g) const {
    if (keys_.Cycle() == 0) return -1;
    auto goal = phaseOf_.find(keys_.Of(g, false));
    if (goal == phaseOf_.end()) return -1;
    return ((goal->second - keys_.Phase(g)) % keys_.Cycle() + keys_.Cycle()) % keys_.Cycle();
}

SolverResult SearchFrom(PlayHarness& h, const PlayKeys& keys, const SolverLimits& limits,
                        const SearchGoals* goals) {
    SolverResult result;
    Search search(h, keys, limits, goals, result);
    search.Run();
    result.seconds = search.Seconds();
    return result;
}

SolverResult Solve(const LevelLoader& load, const SolverLimits& limits) {
    SolverResult result;
    {
        PlayHarness h;
        result.problem = load(h);
        if (!result.problem.empty()) return result;
        if (h.g().GameMode != ModePlay) {
            result.problem = "the level did not load for play";
            return result;
        }
        result = SearchFrom(h, PlayKeys(h.g()), limits);
    }
    if (!result.found) return result;
    DropNeedlessGrabs(load, result.steps);
    // The route is checked from a fresh load, joined; should joining a walk
    // change it (a walk carried past its cell), the steps as found.
    std::string oneByOne;
    for (const std::string& step : result.steps) oneByOne += step + "\n";
    for (const std::string& script : {JoinSteps(result.steps), oneByOne}) {
        PlayHarness h;
        load(h);
        result.check = Replay(h, script);
        if (!result.check.Finished()) continue;
        result.script = script;
        result.moves = ScriptCommands(script);
        result.updates = result.check.updates;
        return result;
    }
    result.problem = "the route found did not replay to the exit: " + result.check.Report();
    return result;
}
