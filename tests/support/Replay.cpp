/*
 * Turns a replay script into commands and plays them on a PlayHarness one update at a time,
 * holding each move's controls until the player's state shows the move made. ReplayCommands cleans
 * and splits the text, Parse maps each line to a Command through kWords, and Driver::Run plays the
 * commands in order and then lets the level run on with no input. Every way out of Run goes
 * through Finish or Stop, which both record the player's cell and release the controls; result_
 * gathers the step, command and update count across the whole run.
 */
#include "Replay.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "MyGame.h"

namespace {

enum MoveKind { MoveWalkCells, MoveClimbRows, MoveJumps, MoveWait, MoveGiveUp };

struct Command {
    std::string text;
    MoveKind kind = MoveWait;
    int dir = 0;          // -1 left or up, +1 right or down
    int count = 1;
    bool grab = false;
};

struct Word {
    const char* name;
    MoveKind kind;
    int dir;
};

// The match is exact and the whole table is scanned, so "jr" and "jump-right" make identical
// commands.
const Word kWords[] = {
    {"right", MoveWalkCells, 1},  {"left", MoveWalkCells, -1}, {"up", MoveClimbRows, -1},
    {"down", MoveClimbRows, 1},   {"jump-right", MoveJumps, 1}, {"jr", MoveJumps, 1},
    {"jump-left", MoveJumps, -1}, {"jl", MoveJumps, -1},       {"wait", MoveWait, 0},
    {"give-up", MoveGiveUp, 0},
};

// A line of only blanks gives ""; "  up 2\r" gives "up 2".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Splits the script into commands; a word it does not know gives an error.
bool Parse(const std::string& script, std::vector<Command>& out, std::string& error) {
    for (const std::string& line : ReplayCommands(script)) {
        std::istringstream words(line);
        std::string word;
        Command cmd;
        cmd.text = line;
        words >> word;
        // A bare "grab" becomes a grab wait with the default count of 1, so it waits one update
        // with grab held.
        if (word == "grab") {
            cmd.grab = true;
            if (!(words >> word)) word = "wait";
        }
        const Word* found = nullptr;
        for (const Word& w : kWords)
            if (word == w.name) found = &w;
        if (!found) {
            error = "unknown move \"" + word + "\" in \"" + line + "\"";
            return false;
        }
        cmd.kind = found->kind;
        cmd.dir = found->dir;
        std::string count;
        // Only the token after the move word is read, and later tokens are ignored. Counts from 0
        // to 100000 pass; "3x" fails because end is left on 'x'.
        if (words >> count) {
            char* end = nullptr;
            long n = std::strtol(count.c_str(), &end, 10);
            if (*end != '\0' || n < 0 || n > 100000) {
                error = "bad count \"" + count + "\" in \"" + line + "\"";
                return false;
            }
            cmd.count = static_cast<int>(n);
        }
        out.push_back(cmd);
    }
    return true;
}

class Driver {
public:
    Driver(PlayHarness& h, ReplayLimits limits) : h_(h), limits_(limits) {}

    ReplayResult Run(const std::string& script) {
        std::vector<Command> commands;
        std::string error;
        if (!Parse(script, commands, error)) return Stop(error);
        // This is checked after parsing, so a script error is reported even when the level is not
        // in play.
        if (h_.g().GameMode != ModePlay) return Stop("the level is not being played");
        for (size_t i = 0; i < commands.size(); i++) {
            result_.step = static_cast<int>(i) + 1;
            result_.command = commands[i].text;
            std::string problem = Do(commands[i]);
            // Ended is tested before problem, so a move cut short because the level ended is
            // reported by its outcome rather than as a failed move.
            if (Ended()) return Finish();
            if (!problem.empty()) return Stop(problem);
        }
        result_.step = 0;
        result_.command.clear();
        Hold({});
        // With afterScript 0 there is no run-on, and a level still playing is stopped with a
        // problem.
        for (int n = 0; n < limits_.afterScript && !Ended(); n++) Update();
        if (!Ended()) return Stop("the level is still running after the script");
        return Finish();
    }

private:
    PlayHarness& h_;
    ReplayLimits limits_;
    ReplayResult result_;

    float S(int element) { return h_.State(element); }
    bool Ended() { return S(LevelOutcome) != OutcomePlaying; }

    void Hold(std::initializer_list<int> controls, bool grab = false) {
        h_.ReleaseControls();
        for (int c : controls) h_.SetControl(c, 1);
        if (grab) h_.SetControl(CtrlGrab, 1);
    }

    void Update() {
        h_.StepUpdate();
        result_.updates++;
        // An empty std::function converts to false, so the hook is optional.
        if (limits_.afterUpdate) limits_.afterUpdate();
    }

