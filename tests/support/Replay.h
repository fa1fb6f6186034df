// The replay driver: plays the level loaded in a PlayHarness from a short
// script, through the game's own update and input path (key presses read by
// the bindings) at Delta 1, and reports how it ended.
//
// A script is words separated by new lines, ';' or ','; '#' starts a comment:
//   right N, left N    walk N cells (N defaults to 1)
//   up N, down N       climb N rows (or press toward a gate above or below)
//   jump-right N, jump-left N   (also jr, jl) N jumps, one after the other
//   grab MOVE          the move with grab held: push or pull a block (grab
//                      right / grab left), hang and go hand over hand, ride a
//                      slide, catch a grip at the top of a jump; grab is let
//                      go when the next move does not ask for it
//   wait N             N updates with no input
//   give-up            hold the give-up control until the level ends
// A move's input is held until the player has made it: the game starts it as
// soon as he can take it (after the intro card, a fall or the previous step),
// so no waits are needed between moves. When the script ends the level runs
// on with no input until it ends. A move not made within its update limit
// stops the replay and is reported with the player's cell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PlayHarness.h"

struct ReplayResult {
    int outcome = 0;          // LevelOutcome: 1 exit, -1 killed, -2 crushed, 0 still playing
    int updates = 0;          // updates run
    int step = 0;             // 1-based command where the replay stopped (0: after the script)
    std::string command;      // that command's text
    std::string problem;      // why it stopped short of the exit, empty when it reached it
    int cellX = 0, cellY = 0; // the player's cell at the end
    bool Finished() const { return outcome == 1; }
    std::string Report() const;
};

struct ReplayLimits {
    ReplayLimits(int perMoveUpdates = 900, int afterScriptUpdates = 600)
        : perMove(perMoveUpdates), afterScript(afterScriptUpdates) {}
    int perMove;              // updates a move may take (the intro card counts)
    int afterScript;          // updates the level runs on after the script
    std::function<void()> afterUpdate;   // run after every update, for tests that watch play
};

// Plays the level loaded in h (h.LoadLevel, h.Load or h.LoadBuiltIn).
ReplayResult Replay(PlayHarness& h, const std::string& script, ReplayLimits limits = {});

// The commands of a script as the driver splits it (new lines, ';' and ',';
// '#' comments dropped), each trimmed.
std::vector<std::string> ReplayCommands(const std::string& script);
