// Records the game's effect and music calls while alive, through the
// framework's sound watch; no audio device is needed.
#pragma once

#include <string>
#include <vector>

#include "sound_watch.h"

class SoundLog {
public:
    SoundLog();
    ~SoundLog();
    const std::vector<SoundCall>& calls() const;
    void clear();
    // The effect slots played, in order.
    std::vector<int> effects() const;
    int count(int slot) const;              // how often an effect played
    const SoundCall* last(int slot) const;  // its last call, or nullptr
    std::vector<std::string> music() const; // music started, "stop" for a stop
};
