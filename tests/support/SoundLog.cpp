/*
 * Records sound calls into one file-scope list through the SoundWatch hook while a SoundLog
 * exists, and answers queries over that list: effect slots in order, per-slot counts and last
 * calls, and the music sequence.
 */
#include "SoundLog.h"

namespace {
std::vector<SoundCall> Calls;
void Record(const SoundCall& call) { Calls.push_back(call); }
}  // namespace

SoundLog::SoundLog() {
    Calls.clear();
    SoundWatch = Record;
}

SoundLog::~SoundLog() { SoundWatch = nullptr; }

const std::vector<SoundCall>& SoundLog::calls() const { return Calls; }

void SoundLog::clear() { Calls.clear(); }

std::vector<int> SoundLog::effects() const {
    std::vector<int> out;
    for (const SoundCall& c : Calls)
        if (c.kind == SoundCall::Effect) out.push_back(c.slot);
    return out;
}

int SoundLog::count(int slot) const {
    int n = 0;
    for (const SoundCall& c : Calls) n += c.kind == SoundCall::Effect && c.slot == slot;
    return n;
}

// Scans to the end so the pointer is the latest matching call; it points into Calls, so a later
// clear or recorded call can invalidate it.
const SoundCall* SoundLog::last(int slot) const {
    const SoundCall* found = nullptr;
    for (const SoundCall& c : Calls)
        if (c.kind == SoundCall::Effect && c.slot == slot) found = &c;
    return found;
}

std::vector<std::string> SoundLog::music() const {
    std::vector<std::string> out;
    for (const SoundCall& c : Calls) {
        if (c.kind == SoundCall::Music) out.push_back(c.name);
        if (c.kind == SoundCall::Stop) out.push_back("stop");
    }
    return out;
}