    // Updates until done() holds or the level ends; false when the limit ran out.
    template <class Done>
    bool Until(Done done) {
        // Ended is checked before each update, so an ended level costs no update. done is checked
        // only after an update, so every move runs at least one update.
        for (int n = 0; n < limits_.perMove; n++) {
            if (Ended()) return true;
            Update();
            if (done()) return true;
        }
        return Ended();
    }

    std::string Do(const Command& c) {
        switch (c.kind) {
            case MoveWalkCells: return Walk(c);
            case MoveClimbRows: return Climb(c);
            case MoveJumps: return Jumps(c);
            case MoveWait:
                Hold({}, c.grab);
                for (int n = 0; n < c.count && !Ended(); n++) Update();
                return "";
            case MoveGiveUp:
                Hold({CtrlGiveUp});
                return Until([&] { return Ended(); }) ? "" : "giving up did not end the level";
        }
        return "";
    }

    std::string Walk(const Command& c) {
        // The target comes from the cell at the command's start: PlayerX 4 and "left 3" give 1.
        // The offset must also be 0, so passing through the column mid-step does not count.
        const float target = S(PlayerX) + c.dir * c.count;
        Hold({c.dir > 0 ? CtrlRight : CtrlLeft}, c.grab);
        bool made = Until([&] { return S(PlayerX) == target && S(PlayerOffsetX) == 0; });
        return made ? "" : "did not reach column " + std::to_string(static_cast<int>(target));
    }

    std::string Climb(const Command& c) {
        const float target = S(PlayerY) + c.dir * c.count;
        Hold({c.dir > 0 ? CtrlDown : CtrlUp}, c.grab);
        bool made = Until([&] { return S(PlayerY) == target && S(PlayerOffsetY) == 0; });
        return made ? "" : "did not reach row " + std::to_string(static_cast<int>(target));
    }

    // Each jump: the input is held until the jump starts, then let go (one
    // press is one jump), and the next waits for this one to end.
    std::string Jumps(const Command& c) {
        const int control = c.dir > 0 ? CtrlJumpRight : CtrlJumpLeft;
        for (int j = 0; j < c.count; j++) {
            Hold({control}, c.grab);
            if (!Until([&] { return S(MoveState) == MoveJump; })) return "the jump did not start";
            // If the update that started the jump also ended the level, the jump returns here and
            // Run finishes on the outcome.
            if (Ended()) return "";
            Hold({}, c.grab);
            if (!Until([&] { return S(MoveState) != MoveJump; })) return "the jump did not end";
        }
        return "";
    }

    ReplayResult Finish() {
        result_.outcome = static_cast<int>(S(LevelOutcome));
        // An exit leaves problem empty, which Report relies on through Finished.
        if (result_.outcome != OutcomeExit)
            result_.problem = result_.outcome == OutcomeCrushed
                                  ? "the player was crushed or burnt (a solid in his cell, a flame or a blast)"
                                  : "the player died";
        return Cell();
    }

    ReplayResult Stop(const std::string& problem) {
        result_.outcome = static_cast<int>(S(LevelOutcome));
        result_.problem = problem;
        return Cell();
    }

    // Both endings pass through here, so the harness is always left with no control held.
    ReplayResult Cell() {
        result_.cellX = static_cast<int>(S(PlayerX));
        result_.cellY = static_cast<int>(S(PlayerY));
        h_.ReleaseControls();
        return result_;
    }
};

}  // namespace

// A '#' hides everything up to the next newline, including ';' and ','. "right 2; jr # a, b\nwait"
// gives "right 2", "jr" and "wait".
std::vector<std::string> ReplayCommands(const std::string& script) {
    std::string cleaned;
    bool comment = false;
    for (char c : script) {
        if (c == '#') comment = true;
        if (c == '\n') comment = false;
        if (comment) continue;
        cleaned += (c == ';' || c == ',') ? '\n' : c;
    }
    std::vector<std::string> commands;
    std::istringstream lines(cleaned);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (!line.empty()) commands.push_back(line);
    }
    return commands;
}

std::string ReplayResult::Report() const {
    std::ostringstream out;
    if (Finished()) out << "reached the exit";
    else out << "stopped: " << problem;
    out << " after " << updates << " updates";
    // step is 0 once the script has run out, so no command is named then.
    if (step > 0) out << ", at step " << step << " \"" << command << "\"";
    out << ", player at (" << cellX << ", " << cellY << ")";
    return out.str();
}

// Each call builds a new Driver, so the counts in result_ start from zero.
ReplayResult Replay(PlayHarness& h, const std::string& script, ReplayLimits limits) {
    Driver driver(h, limits);
    return driver.Run(script);
}
