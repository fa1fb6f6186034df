// The sound and music API: effects by slot number, music by file name, both
// under the data folder's audio folder.
#include "VorlCore.h"

#include <algorithm>
#include <cmath>

#include "sound_watch.h"

// Null unless a test sets it; while null, no call is reported.
void (*SoundWatch)(const SoundCall& call) = nullptr;

// Records which PlaySFX form was used (args 1, 2 or 3). The pan and loop forms never call this, so
// they go unreported.
static void WatchEffect(int slot, int args, float pitch, float volume) {
    if (SoundWatch) SoundWatch(SoundCall{SoundCall::Effect, slot, args, pitch, volume, ""});
}

static bool ValidSoundSlot(int slot) { return slot >= 0 && slot < kSoundSlots; }

static bool EndsWith(const std::string& text, const char* ending) {
    std::string e(ending);
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// Backslashes become forward slashes, so "fx\hit" becomes "fx/hit" in the built path.
static std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// NaN gives the fallback; anything else is clamped. For example, MusicPitch(9) stores 4 and
// MusicPitch(NaN) stores 1.
static float ClampOr(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

void VorlCore::LoadSFX(int n) {
    Print(fstr("Load SFX   : %i", n));
    if (!ValidSoundSlot(n)) {
        Print(fstr("Sound Slot Out Of Range %i", n));
        return;
    }
    // The slot is printed with two digits, so slot 7 loads audio/07.wav from the folder of the
    // current game number.
    ASys.GetWAV(n, fstr("%s/Data/%i/audio/%02i.wav", home, GameNum, n));
}

void VorlCore::LoadSFX(int slot, const std::string& name) {
    Print(fstr("Load Wave %s to %i", name.c_str(), slot));
    if (!ValidSoundSlot(slot)) {
        Print(fstr("Sound Slot Out Of Range %i", slot));
        return;
    }
    std::string file = Slashed(name);
    // Only these three casings count as having the extension; any other name, such as "hit.wAv",
    // gets ".wav" appended.
    bool hasExt = EndsWith(file, ".wav") || EndsWith(file, ".Wav") || EndsWith(file, ".WAV");
    if (hasExt) ASys.GetWAV(slot, fstr("%s/Data/%i/audio/%s", home, GameNum, file.c_str()));
    else ASys.GetWAV(slot, fstr("%s/Data/%i/audio/%s.wav", home, GameNum, file.c_str()));
}

void VorlCore::PlaySFX(int s) {
    // tRnd draws the pitch from the clock, so playing this effect leaves the seeded Rnd sequence
    // where it was.
    float pitch = tRnd(0.8f, 1.2f);
    WatchEffect(s, 1, pitch, 1.0f);
    ASys.PlayWAV(s, pitch, SFXVol, 0.0f, 0);
}

void VorlCore::PlaySFX(int s, float pitch) {
    WatchEffect(s, 2, pitch, 1.0f);
    ASys.PlayWAV(s, pitch, SFXVol, 0.0f, 0);
}

void VorlCore::PlaySFX(int s, float pitch, float vol) {
    WatchEffect(s, 3, pitch, vol);
    // vol scales the global effect volume: SFXVol 0.5 with vol 0.6 plays at 0.3.
    ASys.PlayWAV(s, pitch, SFXVol * vol, 0.0f, 0);
}

void VorlCore::PlaySFX(int s, float pitch, float vol, float pan) {
    ASys.PlayWAV(s, pitch, SFXVol * vol, pan, 0);
}

void VorlCore::PlaySFX(int s, float pitch, float vol, float pan, int loop) {
    ASys.PlayWAV(s, pitch, SFXVol * vol, pan, loop);
}

// MusicSet slot 1 holds pitch, slot 2 volume and slot 3 pan.
void VorlCore::MusicPitch(float p) { ASys.MusicSet[1] = ClampOr(p, 0.25f, 4.0f, 1.0f); }

void VorlCore::MusicPan(float p) { ASys.MusicSet[3] = ClampOr(p, -1.0f, 1.0f, 0.0f); }

// A NaN volume falls back to 0, which is silent.
void VorlCore::MusicVolume(float v) { ASys.MusicSet[2] = ClampOr(v, 0.0f, 1.0f, 0.0f); }

void VorlCore::PlayMusic(const std::string& name) { PlayMusic(name, 1); }

void VorlCore::PlayMusic(const std::string& name, int loop) {
    // The call is reported before the extension check, so a name ending in neither ".ogg" nor
    // ".wav" is still reported even though nothing plays.
    if (SoundWatch) SoundWatch(SoundCall{SoundCall::Music, 0, loop, 1.0f, 1.0f, name});
    std::string file = Slashed(name);
    if (EndsWith(file, ".ogg") || EndsWith(file, ".Ogg") || EndsWith(file, ".OGG"))
        ASys.PlayMusic_Ogg_Sys(fstr("%s/Data/%i/audio/%s", home, GameNum, file.c_str()), loop);
    if (EndsWith(file, ".wav") || EndsWith(file, ".Wav") || EndsWith(file, ".WAV"))
        ASys.PlayMusic_Wav_Sys(fstr("%s/Data/%i/audio/%s", home, GameNum, file.c_str()), loop);
}

void VorlCore::StopMusic() {
    if (SoundWatch) SoundWatch(SoundCall{SoundCall::Stop, 0, 0, 1.0f, 1.0f, ""});
    ASys.StopMusicSys();
}

void VorlCore::MusicHandler() {
    // The music volume is copied to the back end on every call, but the back end handles music
    // only while MusicPlaying is positive.
    ASys.MusicVolB = MusicVol;
    if (ASys.MusicPlaying > 0) ASys.HandleMusicSys();
}
