// probe: looks for locks in built-in levels as the repository keeps them
// (levels/pack_NN.txt and their replays): states in which the player is
// alive but can no longer reach the exit, reached by one move off the
// replay's route or by a run of random moves (tests/support/Probe.h).
//
//   probe PACK LEVEL [SCRIPT] [options]   one level (SCRIPT: a replay file
//                                         instead of the stored one)
//   probe --teaching [options]            level 0 of every pack and every
//                                         level of packs 0 and 1
//   probe --packs 0,1,5 [options]         every level of those packs
//   probe --all [options]                 every level
// options:
//   --states N      states each search may visit (2000)
//   --seconds S     time each search may take (20)
//   --random N      runs of random moves (30)
//   --moves N       moves in a random run at most (20)
//   --seed N        the random runs' seed (1)
//   --no-deviations only the random runs
//   --quiet         one line a level
//
// Exit status: 0 when no lock was found, 1 when one was, 2 for a usage or
// level fault (a level whose replay does not reach the exit).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "Probe.h"
#include "TestSupport.h"

namespace {

struct Level {
    int pack, level;
};

struct Options {
    ProbeLimits limits;
    std::vector<Level> levels;
    std::string script;   // a replay file for the one level, instead of the stored one
    bool quiet = false;
};

std::vector<int> NumberList(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(atoi(item.c_str()));
    return out;
}

void AddPack(Options& o, int pack) {
    for (int level = 0; level < kPackLevels; level++) o.levels.push_back({pack, level});
}

// The levels that teach: every pack's first level and the tutorial packs.
void AddTeaching(Options& o) {
    const int tutorialPacks = 2;
    for (int pack = 0; pack < kBuiltInPacks; pack++) {
        if (pack < tutorialPacks) AddPack(o, pack);
        else o.levels.push_back({pack, 0});
    }
}

int Usage() {
    fprintf(stderr,
            "usage: probe PACK LEVEL [SCRIPT] | --teaching | --packs 0,1 | --all\n"
            "options: --states N --seconds S --random N --moves N --seed N --no-deviations --quiet\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--teaching") AddTeaching(o);
        else if (a == "--all")
            for (int p = 0; p < kBuiltInPacks; p++) AddPack(o, p);
        else if (a == "--packs" && value)
            for (int p : NumberList(argv[++i])) AddPack(o, p);
        else if (a == "--states" && value) o.limits.search.maxStates = atoi(argv[++i]);
        else if (a == "--seconds" && value) o.limits.search.maxSeconds = atof(argv[++i]);
        else if (a == "--random" && value) o.limits.randomTries = atoi(argv[++i]);
        else if (a == "--moves" && value) o.limits.randomMovesMax = atoi(argv[++i]);
        else if (a == "--seed" && value) o.limits.seed = static_cast<unsigned>(atol(argv[++i]));
        else if (a == "--no-deviations") o.limits.deviations = false;
        else if (a == "--quiet") o.quiet = true;
        else if (!a.empty() && a[0] != '-') plain.push_back(a);
        else return false;
    }
    if (plain.size() >= 2 && plain.size() <= 3) {
        o.levels.push_back({atoi(plain[0].c_str()), atoi(plain[1].c_str())});
        if (plain.size() == 3) o.script = plain[2];
    } else if (!plain.empty()) {
        return false;
    }
    if (o.limits.randomMovesMax < 1 || o.limits.randomTries < 0) return false;
    for (const Level& l : o.levels)
        if (l.pack < 0 || l.pack >= kBuiltInPacks || l.level < 0 || l.level >= kPackLevels) return false;
    return !o.levels.empty();
}

bool ReadScript(const Options& o, const Level& l, std::string& script) {
    if (o.script.empty()) return ReadReplayScript(l.pack, l.level, script);
    std::ifstream in(o.script, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
    return true;
}

void PrintFindings(const char* what, const std::vector<ProbeFinding>& findings, size_t most) {
    for (size_t i = 0; i < findings.size() && i < most; i++)
        printf("  %s at (%d, %d): %s\n", what, findings[i].cellX, findings[i].cellY, findings[i].how.c_str());
    if (findings.size() > most) printf("  ... and %zu more %s\n", findings.size() - most, what);
}

// Probes one level; 0 no lock, 1 a lock, 2 a fault.
int ProbeOne(const Options& o, const Level& l) {
    std::string script;
    if (!ReadScript(o, l, script)) {
        printf("pack %02d level %d: no replay script\n", l.pack, l.level);
        return 2;
    }
    const ProbeResult r = Probe([&](PlayHarness& h) { return LoadLevelFile(h, l.pack, l.level); }, script, o.limits);
    if (!r.problem.empty()) {
        printf("pack %02d level %d: %s\n", l.pack, l.level, r.problem.c_str());
        return 2;
    }
    printf("pack %02d level %d: %zu locks, %zu unknown; %d route steps, %d states checked, %d recovered, "
           "%d ended by death or the exit; %lld states searched in %.1f s\n",
           l.pack, l.level, r.locks.size(), r.unknown.size(), r.routeSteps, r.checked, r.recovered, r.ended, r.states,
           r.seconds);
    if (!o.quiet) {
        PrintFindings("lock", r.locks, 20);
        PrintFindings("unknown", r.unknown, 5);
    }
    fflush(stdout);
    return r.locks.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    LogCapture quiet;   // the game's log lines are not the tool's output
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    int status = 0;
    for (const Level& l : o.levels) {
        const int s = ProbeOne(o, l);
        if (s > status) status = s;
    }
    return status;
}
