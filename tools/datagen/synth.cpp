/*
 * Converts note names and MIDI numbers to frequencies, mixes synthesised voices into a float
 * sample buffer, and saves a mono buffer as a 16-bit PCM WAV file. For each sample, renderVoice
 * works out the frequency after the slide and vibrato, an ADSR level with an optional exponential
 * fade, and one of five waveforms read from a phase accumulator. It then adds the product into the
 * buffer at an offset, wrapping past the end if asked. Any number of renderVoice calls can fill
 * one buffer before writeWav16 clamps, quantises and writes it.
 */
#include "synth.h"

#include <cmath>
#include <cstdio>

namespace {
const double kTwoPi = 6.283185307179586;
}

// Equal temperament around A4: MIDI 69 gives 440 Hz, and each semitone multiplies by 2^(1/12), so
// 81 gives 880 Hz and 57 gives 220 Hz.
float noteHz(int midi) { return 440.f * std::pow(2.f, (midi - 69) / 12.f); }

int noteNumber(const std::string& s) {
    if (s.empty()) return -1;
    // Semitone offsets from C for each letter, indexed by the letter minus 'A'.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    char c = s[0];
    if (c < 'A' || c > 'G') return -1;
    int n = base[c - 'A'];
    size_t i = 1;
    // Only one accidental is read, and only a lowercase 'b' counts as flat, so "BB3" fails at the
    // digit check.
    if (i < s.size() && s[i] == '#') {
        n++;
        i++;
    } else if (i < s.size() && s[i] == 'b') {
        n--;
        i++;
    }
    // A single octave digit is required, and anything after it is ignored. Worked examples: "C5"
    // gives (5+1)*12+0 = 72, "F#4" gives 60+6 = 66, and "Bb3" gives 48+10 = 58.
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
    int oct = s[i] - '0';
    return (oct + 1) * 12 + n;
}

void renderVoice(std::vector<float>& buf, long at, const Voice& v, int rate, bool wrap) {
    // Samples covering the held part plus the release, plus one. For example, length 0.5 and
    // release 0.25 at 8000 Hz gives 6001.
    long total = (long)((v.length + v.release) * rate) + 1;
    long n = (long)buf.size();
    // Returning here also keeps the wrap modulus below from dividing by zero.
    if (n == 0) return;
    double phase = 0;
    // A zero register would stay zero forever, so a zero seed is replaced by 1.
    uint32_t lfsr = v.seed ? v.seed : 1;
    float held = 0;
    // Starting at 1 makes the first noise sample step the register at once, instead of outputting
    // the initial held 0.
    double noisePhase = 1;
    float slideTime = v.slide > 0 ? v.slide : std::max(0.001f, v.length);
    float ratio = v.f1 / v.f0;
    float lp = 0;
    for (long i = 0; i < total; i++) {
        float t = (float)i / rate;
        // Exponential glide f0*(f1/f0)^(t/slideTime), so a 220-to-880 slide passes 440 halfway.
        // After slideTime the pitch stays at f1.
        float f = t < slideTime ? v.f0 * std::pow(ratio, t / slideTime) : v.f1;
        // Bends the pitch up to vibDepth semitones each way, and only after vibDelay.
        if (v.vibDepth > 0 && t > v.vibDelay)
            f *= std::pow(2.f, v.vibDepth / 12.f * std::sin((float)kTwoPi * v.vibRate * (t - v.vibDelay)));
        // envelope
        float env;
        // Linear rise over attack, then linear fall to sustain over decay. When attack or decay is
        // zero, its branch is never entered, so there is no division by it.
        if (t < v.attack)
            env = t / v.attack;
        else if (t < v.attack + v.decay)
            env = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
        else
            env = v.sustain;
        if (t > v.length) {
            // The 0.5 ms floor keeps a zero release from dividing by zero.
            float r = (t - v.length) / std::max(0.0005f, v.release);
            // The release starts from the level reached at `length`, so a note cut during its
            // attack fades from there. For example, attack 0.2 and length 0.1 start the release at
            // 0.5.
            float atRelease = v.length < v.attack             ? v.length / v.attack
                              : v.length < v.attack + v.decay ? 1 - (1 - v.sustain) * (v.length - v.attack) / v.decay
                                                              : v.sustain;
            env = atRelease * std::max(0.f, 1 - r);
        }
        // The fade runs from t = 0 and through the release as well.
        if (v.expDecay > 0) env *= std::exp(-v.expDecay * t);
        float s = 0;
        switch (v.wave) {
            case Pulse: s = phase < v.duty ? 1.f : -1.f; break;
            case Triangle: s = phase < 0.5 ? (float)(4 * phase - 1) : (float)(3 - 4 * phase); break;
            case Sine: s = (float)std::sin(kTwoPi * phase); break;
            case Saw: s = (float)(2 * phase - 1); break;
            // A 15-bit shift register, stepped f times per second with its low bit held in
            // between, so f sets how coarse the noise sounds.
            case Noise:
                noisePhase += f / rate;
                if (noisePhase >= 1) {
                    noisePhase -= std::floor(noisePhase);
                    uint32_t bit = ((lfsr >> 0) ^ (lfsr >> 1)) & 1;
                    lfsr = (lfsr >> 1) | (bit << 14);
                    held = (lfsr & 1) ? 1.f : -1.f;
                }
                s = held;
                break;
        }
        if (v.wave == Pulse || v.wave == Saw) {   // soften the hard edges a little
            lp += (s - lp) * 0.45f;
            s = lp;
        }
        // Phase is kept in [0,1) for the waveform formulas above.
        phase += f / rate;
        phase -= std::floor(phase);
        long k = at + i;
        // Without wrap, rendering stops at the buffer end. With wrap, the index folds back to the
        // start. Indices before 0, from a negative `at`, are skipped until the voice reaches the
        // buffer.
        if (k >= n) {
            if (!wrap) break;
            k %= n;
        }
        if (k < 0) continue;
        buf[k] += s * env * v.vol;
    }
}

// Writes bytes least significant first, whatever the host byte order, as the WAV format needs.
static void put32(FILE* f, uint32_t v) {
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                          (unsigned char)(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
static void put16(FILE* f, uint16_t v) {
    unsigned char b[2] = {(unsigned char)v, (unsigned char)(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

bool writeWav16(const std::string& path, const std::vector<float>& mono, int rate) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The header is 44 bytes: the RIFF size field counts the 36 bytes after it plus the sample
    // data. The byte rate is rate*2 and the block align is 2, for one 16-bit channel.
    uint32_t bytes = (uint32_t)mono.size() * 2;
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);   // PCM
    put16(f, 1);   // mono
    put32(f, (uint32_t)rate);
    put32(f, (uint32_t)rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    std::vector<unsigned char> out(bytes);
    for (size_t i = 0; i < mono.size(); i++) {
        // Clamps to [-1,1] and rounds to ±32767, so 0.5 becomes 16384 and 1.5 becomes 32767.
        float s = std::max(-1.f, std::min(1.f, mono[i]));
        int16_t v = (int16_t)std::lround(s * 32767);
        out[2 * i] = (unsigned char)(v & 0xff);
        out[2 * i + 1] = (unsigned char)((v >> 8) & 0xff);
    }
    // Success requires the whole sample block to be written and the file to close without error.
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}
