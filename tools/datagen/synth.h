// The small synthesiser shared by the sound effects and the music: band of
// classic voices (pulse, triangle, noise, sine, saw) with pitch slides,
// vibrato and an attack/decay/sustain/release envelope, rendered into float
// buffers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum Wave { Pulse, Triangle, Noise, Sine, Saw };

struct Voice {
    Wave wave = Pulse;
    float f0 = 440, f1 = 440;   // start and end frequency (Hz), slid exponentially over `slide` seconds
    float slide = 0;            // 0: over the whole note
    float duty = 0.5f;          // pulse width
    float vol = 0.5f;
    float attack = 0.002f, decay = 0.0f, sustain = 1.0f, release = 0.01f;   // seconds / level
    float length = 0.1f;                                                    // seconds until the release starts
    float vibRate = 0, vibDepth = 0, vibDelay = 0;                          // Hz, semitones, seconds
    float expDecay = 0;   // extra exponential fade per second (plucks, drums)
    uint32_t seed = 1;    // noise generator seed
};

// Adds the voice to buf starting at sample `at`; with wrap, samples that run
// past the end continue at the start (for seamless loops).
void renderVoice(std::vector<float>& buf, long at, const Voice& v, int rate, bool wrap = false);
float noteHz(int midi);
// Parses "C5", "F#4", "Bb3"; returns -1 when not a note.
int noteNumber(const std::string& s);

bool writeWav16(const std::string& path, const std::vector<float>& mono, int rate);
// Ogg Vorbis through libvorbisenc, mono, VBR quality q.
bool writeOggVorbis(const std::string& path, const std::vector<float>& mono, int rate, float quality, int serial,
                    const char* title);
