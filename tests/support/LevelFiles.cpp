/*
 * Locates the repository's level packs and replay scripts under TORVANE_SOURCE_DIR, loads one
 * level into a PlayHarness and replays it. ReplayLevelFile calls LoadLevelFile first. It reads and
 * plays the script only when loading returned an empty text; otherwise that text becomes the
 * result's problem.
 */
#include "LevelFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string LevelFilePath(int pack) {
    char name[32];
    // Pack 3 gives "/levels/pack_03.txt".
    snprintf(name, sizeof name, "/levels/pack_%02d.txt", pack);
    return TORVANE_SOURCE_DIR + std::string(name);
}

std::string ReplayScriptPath(int pack, int level) {
    char name[40];
    snprintf(name, sizeof name, "pack_%02d_%d.txt", pack, level);
    const char* folder = std::getenv(kReplayFolderVariable);
    // A variable that is set but empty counts as unset, so the repository folder is used.
    if (folder && *folder) return std::string(folder) + "/" + name;
    return TORVANE_SOURCE_DIR + std::string("/levels/replays/") + name;
}

bool ReadReplayScript(int pack, int level, std::string& script) {
    std::ifstream in(ReplayScriptPath(pack, level), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
    return true;
}

std::string LoadLevelFile(PlayHarness& h, int pack, int level) {
    LevelFilePack levels;
    std::string error;
    if (!ReadLevelFile(LevelFilePath(pack), levels, error)) return error;
    // The pack text has to be in the harness before the GetLev call below, which reads the level
    // from it.
    h.SetPackText(PackTextOf(levels));
    MyGame& g = h.g();
    // The pack in memory stands for the built-in pack: GetLev reads nothing.
    g.CurPackSet = PackSetBuiltIn;
    g.CurPack = pack;
    g.SubMode = SubModePlay;
    g.InEditor = 0;
    g.GetLev(PackSetBuiltIn, pack, level);
    return "";
}

ReplayResult ReplayLevelFile(PlayHarness& h, int pack, int level, ReplayLimits limits) {
    ReplayResult none;
    none.problem = LoadLevelFile(h, pack, level);
    if (!none.problem.empty()) return none;
    std::string script;
    if (!ReadReplayScript(pack, level, script)) {
        none.problem = "no replay script " + ReplayScriptPath(pack, level);
        return none;
    }
    return Replay(h, script, limits);
}
