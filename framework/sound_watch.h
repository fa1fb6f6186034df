// A watch on the sound and music calls, for tests: when set, every effect,
// music start and music stop is reported before it reaches the back end, so
// that a test can check what played without an audio device.
#pragma once

#include <string>

struct SoundCall {
    enum Kind { Effect, Music, Stop } kind;
    int slot;           // effect slot
    int args;           // effect: the form called (1 random pitch, 2 pitch, 3 pitch and
                        // volume); music: the loop flag
    float pitch;        // the pitch asked for (drawn at random for the one-argument form)
    float volume;       // the volume factor asked for, 1 when none
    std::string name;   // music file name
};

extern void (*SoundWatch)(const SoundCall& call);
