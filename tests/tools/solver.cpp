// solver: finds the shortest route through built-in levels as the repository
// keeps them (levels/pack_NN.txt), by a search over the replay driver's moves
// on the game's own update, and sets it beside the level's stored replay.
//
//   solver PACK LEVEL [options]    one level: both lengths and the route found
//   solver --all [options]         every level of every pack file, as a table
//   solver --packs 0,1,5 [options] every level of those packs, as a table
// options:
//   --states N     distinct play states searched at most (200000)
//   --seconds S    search time per level at most (120)
//   --depth N      steps in a route at most (400)
//   --waits A,B,C  the wait steps offered, in updates (5,20,60)
//   --grab-waits   also offer waits with grab held (hanging still on a grip)
//   --idle N       idle updates after which a step counts as not made (3)
//
// Exit status: 0 when every level asked for was solved, 1 when one was not
// (not found, or capped), 2 for a usage or level-file fault.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "Solver.h"

namespace {

struct Options {
    SolverLimits limits;
    std::vector<int> packs;
    int level = -1;   // -1: every level of the packs
};

std::vector<int> NumberList(const std::string& text) {
    std::vector<int> out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(std::atoi(text.substr(at, end - at).c_str()));
        at = end + 1;
    }
    return out;
}

bool PackFileExists(int pack) {
    FILE* f = fopen(LevelFilePath(pack).c_str(), "rb");
    if (f) fclose(f);
    return f != nullptr;
}

int Usage() {
    fprintf(stderr,
            "usage: solver PACK LEVEL [options] | solver --all [options] | solver --packs 0,1 [options]\n"
            "options: --states N  --seconds S  --depth N  --waits 5,20,60  --grab-waits  --idle N\n");
    return 2;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--all") {
            for (int p = 0; p < kBuiltInPacks; p++)
                if (PackFileExists(p)) o.packs.push_back(p);
        } else if (a == "--packs" && hasValue) {
            o.packs = NumberList(argv[++i]);
        } else if (a == "--states" && hasValue) {
            o.limits.maxStates = std::atoi(argv[++i]);
        } else if (a == "--seconds" && hasValue) {
            o.limits.maxSeconds = std::atof(argv[++i]);
        } else if (a == "--depth" && hasValue) {
            o.limits.maxDepth = std::atoi(argv[++i]);
        } else if (a == "--waits" && hasValue) {
            o.limits.waits = NumberList(argv[++i]);
        } else if (a == "--grab-waits") {
            o.limits.grabWaits = true;
        } else if (a == "--idle" && hasValue) {
            o.limits.idleUpdates = std::atoi(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            plain.push_back(a);
        } else {
            return false;
        }
    }
    if (plain.size() == 2) {
        o.packs = {std::atoi(plain[0].c_str())};
        o.level = std::atoi(plain[1].c_str());
        if (o.level < 0 || o.level >= kPackLevels) return false;
    } else if (!plain.empty()) {
        return false;
    }
    for (int p : o.packs)
        if (p < 0 || p >= kBuiltInPacks) return false;
    return !o.packs.empty();
}

// The stored replay's length: "moves / updates", or why there is none.
std::string StoredLength(int pack, int level) {
    std::string script;
    if (!ReadReplayScript(pack, level, script)) return "no replay";
    PlayHarness h;
    ReplayResult r = ReplayLevelFile(h, pack, level);
    std::string length = std::to_string(ScriptCommands(script)) + " / " + std::to_string(r.updates);
    return r.Finished() ? length : length + " (does not reach the exit)";
}

std::string FoundLength(const SolverResult& r) {
    if (!r.problem.empty()) return "fault: " + r.problem;
    if (r.found) return std::to_string(r.moves) + " / " + std::to_string(r.updates);
    if (r.capped) return "capped (" + r.cap + "; none in under " + std::to_string(r.depth) + " steps)";
    return "no route";
}

bool SolveOne(int pack, int level, const Options& o, bool table) {
    SolverResult r = Solve([&](PlayHarness& h) { return LoadLevelFile(h, pack, level); }, o.limits);
    const std::string stored = StoredLength(pack, level);
    if (table) {
        printf("| %02d | %d | %s | %s | %d states, %lld updates, %.1f s |\n", pack, level, stored.c_str(),
               FoundLength(r).c_str(), r.states, r.updatesRun, r.seconds);
        fflush(stdout);
        return r.found && r.problem.empty();
    }
    printf("pack %02d level %d\n", pack, level);
    printf("  stored replay (moves / updates): %s\n", stored.c_str());
    printf("  shortest found (moves / updates): %s\n", FoundLength(r).c_str());
    printf("  searched %d states, %d steps deep, %lld updates, in %.1f s\n", r.states, r.depth, r.updatesRun, r.seconds);
    if (r.found) printf("  %zu steps; the script, checked by the replay driver:\n%s", r.steps.size(), r.script.c_str());
    return r.found && r.problem.empty();
}

void Quiet(const char*) {}

}  // namespace

int main(int argc, char** argv) {
    // The play field's log lines (pictures it cannot load headless) are noise here.
    VorlLogSink = Quiet;
    Options o;
    if (!ParseOptions(argc, argv, o)) return Usage();
    const bool table = o.level < 0;
    if (table) {
        printf("| pack | level | stored replay moves / updates | shortest found moves / updates | search |\n");
        printf("|---|---|---|---|---|\n");
    }
    bool all = true;
    for (int pack : o.packs) {
        if (!PackFileExists(pack)) {
            fprintf(stderr, "no level file %s\n", LevelFilePath(pack).c_str());
            return 2;
        }
        for (int level = 0; level < kPackLevels; level++)
            if (o.level < 0 || o.level == level) all = SolveOne(pack, level, o, table) && all;
    }
    return all ? 0 : 1;
}
