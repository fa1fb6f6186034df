// replay: plays a replay script on a built-in level straight from its level
// file (levels/pack_NN.txt, read when the tool runs, so an edited level needs
// no rebuild), for writing and checking levels by hand.
//
//   replay PACK LEVEL [SCRIPT] [--trace]
//       plays SCRIPT (a file; "-" reads standard input; without it the
//       level's stored replay) and prints how it ended, its length in updates
//       and seconds, and the level's open share; and the updates the player
//       spent in a dart launcher's lane with the launcher out of view. --trace
//       prints the player's cell and the update count after every command.
//   replay --table [--packs 0,1,5]
//       every level of the pack files (or of those packs) as a table: theme,
//       open share, spheres, the stored replay's length; then the figures the
//       set is judged by (median open share, levels below a quarter open,
//       mean length by grid distance).
//
// Exit status: 0 when every replay played reached the exit, 1 when one did
// not, 2 for a usage or file fault.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DartLanes.h"
#include "LevelFiles.h"
#include "Replay.h"
#include "TestSupport.h"

namespace {

const int kUpdatesPerSecond = 60;
const char kWallCell = '2', kSphereCell = '4';

struct LevelFigures {
    int theme = 0;
    int open = 0;      // cells that are not Wall
    int spheres = 0;
};

bool ReadPack(int pack, LevelFilePack& levels) {
    std::string error;
    if (ReadLevelFile(LevelFilePath(pack), levels, error)) return true;
    fprintf(stderr, "%s\n", error.c_str());
    return false;
}

LevelFigures FiguresOf(const LevelFilePack& levels, int level) {
    LevelFigures f;
    f.theme = levels.levels[level].theme;
    for (const std::string& row : levels.levels[level].rows)
        for (char c : row) {
            f.open += c != kWallCell;
            f.spheres += c == kSphereCell;
        }
    return f;
}

double Percent(int part) { return 100.0 * part / (kGridWidth * kGridHeight); }
double Seconds(int updates) { return static_cast<double>(updates) / kUpdatesPerSecond; }

bool ReadText(const std::string& path, std::string& text) {
    std::ostringstream out;
    if (path == "-") {
        out << std::cin.rdbuf();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        out << in.rdbuf();
    }
    text = out.str();
    return true;
}

// Plays the script command by command, printing where each one left the
// player; the whole script is played again in one go for the verdict, so a
// difference between the two would show.
void Trace(int pack, int level, const std::string& script) {
    PlayHarness h;
    LoadLevelFile(h, pack, level);
    ReplayLimits limits(900, 0);
    int updates = 0;
    const std::vector<std::string> commands = ReplayCommands(script);
    for (size_t i = 0; i < commands.size(); i++) {
        ReplayResult r = Replay(h, commands[i], limits);
        updates += r.updates;
        const bool stopped = !r.problem.empty() && r.step != 0;
        printf("%4zu %-22s -> (%d, %d) at update %d%s%s\n", i + 1, commands[i].c_str(), r.cellX, r.cellY, updates,
               stopped ? "  STOPPED: " : "", stopped ? r.problem.c_str() : "");
        if (r.outcome != OutcomePlaying || stopped) return;
    }
}

int PlayOne(int pack, int level, const std::string& scriptPath, bool trace) {
    LevelFilePack levels;
    if (!ReadPack(pack, levels)) return 2;
    std::string script, source = scriptPath;
    if (scriptPath.empty()) {
        source = ReplayScriptPath(pack, level);
        if (!ReadReplayScript(pack, level, script)) {
            fprintf(stderr, "no replay script %s\n", source.c_str());
            return 2;
        }
    } else if (!ReadText(scriptPath, script)) {
        fprintf(stderr, "cannot read %s\n", scriptPath.c_str());
        return 2;
    }
    const LevelFigures f = FiguresOf(levels, level);
    printf("pack %02d level %d, theme %d: open share %.1f %% (%d of %d cells), %d spheres\n", pack, level, f.theme,
           Percent(f.open), f.open, kGridWidth * kGridHeight, f.spheres);
    printf("script %s: %zu commands\n", source.c_str(), ReplayCommands(script).size());
    if (trace) Trace(pack, level, script);
    PlayHarness h;
    LoadLevelFile(h, pack, level);
    DartLaneWatch darts(h.g());
    ReplayLimits limits;
    limits.afterUpdate = [&] { darts.Check(); };
    const ReplayResult r = Replay(h, script, limits);
    printf("%s (%.1f s)\n", r.Report().c_str(), Seconds(r.updates));
    if (darts.unseen > 0) {
        printf("darts not seen coming: %d updates in the lane of a launcher out of view, first:\n", darts.unseen);
        for (const std::string& line : darts.first) printf("  %s\n", line.c_str());
    }
    return r.Finished() ? 0 : 1;
}

int Distance(int pack) { return pack % 5 + pack / 5; }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Table(const std::vector<int>& packs) {
    int status = 0;
    std::vector<double> shares;
    std::map<int, std::vector<double>> secondsByDistance;
    printf("| pack | level | theme | open %% | spheres | replay updates | seconds |\n");
    printf("|---|---|---|---|---|---|---|\n");
    for (int pack : packs) {
        LevelFilePack levels;
        if (!ReadPack(pack, levels)) return 2;
        for (int level = 0; level < kPackLevels; level++) {
            const LevelFigures f = FiguresOf(levels, level);
            shares.push_back(Percent(f.open));
            std::string length = "no replay", seconds = "-";
            std::string script;
            if (ReadReplayScript(pack, level, script)) {
                PlayHarness h;
                const ReplayResult r = ReplayLevelFile(h, pack, level);
                char text[32];
                snprintf(text, sizeof text, "%.1f", Seconds(r.updates));
                seconds = text;
                length = std::to_string(r.updates) + (r.Finished() ? "" : " (short of the exit)");
                if (r.Finished()) secondsByDistance[Distance(pack)].push_back(Seconds(r.updates));
                else status = 1;
            } else {
                status = 1;
            }
            printf("| %02d | %d | %d | %.1f | %d | %s | %s |\n", pack, level, f.theme, Percent(f.open), f.spheres,
                   length.c_str(), seconds.c_str());
        }
    }
    const long below = std::count_if(shares.begin(), shares.end(), [](double s) { return s < 25; });
    printf("\nmedian open share %.1f %%; %ld of %zu levels below 25 %%\n", Median(shares), below, shares.size());
    for (const auto& d : secondsByDistance) {
        double sum = 0;
        for (double s : d.second) sum += s;
        printf("distance %d: %zu replays, mean %.1f s, median %.1f s, shortest %.1f s\n", d.first, d.second.size(),
               sum / d.second.size(), Median(d.second), *std::min_element(d.second.begin(), d.second.end()));
    }
    return status;
}

std::vector<int> NumberList(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(atoi(item.c_str()));
    return out;
}

int Usage() {
    fprintf(stderr, "usage: replay PACK LEVEL [SCRIPT|-] [--trace] | replay --table [--packs 0,1]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    LogCapture quiet;   // the game's log lines (pictures it cannot load headless) are not the tool's output
    std::vector<std::string> plain;
    bool trace = false, table = false;
    std::vector<int> packs;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--trace") trace = true;
        else if (a == "--table") table = true;
        else if (a == "--packs" && i + 1 < argc) packs = NumberList(argv[++i]);
        else if (a == "-" || (!a.empty() && a[0] != '-')) plain.push_back(a);
        else return Usage();
    }
    if (table) {
        if (packs.empty())
            for (int p = 0; p < kBuiltInPacks; p++) packs.push_back(p);
        for (int p : packs)
            if (p < 0 || p >= kBuiltInPacks) return Usage();
        return Table(packs);
    }
    if (plain.size() < 2 || plain.size() > 3) return Usage();
    const int pack = atoi(plain[0].c_str()), level = atoi(plain[1].c_str());
    if (pack < 0 || pack >= kBuiltInPacks || level < 0 || level >= kPackLevels) return Usage();
    return PlayOne(pack, level, plain.size() == 3 ? plain[2] : "", trace);
}
