// The built-in levels as the repository keeps them, for tests: the level
// files levels/pack_NN.txt and their replay scripts
// levels/replays/pack_NN_L.txt, loaded into a PlayHarness and replayed.
#pragma once

#include <string>

#include "PlayHarness.h"
#include "Replay.h"
#include "level_file.h"

// A designer's own folder of replay scripts (pack_NN_L.txt), read instead of
// levels/replays when this environment variable names it: to try scripts
// against the level tests before they are written into the repository.
const char* const kReplayFolderVariable = "TORVANE_REPLAYS";

std::string LevelFilePath(int pack);                 // <source>/levels/pack_NN.txt
std::string ReplayScriptPath(int pack, int level);   // <source>/levels/replays/pack_NN_L.txt

// Reads the replay script of a level; false when it has none.
bool ReadReplayScript(int pack, int level, std::string& script);

// Loads level `level` of levels/pack_NN.txt into h for play, as built-in pack
// `pack` (so the tutorial hints of that pack and level run as in the game).
// Returns an empty text, or the reader's fault ("file:line: ...").
std::string LoadLevelFile(PlayHarness& h, int pack, int level);

// Loads the level from its file and plays its replay script. A missing file
// or script, or a fault in the file, is reported in the result's problem.
ReplayResult ReplayLevelFile(PlayHarness& h, int pack, int level, ReplayLimits limits = {});
