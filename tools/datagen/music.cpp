// Music: a small step sequencer (melody, counter-line, bass, arpeggio, pad
// and three drums) playing the four tunes. A, B and C loop: their length is a
// whole number of bars in samples, and every note that rings past the end is
// wrapped round to the start, so the last sample runs straight into the first
// with no gap, no click and no fade. E, the ending's theme, runs about 105
// seconds and closes on a held chord that dies away to silence.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datagen.h"
#include "synth.h"

namespace {

// Sample rate in Hz, used for every time-to-sample conversion in this file and passed on to the
// Ogg writer.
const int kRate = 44100;

// Lead to Pad are pitched parts rendered by playNote; Kick, Snare and Hat are handled only by
// drum, which ignores the other five.
enum Inst { Lead, Counter, Bass, Arp, Pad, Kick, Snare, Hat };

// Per-tune mix and timbre settings; each tune overwrites only the fields it wants to change before
// it places any notes.
struct Style {
    float leadDuty = 0.25f;
    Wave leadWave = Pulse;
    float leadVol = 0.2f;
    float counterVol = 0.12f;
    float bassVol = 0.32f;
    float arpVol = 0.07f;
    float padVol = 0.0f;
    float drumVol = 1.0f;
    float echo = 0.22f;   // lead echo level
    // Echo delay in sixteenths; mixdown multiplies it by the samples per sixteenth.
    int echoSteps = 3;
};

// Holds the whole render: two sample buses of identical length plus the timing grid every
// placement helper converts bar and step through.
struct Song {
    int sps;   // samples per sixteenth
    int bars;
    bool loop;
    float tail;   // seconds after the last bar (non-looping)
    Style st;
    std::vector<float> lead, rest;   // the lead has its own bus for the echo
    Song(int samplesPerStep, int nbars, bool looping, float tailSec)
        : sps(samplesPerStep), bars(nbars), loop(looping), tail(tailSec) {
        // Looping songs get exactly their bars and no tail, so the buffer length is a whole number
        // of bars; tune A gives 36 x 16 x 4725 = 2,721,600 samples, 61.7 s.
        size_t n = (size_t)bars * 16 * sps + (loop ? 0 : (size_t)(tail * kRate));
        lead.assign(n, 0.f);
        rest.assign(n, 0.f);
    }
    // Start sample of a sixteenth; in tune A, bar 2 step 4 is (32 + 4) x 4725 = 170,100.
    long at(int bar, int step) const { return ((long)bar * 16 + step) * sps; }
    // Length in seconds of a run of sixteenths; in tune A, 4 steps is 18,900 / 44100, about 0.43
    // s.
    float secs(int steps) const { return (float)steps * sps / kRate; }
    // Every voice goes through here, so each one gets the song's loop flag when it is rendered.
    void add(std::vector<float>& bus, long pos, const Voice& v) { renderVoice(bus, pos, v, kRate, loop); }
};

// ---------------------------------------------------------------- voices

void playNote(Song& s, Inst inst, int bar, int step, int midi, int len, float vel = 1) {
    // Builds a Voice from the instrument's fixed envelope and the current Style, scaled by vel.
    // The lead returns early onto its own bus so that only it is echoed in mixdown. Every other
    // part falls through to the single add at the end into the rest bus.
    const Style& st = s.st;
    long pos = s.at(bar, step);
    Voice v;
    v.f0 = v.f1 = noteHz(midi);
    float dur = s.secs(len);
    switch (inst) {
        case Lead:
            v.wave = st.leadWave;
            v.duty = st.leadDuty;
            v.vol = st.leadVol * vel;
            v.attack = 0.006f;
            v.decay = 0.12f;
            v.sustain = 0.7f;
            v.release = 0.06f;
            // Shortening the held part by 20 ms leaves a small gap, so back-to-back notes of one
            // pitch are still heard as separate notes; the 30 ms floor keeps a one-step note
            // audible.
            v.length = std::max(0.03f, dur - 0.02f);
            v.vibRate = 5.5f;
            v.vibDepth = 0.12f;
            v.vibDelay = 0.15f;
            s.add(s.lead, pos, v);
            return;
        case Counter:
            v.wave = Triangle;
            v.vol = st.counterVol * vel;
            v.attack = 0.01f;
            v.decay = 0.2f;
            v.sustain = 0.6f;
            v.release = 0.08f;
            v.length = std::max(0.03f, dur - 0.02f);
            break;
        case Bass:
            v.wave = Triangle;
            v.vol = st.bassVol * vel;
            v.attack = 0.003f;
            v.decay = 0.12f;
            v.sustain = 0.65f;
            v.release = 0.03f;
            v.length = std::max(0.03f, dur - 0.015f);
            break;
        case Arp:
            v.wave = Pulse;
            v.duty = 0.125f;
            v.vol = st.arpVol * vel;
            v.attack = 0.002f;
            v.expDecay = 14;
            v.release = 0.02f;
            v.length = dur;
            break;
        // The pad is two layers. The triangle is added here, then the same voice is changed and
        // added again by the shared add after the switch.
        case Pad: {
            v.wave = Triangle;
            v.vol = st.padVol * vel;
            v.attack = 0.25f;
            v.decay = 0.3f;
            v.sustain = 0.8f;
            v.release = 0.4f;
            v.length = dur;
            v.vibRate = 4;
            v.vibDepth = 0.06f;
            s.add(s.rest, pos, v);
            // The ratio 1.004 is about 7 cents sharp, enough to beat slowly against the first
            // layer. The saw layer is at 0.35 of the pad volume and keeps the triangle's envelope
            // and vibrato.
            v.f0 = v.f1 = noteHz(midi) * 1.004f;   // a slightly detuned twin
            v.wave = Saw;
            v.vol *= 0.35f;
            break;
        }
        default: break;
    }
    // Counter, bass, arpeggio and the pad's second layer all land on the rest bus, which mixdown
    // adds without echo.
    s.add(s.rest, pos, v);
}

// Places one drum hit at a bar and step, scaled by the style's drum volume and vel.
void drum(Song& s, Inst inst, int bar, int step, float vel = 1) {
    long pos = s.at(bar, step);
    float dv = s.st.drumVol * vel;
    Voice v;
    switch (inst) {
        case Kick:
            v.wave = Sine;
            v.f0 = 150;
            v.f1 = 42;
            v.slide = 0.07f;
            v.length = 0.14f;
            v.release = 0.03f;
            v.expDecay = 14;
            v.vol = 0.55f * dv;
            s.add(s.rest, pos, v);
            break;
        case Snare: {
            v.wave = Noise;
            v.f0 = 5000;
            v.f1 = 3000;
            v.length = 0.12f;
            v.release = 0.03f;
            v.expDecay = 22;
            v.vol = 0.26f * dv;
            // The seed depends only on the step, so snares on the same step of any bar are seeded
            // alike.
            v.seed = 1234 + (uint32_t)step;
            s.add(s.rest, pos, v);
            // Alongside the noise, a short triangle falling from 200 to 150 Hz gives the snare a
            // pitched body.
            Voice t;
            t.wave = Triangle;
            t.f0 = 200;
            t.f1 = 150;
            t.length = 0.06f;
            t.release = 0.02f;
            t.expDecay = 30;
            t.vol = 0.22f * dv;
            s.add(s.rest, pos, t);
            break;
        }
        case Hat:
            v.wave = Noise;
            v.f0 = v.f1 = 15000;
            v.length = 0.03f;
            v.release = 0.01f;
            v.expDecay = 90;
            v.vol = 0.09f * dv;
            // The hat seed depends only on the bar, so all hats within one bar share it.
            v.seed = 99 + (uint32_t)bar;
            s.add(s.rest, pos, v);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- notation

// "E5:2 G5:2 r:4": notes with lengths in sixteenths.
void melody(Song& s, Inst inst, int bar, const char* line, int transpose = 0, float vel = 1) {
    // Tokens are split on whitespace and placed one after another from step 0. A running step past
    // 15 carries into the following bars through step / 16, so a line longer than 16 sixteenths
    // spills forward.
    std::istringstream in(line);
    std::string tok;
    int step = 0;
    while (in >> tok) {
        size_t c = tok.find(':');
        // A token without a colon lasts 2 sixteenths.
        int len = c == std::string::npos ? 2 : std::atoi(tok.c_str() + c + 1);
        std::string name = tok.substr(0, c);
        int n = noteNumber(name);
        // A token whose noteNumber is negative plays nothing but still advances the step by its
        // length; this is how the r:N tokens in the tunes hold silence.
        if (n >= 0) playNote(s, inst, bar + step / 16, step % 16, n + transpose, len, vel);
        step += len;
    }
}

// Places count lines on consecutive bars starting at bar, one line per bar.
void melodyBars(Song& s, Inst inst, int bar, const char* const* lines, int count, int transpose = 0, float vel = 1) {
    for (int i = 0; i < count; i++) melody(s, inst, bar + i, lines[i], transpose, vel);
}

// Intervals are semitones above root; top is the octave or, for a seventh chord, the minor
// seventh.
struct Chord {
    int root;   // midi of the root in octave 2
    int third, fifth, top;
};

// Takes the letter, plus a following # or b, as the root, and the rest as the quality. For
// example, "Bb" is a major Bb with top 12, "Em" has third 3, and "G7" has top 10.
Chord chord(const std::string& sym) {
    std::string r = sym.substr(0, sym.size() > 1 && (sym[1] == '#' || sym[1] == 'b') ? 2 : 1);
    std::string q = sym.substr(r.size());
    Chord c;
    c.root = noteNumber(r + "2");
    // Any quality starting with m counts as minor, so Dm and Am get a minor third; everything else
    // is major.
    bool minor = !q.empty() && q[0] == 'm';
    c.third = minor ? 3 : 4;
    c.fifth = 7;
    c.top = q.find('7') != std::string::npos ? 10 : 12;
    return c;
}

// Chords per bar; "F G" splits a bar in two halves.
std::vector<std::vector<Chord>> chordBars(const char* const* syms, int count) {
    // Each symbol string becomes one bar's list of chords, with one entry per whitespace-separated
    // symbol.
    std::vector<std::vector<Chord>> out;
    for (int i = 0; i < count; i++) {
        std::istringstream in(syms[i]);
        std::string t;
        std::vector<Chord> bar;
        while (in >> t) bar.push_back(chord(t));
        out.push_back(bar);
    }
    return out;
}

// Divides the bar evenly among its chords. With two chords, steps 0 to 7 map to index 0 and steps
// 8 to 15 map to index 1; with one chord, every step maps to index 0.
const Chord& chordAt(const std::vector<Chord>& bar, int step) { return bar[(size_t)(step * (int)bar.size() / 16)]; }

// Bass pattern, 16 characters: 1 root, 3 third, 5 fifth, 8 octave, - hold, . rest.
void bassLine(Song& s, int bar, const std::vector<Chord>& ch, const char* pat, int octave = 0) {
    // Exactly 16 characters of pat are read, one per sixteenth.
    for (int st = 0; st < 16; st++) {
        char p = pat[st];
        if (p == '-' || p == '.') continue;
        // A note's length is its own step plus every '-' right after it, stopping at the bar end.
        // In "1---5---", the root lasts 4 steps from step 0 and the fifth 4 steps from step 4; a
        // hold never crosses into the next bar.
        int len = 1;
        while (st + len < 16 && pat[st + len] == '-') len++;
        // The pitch comes from the chord at the note's start step, even if the hold runs into the
        // second half-bar chord.
        const Chord& c = chordAt(ch, st);
        int n = c.root + octave * 12;
        if (p == '3')
            n += c.third;
        else if (p == '5')
            n += c.fifth;
        else if (p == '8')
            n += 12;
        playNote(s, Bass, bar, st, n, len);
    }
}

// Arpeggio pattern: digits 0..3 pick root, third, fifth, top; octave above bass by `up`.
void arpLine(Song& s, int bar, const std::vector<Chord>& ch, const char* pat, int up = 2) {
    // Characters outside '0' to '3' are rests. Each digit plays a one-sixteenth note, so the
    // pattern alone sets the rhythm.
    for (int st = 0; st < 16; st++) {
        char p = pat[st];
        if (p < '0' || p > '3') continue;
        const Chord& c = chordAt(ch, st);
        // Index 0 is the root itself; 1 to 3 are the third, fifth and top. With up = 2 the notes
        // sit two octaves above the bass root.
        int iv[4] = {0, c.third, c.fifth, c.top};
        playNote(s, Arp, bar, st, c.root + 12 * up + iv[p - '0'], 1);
    }
}

void padChord(Song& s, int bar, const std::vector<Chord>& ch) {
    for (size_t h = 0; h < ch.size(); h++) {
        const Chord& c = ch[h];
        // A bar of n chords gives each chord 16 / n steps, so "F G" pads F on steps 0 to 7 and G
        // on steps 8 to 15.
        int step = (int)(h * 16 / ch.size()), len = (int)(16 / ch.size());
        // The triad is voiced two octaves above the octave-2 root; the top note is not used.
        for (int iv : {0, c.third, c.fifth}) playNote(s, Pad, bar, step, c.root + 24 + iv, len);
    }
}

void drums(Song& s, int bar, const char* kick, const char* snare, const char* hat, float vel = 1) {
    // A null pattern silences that drum for the bar. Only 'x' triggers kick and snare, while hats
    // also accept 'o' as a quieter hit at 0.6 of the velocity.
    for (int st = 0; st < 16; st++) {
        if (kick && kick[st] == 'x') drum(s, Kick, bar, st, vel);
        if (snare && snare[st] == 'x') drum(s, Snare, bar, st, vel);
        if (hat && (hat[st] == 'x' || hat[st] == 'o')) drum(s, Hat, bar, st, vel * (hat[st] == 'o' ? 0.6f : 1));
    }
}

// ---------------------------------------------------------------- mixing

std::vector<float> mixdown(Song& s, float fadeOut) {
    size_t n = s.lead.size();
    std::vector<float> out(n);
    // Single-tap echo of the lead bus only, so the echo is not fed back. In tune A, 3 x 4725 =
    // 14,175 samples, about 0.32 s.
    long d = (long)s.st.echoSteps * s.sps;
    for (size_t i = 0; i < n; i++) {
        long j = (long)i - d;
        float e = 0;
        // Before the delay has elapsed, a looping song takes its echo from the end of the lead bus
        // so the first bar hears the last bar's echo; a non-looping song has no echo there.
        if (j >= 0)
            e = s.lead[(size_t)j];
        else if (s.loop)
            e = s.lead[(size_t)(j + (long)n)];
        out[i] = s.lead[i] + s.st.echo * e + s.rest[i];
    }
    // The mix is normalised so its largest sample becomes 0.95. A fully silent mix keeps a gain of
    // 1 instead of dividing by zero.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    float g = peak > 0 ? 0.95f / peak : 1;
    // Soft clipping: after the gain, the loudest sample maps to tanh(1.045) x 0.85, about 0.66,
    // and no output can exceed 0.85 in magnitude.
    for (float& v : out) v = std::tanh(v * g * 1.1f) * 0.85f;
    // Linear fade over the last fadeOut seconds, with the final sample reaching zero. With 0.5 s
    // that is 22,050 samples. Looping tunes pass 0 so their end still meets their start.
    if (fadeOut > 0) {
        size_t f = (size_t)(fadeOut * kRate);
        for (size_t i = 0; i < f && i < n; i++) out[n - 1 - i] *= (float)i / f;
    }
    return out;
}

// ---------------------------------------------------------------- the tunes

// Theme shared by tune A and the ending.
const char* kThemeChords[8] = {"C", "Am", "F", "G", "C", "Am", "F G", "C"};
// Each line fills exactly 16 sixteenths; for example, 2 + 2 + 4 + 2 + 2 + 4 = 16.
const char* kThemeA[8] = {"E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",      "A5:2 C6:2 E6:4 D6:2 C6:2 A5:4",
                          "F5:2 A5:2 C6:3 A5:1 G5:2 F5:2 A5:4", "G5:6 A5:2 B5:4 D6:4",
                          "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",      "A5:2 C6:2 E6:4 G6:2 E6:2 C6:4",
                          "F6:2 E6:2 D6:2 C6:2 D6:4 B5:4",      "C6:8 r:4 G5:2 B5:2"};
const char* kThemeBChords[8] = {"F", "G", "Em", "Am", "F", "G", "Am", "G"};
const char* kThemeB[8] = {"A5:3 C6:3 F6:2 E6:4 C6:4",      "D6:3 B5:3 G5:2 B5:4 D6:4",
                          "E6:3 D6:3 B5:2 G5:4 B5:4",      "C6:6 B5:2 A5:8",
                          "A5:2 C6:2 F6:2 A6:2 G6:4 F6:4", "G6:2 F6:2 D6:2 B5:2 D6:4 G6:4",
                          "E6:4 C6:4 A5:4 C6:4",           "D6:4 B5:4 G5:4 B5:4"};
const char* kBridgeChords[8] = {"Am", "F", "C", "G", "Am", "F", "G", "G"};
const char* kBridge[8] = {"A5:1 r:1 A5:1 r:1 C6:2 A5:2 E5:4 r:4",
                          "F5:1 r:1 F5:1 r:1 A5:2 C6:2 F6:4 r:4",
                          "E6:2 D6:2 C6:2 G5:2 E5:4 G5:4",
                          "D6:2 C6:2 B5:2 A5:2 G5:8",
                          "A5:1 r:1 A5:1 r:1 C6:2 E6:2 A6:4 r:4",
                          "A6:2 G6:2 F6:2 E6:2 C6:4 A5:4",
                          "B5:4 C6:4 D6:4 E6:4",
                          "F6:4 E6:4 D6:4 B5:4"};
// A counter-line a sixth under the theme, for the repeats.
const char* kThemeCounter[8] = {"C5:8 G4:8", "E5:8 C5:8", "A4:8 C5:8", "B4:8 D5:8",
                                "C5:8 E5:8", "E5:8 A4:8", "A4:8 B4:8", "G4:8 E4:8"};

// Renders one 8-bar section starting at bar. Per bar it places bass, then the optional arpeggio,
// pad and drums (with a busier hat fill on the eighth bar), and afterwards the melody and any
// counter-line. The chord, melody and counter arrays must each hold 8 entries.
void section(Song& s, int bar, const char* const* chords, const char* const* mel, const char* bass, const char* arp,
             bool drumsOn, const char* const* counter = nullptr, bool pad = false) {
    auto ch = chordBars(chords, 8);
    for (int i = 0; i < 8; i++) {
        bassLine(s, bar + i, ch[(size_t)i], bass);
        if (arp) arpLine(s, bar + i, ch[(size_t)i], arp);
        if (pad) padChord(s, bar + i, ch[(size_t)i]);
        if (drumsOn)
            drums(s, bar + i, "x...x...x...x...", "....x.......x...", i == 7 ? "x.x.x.x.x.x.xxxx" : "x.x.x.x.x.x.x.x.");
    }
    if (mel) melodyBars(s, Lead, bar, mel, 8);
    if (counter) melodyBars(s, Counter, bar, counter, 8);
}

std::vector<float> tuneA() {
    // 140 beats a minute: a sixteenth is 4725 samples; 36 bars, 61.7 s.
    Song s(4725, 36, true, 0);
    // The intro is bars 0 to 3, and the four 8-bar sections start at 4, 12, 20 and 28, filling
    // exactly the 36 bars the Song was sized for.
    s.st.leadDuty = 0.25f;
    const char* introChords[4] = {"C", "Am", "F", "G"};
    auto in = chordBars(introChords, 4);
    for (int i = 0; i < 4; i++) {
        bassLine(s, i, in[(size_t)i], "1..1..5.1..1..5.");
        arpLine(s, i, in[(size_t)i], "0120312001203120");
        // The snare enters only in intro bars 2 and 3.
        drums(s, i, "x...x...x...x...", i >= 2 ? "....x.......x..." : nullptr, "..x...x...x...x.");
    }
    section(s, 4, kThemeChords, kThemeA, "1.1.5.1.8.1.5.1.", "0.1.2.3.0.1.2.3.", true);
    section(s, 12, kThemeBChords, kThemeB, "1.5.8.5.1.5.8.5.", "0120312001203120", true);
    // The theme's repeat swaps to the denser arpeggio and adds the counter-line.
    section(s, 20, kThemeChords, kThemeA, "1.1.5.1.8.1.5.1.", "0120312001203120", true, kThemeCounter);
    section(s, 28, kBridgeChords, kBridge, "1---5---1---5-8-", "3.2.1.0.3.2.1.0.", true);
    return mixdown(s, 0);
}

std::vector<float> tuneB() {
    // 112 beats a minute: 5906 samples a sixteenth; 32 bars, 68.6 s. A minor.
    Song s(5906, 32, true, 0);
    s.st.leadDuty = 0.5f;
    s.st.leadVol = 0.17f;
    s.st.arpVol = 0.08f;
    s.st.echo = 0.3f;
    s.st.echoSteps = 3;
    const char* intro[4] = {"Am", "Am", "F", "E"};
    const char* aCh[8] = {"Am", "F", "C", "G", "Am", "F", "E", "E"};
    const char* aMel[8] = {"A5:6 B5:2 C6:4 E6:4", "F5:6 A5:2 C6:4 A5:4", "G5:6 E5:2 C5:4 E5:4", "D5:4 G5:4 B5:4 D6:4",
                           "C6:6 B5:2 A5:4 E5:4", "F5:4 A5:4 C6:4 D6:4", "B5:8 G#5:4 E5:4",     "E5:12 r:4"};
    const char* bCh[8] = {"Dm", "Am", "Dm", "E", "F", "G", "C", "E"};
    const char* bMel[8] = {"D6:4 F6:4 E6:2 D6:2 A5:4", "C6:4 E6:4 A5:8", "D6:4 F6:4 A6:4 G6:2 F6:2", "E6:8 B5:4 G#5:4",
                           "A5:4 C6:4 F6:6 E6:2",      "D6:4 B5:4 G5:8", "C6:4 E6:4 G6:4 E6:4",      "B5:8 r:4 E5:4"};
    const char* outCh[4] = {"Am", "F", "E", "E"};
    const char* outMel[4] = {"A5:16", "F5:8 A5:8", "G#5:8 B5:8", "E6:12 r:4"};
    const char* kick = "x.........x.....";
    const char* snare = "........x.......";
    const char* hat = "x.o.x.o.x.o.x.o.";
    auto ci = chordBars(intro, 4);
    for (int i = 0; i < 4; i++) {
        arpLine(s, i, ci[(size_t)i], "0.1.2.1.3.1.2.1.");
        bassLine(s, i, ci[(size_t)i], "1-------5-------");
    }
    auto ca = chordBars(aCh, 8), cb = chordBars(bCh, 8), co = chordBars(outCh, 4);
    for (int rep = 0; rep < 2; rep++) {
        // The A section plays twice, at bars 4 and 20, around the B section at 12. The outro fills
        // bars 28 to 31, giving 32 bars in all.
        int b0 = rep ? 20 : 4;
        for (int i = 0; i < 8; i++) {
            arpLine(s, b0 + i, ca[(size_t)i], rep ? "0120312001203120" : "0.1.2.1.3.1.2.1.");
            bassLine(s, b0 + i, ca[(size_t)i], "1-----1-5-----8-");
            drums(s, b0 + i, kick, snare, hat);
        }
        melodyBars(s, Lead, b0, aMel, 8);
        // On the repeat, the melody is doubled an octave lower on the counter voice at 0.8
        // velocity.
        if (rep) melodyBars(s, Counter, b0, aMel, 8, -12, 0.8f);
    }
    for (int i = 0; i < 8; i++) {
        arpLine(s, 12 + i, cb[(size_t)i], "0.2.3.2.0.2.3.2.");
        bassLine(s, 12 + i, cb[(size_t)i], "1---1---5---8---");
        drums(s, 12 + i, kick, snare, "x.x.x.x.x.x.x.x.");
    }
    melodyBars(s, Lead, 12, bMel, 8);
    for (int i = 0; i < 4; i++) {
        arpLine(s, 28 + i, co[(size_t)i], "0.1.2.1.3.1.2.1.");
        bassLine(s, 28 + i, co[(size_t)i], "1-------5-------");
        // The outro drums play at 0.8, and the last bar swaps to a snare fill.
        drums(s, 28 + i, kick, i == 3 ? "........x...x.x." : snare, hat, 0.8f);
    }
    melodyBars(s, Lead, 28, outMel, 4, 0, 0.9f);
    return mixdown(s, 0);
}

std::vector<float> tuneC() {
    // 160 beats a minute: 4134 samples a sixteenth; 44 bars, 66 s. D minor.
    Song s(4134, 44, true, 0);
    s.st.leadDuty = 0.125f;
    s.st.leadVol = 0.2f;
    s.st.arpVol = 0.06f;
    s.st.echo = 0.18f;
    s.st.echoSteps = 2;
    const char* intro[4] = {"Dm", "Dm", "Bb", "C"};
    const char* aCh[8] = {"Dm", "C", "Bb", "A", "Dm", "C", "Bb", "A"};
    const char* aMel[8] = {"D6:2 F6:2 A6:2 F6:2 D6:2 A5:2 D6:4",      "E6:2 G6:2 C6:2 G6:2 E6:2 C6:2 E6:4",
                           "F6:2 D6:2 Bb5:2 D6:2 F6:2 A6:2 G6:4",     "E6:2 C#6:2 A5:2 C#6:2 E6:4 A6:4",
                           "D6:2 F6:2 A6:2 F6:2 D6:2 A5:2 D6:4",      "G6:2 E6:2 C6:2 E6:2 G6:2 C7:2 Bb6:4",
                           "A6:2 F6:2 D6:2 F6:2 G6:2 F6:2 E6:2 D6:2", "C#6:4 E6:4 A6:8"};
    const char* bCh[8] = {"Gm", "Dm", "Gm", "A", "Bb", "F", "Gm", "A"};
    const char* bMel[8] = {"G5:4 Bb5:4 D6:6 C6:2", "A5:4 F5:4 D5:8", "G5:4 Bb5:4 D6:4 G6:4",  "E6:8 C#6:8",
                           "D6:4 F6:4 Bb6:6 A6:2", "A6:4 F6:4 C6:8", "Bb5:4 D6:4 G6:4 Bb6:4", "A6:8 E6:4 C#6:4"};
    const char* dCh[8] = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A"};
    const char* dMel[8] = {"A5:16", "D6:8 C6:8", "D6:16", "E6:8 G6:8", "F6:16", "E6:8 D6:8", "D6:16", "C#6:16"};
    const char* kick = "x.....x.x...x...";
    const char* snare = "....x.......x..x";
    const char* hat = "xoxoxoxoxoxoxoxo";
    auto ci = chordBars(intro, 4);
    for (int i = 0; i < 4; i++) {
        bassLine(s, i, ci[(size_t)i], "1.1.8.1.1.1.8.1.");
        drums(s, i, kick, i >= 2 ? snare : nullptr, hat);
    }
    auto ca = chordBars(aCh, 8), cb = chordBars(bCh, 8), cd = chordBars(dCh, 8);
    // The A section occurs three times: bars 4, 20 and 36. With B at 12 and the D section at 28,
    // the tune fills 44 bars.
    for (int b0 : {4, 20, 36}) {
        for (int i = 0; i < 8; i++) {
            bassLine(s, b0 + i, ca[(size_t)i], "1.1.8.1.1.1.8.1.");
            arpLine(s, b0 + i, ca[(size_t)i], "0.2.3.2.0.2.3.2.");
            drums(s, b0 + i, kick, snare, hat);
        }
        melodyBars(s, Lead, b0, aMel, 8);
        // Only the last A pass, at bar 36, adds the octave-down doubling, so the loop point runs
        // out of the fullest texture.
        if (b0 == 36) melodyBars(s, Counter, b0, aMel, 8, -12, 0.9f);
    }
    for (int i = 0; i < 8; i++) {
        bassLine(s, 12 + i, cb[(size_t)i], "1..1..5.8..8..5.");
        arpLine(s, 12 + i, cb[(size_t)i], "0120312001203120");
        drums(s, 12 + i, kick, snare, hat);
    }
    melodyBars(s, Lead, 12, bMel, 8);
    for (int i = 0; i < 8; i++) {
        bassLine(s, 28 + i, cd[(size_t)i], "1-------1-------");
        arpLine(s, 28 + i, cd[(size_t)i], "0123012301230123");
        // The D section thins the drums to a half-time kick and quarter hats, with a snare fill on
        // its eighth bar.
        drums(s, 28 + i, "x.......x.......", i == 7 ? "....x...x.x.xxxx" : "........x.......", "x...x...x...x...");
    }
    melodyBars(s, Lead, 28, dMel, 8);
    return mixdown(s, 0);
}

std::vector<float> tuneE() {
    // The ending: the main theme slowed to a lyrical 117.7 beats a minute, so
    // three bars last one stage of the ending (367 updates). 50 bars (101.9 s)
    // and a ringing close, 105 s in all.
    Song s(5620, 50, false, 3.1f);
    // Most Style fields are set even where they equal the defaults. The pad is switched on here
    // (padVol) so every section below that asks for a pad is heard.
    s.st.leadWave = Pulse;
    s.st.leadDuty = 0.5f;
    s.st.leadVol = 0.16f;
    s.st.arpVol = 0.05f;
    s.st.padVol = 0.07f;
    s.st.bassVol = 0.28f;
    s.st.echo = 0.3f;
    s.st.echoSteps = 3;
    s.st.drumVol = 0.7f;
    const char* introChords[4] = {"C", "Am", "F", "G"};
    auto in = chordBars(introChords, 4);
    for (int i = 0; i < 4; i++) {
        padChord(s, i, in[(size_t)i]);
        arpLine(s, i, in[(size_t)i], "0.1.2.3.2.1.0.1.");
        bassLine(s, i, in[(size_t)i], "1-------5-------");
    }
    // The first theme has no drums. The sections at 4, 12, 20, 28 and 36 fill bars 4 to 43 before
    // the cadence.
    section(s, 4, kThemeChords, kThemeA, "1-------5-------", "0.1.2.3.2.1.0.1.", false, nullptr, true);
    section(s, 12, kThemeBChords, kThemeB, "1---5---1---5---", "0.1.2.3.2.1.0.1.", true, nullptr, true);
    section(s, 20, kThemeChords, kThemeA, "1.1.5.1.8.1.5.1.", "0120312001203120", true, kThemeCounter, true);
    section(s, 28, kBridgeChords, kBridge, "1---5---1---5-8-", "3.2.1.0.3.2.1.0.", true, nullptr, true);
    section(s, 36, kThemeChords, kThemeA, "1.1.5.1.8.1.5.1.", "0120312001203120", true, kThemeCounter, true);
    // The last theme pass is doubled an octave down at 0.8 velocity, on top of kThemeCounter from
    // the section.
    melodyBars(s, Counter, 36, kThemeA, 8, -12, 0.8f);
    // cadence and the closing chord
    const char* cadCh[6] = {"F", "G", "Em Am", "Dm G", "C", "C"};
    const char* cadMel[6] = {"A5:8 C6:8", "B5:8 D6:8", "E6:4 G6:4 E6:4 C6:4", "D6:8 B5:8", "C6:16", "r:16"};
    auto cc = chordBars(cadCh, 6);
    // Only the first four of the six cadence bars get accompaniment (bars 44 to 47). Bars 48 and
    // 49 carry the closing chord and the melody's last held C and rest.
    for (int i = 0; i < 4; i++) {
        padChord(s, 44 + i, cc[(size_t)i]);
        bassLine(s, 44 + i, cc[(size_t)i], i < 2 ? "1-------5-------" : "1-------1-------");
        arpLine(s, 44 + i, cc[(size_t)i], "0.1.2.3.2.1.0.1.");
        drums(s, 44 + i, "x.......x.......", "........x.......", "x...x...x...x...", 0.7f);
    }
    // All six cadence melody bars are placed, covering bars 44 to 49.
    melodyBars(s, Lead, 44, cadMel, 6);
    // final C major: held over the last two bars and left to ring out
    for (int n : {48, 55, 60, 64, 67, 72}) {
        // Each chord tone is a triangle starting at bar 48. The lowest note is set louder (0.3
        // against 0.12) to anchor the chord.
        Voice v;
        v.wave = Triangle;
        v.f0 = v.f1 = noteHz(n);
        v.vol = n < 55 ? 0.3f : 0.12f;
        v.attack = 0.02f;
        // 32 steps is 32 x 5620 / 44100, about 4.08 s, so the hold is about 3.68 s plus a 3 s
        // release. Starting at about 97.9 s, the chord ends near 104.5 s, inside the 105.0 s
        // buffer.
        v.length = s.secs(32) - 0.4f;
        v.release = 3.0f;
        v.vibRate = 4.5f;
        v.vibDepth = 0.05f;
        s.add(s.rest, s.at(48, 0), v);
    }
    drum(s, Kick, 48, 0);
    // Only the first 16 characters count: the C chord is rolled over steps 0 to 3 of bar 48.
    arpLine(s, 48, cc[4], "0123.............");
    // Only this non-looping tune gets a half-second fade, after the chord has mostly died away.
    return mixdown(s, 0.5f);
}

}   // namespace

// Renders the chosen tune and encodes it. Any letter other than A, B, C or E returns false without
// writing a file.
bool writeMusic(const std::string& audioDir, char tune) {
    std::vector<float> pcm;
    const char* title = "";
    switch (tune) {
        case 'A':
            pcm = tuneA();
            title = "Bright Steps";
            break;
        case 'B':
            pcm = tuneB();
            title = "Under the Stones";
            break;
        case 'C':
            pcm = tuneC();
            title = "Clockwork Run";
            break;
        case 'E':
            pcm = tuneE();
            title = "All Dressed Up";
            break;
        default: return false;
    }
    // For example, tune A is written as audioDir + "/A.ogg".
    std::string path = audioDir + "/" + std::string(1, tune) + ".ogg";
    // Quality 0.3 is passed to the VBR encoder. The serial is computed from the tune letter, so
    // each tune gets its own fixed serial.
    return writeOggVorbis(path, pcm, kRate, 0.3f, 0x7042 + tune, title);
}
