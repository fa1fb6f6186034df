// Sound effects, 16-bit mono 44.1 kHz WAV, one per slot. Each is a few
// synthesised voices; every effect fades in over 2 ms and out over 6 ms so it
// starts and ends in silence at any playback pitch.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen.h"
#include "synth.h"

// Every slot listed here has a case in make, so writing each listed slot produces a file.
const int kEffectSlots[29] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29, 95, 98, 99};

namespace {

const int kRate = 44100;

// One effect's buffer, sized once from its length in seconds; voices that run past the end are
// left to renderVoice.
struct Fx {
    std::vector<float> buf;
    explicit Fx(float seconds) : buf((size_t)(seconds * kRate), 0.f) {}
    // Start times are in seconds and converted to a sample offset, for example 0.014 s gives 617
    // samples.
    void add(float at, const Voice& v) { renderVoice(buf, (long)(at * kRate), v, kRate); }
};

Voice tone(Wave w, float f0, float f1, float len, float vol) {
    Voice v;
    v.wave = w;
    v.f0 = f0;
    v.f1 = f1;
    v.length = len;
    v.vol = vol;
    return v;
}

// A tone with a fixed pitch, an exponential decay of the given rate and a 20 ms release.
Voice pluck(Wave w, float f, float len, float vol, float decay) {
    Voice v = tone(w, f, f, len, vol);
    v.expDecay = decay;
    v.release = 0.02f;
    return v;
}

// A run of notes, each `step` seconds apart.
void arpeggio(Fx& fx, float at, std::initializer_list<int> notes, float step, float len, Wave w, float vol,
              float duty = 0.5f, float decay = 6) {
    // Note i starts at at + step x i, and all notes share one length, wave, volume, duty and
    // decay.
    int i = 0;
    for (int n : notes) {
        Voice v = pluck(w, noteHz(n), len, vol, decay);
        v.duty = duty;
        fx.add(at + step * i++, v);
    }
}

// Normalises the buffer so its loudest sample equals peak, trims the near-silent tail, then
// applies the short fades.
void finish(std::vector<float>& b, float peak) {
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    // An all-silent buffer gets a gain of 0 rather than a division by zero, and is trimmed to a
    // few hundred silent samples.
    float g = m > 0 ? peak / m : 0;
    // At 44.1 kHz this gives an 88-sample fade-in and a 264-sample fade-out.
    size_t fin = (size_t)(0.002f * kRate), fout = (size_t)(0.006f * kRate);
    // trim the silent tail so the file ends where the sound does
    size_t end = b.size();
    while (end > fout + 1 && std::fabs(b[end - 1]) * g < 0.0008f) end--;
    // The trim stops at 265 samples, measured after scaling, then keeps 132 samples past the last
    // audible one so the fade-out has sound to work on.
    b.resize(std::min(b.size(), end + fout / 2));
    for (size_t i = 0; i < b.size(); i++) {
        float e = 1;
        if (i < fin) e = (float)i / fin;
        size_t fromEnd = b.size() - 1 - i;
        // Each sample takes the smaller of the two ramps, so the first sample and the final sample
        // are both exactly zero.
        if (fromEnd < fout) e = std::min(e, (float)fromEnd / fout);
        b[i] *= g * e;
    }
}

// Builds one effect by slot number. Each case mixes its voices into a buffer sized for the effect,
// then finishes it to its own peak. An unknown slot returns an empty buffer.
std::vector<float> make(int slot) {
    switch (slot) {
        case 1: {   // a soft pop
            Fx fx(0.12f);
            fx.add(0, pluck(Sine, 520, 0.08f, 0.8f, 30));
            finish(fx.buf, 0.4f);
            return fx.buf;
        }
        case 2: {   // step: a short scuff and a soft thump
            Fx fx(0.07f);
            Voice n = pluck(Noise, 2400, 0.035f, 0.5f, 70);
            n.f1 = 900;
            fx.add(0, n);
            fx.add(0, pluck(Triangle, 140, 0.04f, 0.6f, 60));
            finish(fx.buf, 0.35f);
            return fx.buf;
        }
        case 3: {   // jump: a quick rising blip
            Fx fx(0.22f);
            Voice v = tone(Pulse, 280, 760, 0.16f, 0.6f);
            v.duty = 0.25f;
            v.expDecay = 8;
            v.release = 0.04f;
            fx.add(0, v);
            finish(fx.buf, 0.45f);
            return fx.buf;
        }
        case 4: {   // sphere: bright two-note chime
            Fx fx(0.35f);
            arpeggio(fx, 0, {83, 88}, 0.06f, 0.2f, Pulse, 0.5f, 0.5f, 10);
            arpeggio(fx, 0, {95, 100}, 0.06f, 0.2f, Triangle, 0.3f, 0.5f, 12);
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 5: {   // climb: a wooden tick
            Fx fx(0.07f);
            fx.add(0, pluck(Triangle, 460, 0.05f, 0.7f, 60));
            Voice n = pluck(Noise, 5000, 0.02f, 0.3f, 120);
            fx.add(0, n);
            finish(fx.buf, 0.35f);
            return fx.buf;
        }
        case 6: {   // death: a falling wail and a crunch
            Fx fx(0.75f);
            Voice v = tone(Pulse, 660, 70, 0.6f, 0.6f);
            v.duty = 0.5f;
            v.vibRate = 14;
            v.vibDepth = 0.6f;
            v.release = 0.08f;
            fx.add(0, v);
            Voice n = pluck(Noise, 1600, 0.25f, 0.4f, 10);
            n.f1 = 300;
            fx.add(0, n);
            finish(fx.buf, 0.5f);
            return fx.buf;
        }
        case 7: {   // hand over hand: a light swish
            Fx fx(0.08f);
            Voice n = pluck(Noise, 9000, 0.05f, 0.5f, 40);
            n.f1 = 5000;
            n.attack = 0.01f;
            fx.add(0, n);
            finish(fx.buf, 0.25f);
            return fx.buf;
        }
        case 8: {   // push or pull: a heavy scrape
            Fx fx(0.3f);
            Voice n = tone(Noise, 700, 420, 0.24f, 0.6f);
            n.attack = 0.02f;
            n.release = 0.05f;
            n.vibRate = 22;
            n.vibDepth = 3;
            fx.add(0, n);
            fx.add(0, pluck(Triangle, 90, 0.2f, 0.4f, 8));
            finish(fx.buf, 0.45f);
            return fx.buf;
        }
        case 9: {   // plunger tick: a clock click
            Fx fx(0.06f);
            fx.add(0, pluck(Pulse, 1900, 0.012f, 0.6f, 100));
            // The second click follows 14 ms later, an octave lower at half the frequency.
            fx.add(0.014f, pluck(Pulse, 950, 0.015f, 0.5f, 100));
            finish(fx.buf, 0.45f);
            return fx.buf;
        }
        case 10: {   // block pops up, doors flip: a thunk
            Fx fx(0.18f);
            fx.add(0, tone(Triangle, 220, 80, 0.12f, 0.8f));
            Voice n = pluck(Noise, 1200, 0.05f, 0.4f, 50);
            fx.add(0, n);
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 11: {   // slide: a falling hiss
            Fx fx(0.4f);
            Voice n = tone(Noise, 7000, 2200, 0.34f, 0.5f);
            n.attack = 0.03f;
            n.release = 0.05f;
            fx.add(0, n);
            fx.add(0, tone(Triangle, 900, 500, 0.3f, 0.15f));
            finish(fx.buf, 0.32f);
            return fx.buf;
        }
        case 12:
        case 13: {   // springs: boing, the high one longer and higher
            // Slots 12 and 13 share one voice. Slot 12 climbs to 980 Hz over 0.34 s; slot 13
            // climbs to 560 Hz over 0.22 s.
            bool high = slot == 12;
            Fx fx(high ? 0.45f : 0.32f);
            Voice v = tone(Pulse, 160, high ? 980 : 560, high ? 0.34f : 0.22f, 0.6f);
            v.slide = high ? 0.2f : 0.14f;
            v.duty = 0.3f;
            v.vibRate = 20;
            v.vibDepth = 1.2f;
            v.expDecay = 5;
            v.release = 0.06f;
            fx.add(0, v);
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 14: {   // dart fired: fwip
            Fx fx(0.12f);
            Voice n = tone(Noise, 9000, 2500, 0.07f, 0.5f);
            fx.add(0, n);
            Voice v = tone(Pulse, 1400, 380, 0.06f, 0.35f);
            v.duty = 0.125f;
            fx.add(0, v);
            finish(fx.buf, 0.38f);
            return fx.buf;
        }
        case 15: {   // dart hits a wall: tink
            Fx fx(0.15f);
            fx.add(0, pluck(Triangle, 2100, 0.1f, 0.6f, 30));
            fx.add(0, pluck(Triangle, 3150, 0.08f, 0.3f, 40));
            fx.add(0, pluck(Noise, 8000, 0.01f, 0.4f, 200));
            finish(fx.buf, 0.45f);
            return fx.buf;
        }
        case 16: {   // key: rising four-note run
            Fx fx(0.4f);
            arpeggio(fx, 0, {84, 88, 91, 96}, 0.045f, 0.12f, Pulse, 0.5f, 0.5f, 12);
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 17: {   // gate opened / exit opens: sweep and a chord
            Fx fx(0.55f);
            Voice v = tone(Pulse, 220, 880, 0.22f, 0.4f);
            v.duty = 0.25f;
            fx.add(0, v);
            // The chord's three notes all start at 0.2 s, just before the 0.22 s sweep ends.
            for (int n : {72, 76, 79}) fx.add(0.2f, pluck(Triangle, noteHz(n), 0.25f, 0.35f, 6));
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 18: {   // flame burst: whoosh
            Fx fx(0.5f);
            Voice n = tone(Noise, 900, 500, 0.38f, 0.7f);
            n.attack = 0.06f;
            n.decay = 0.1f;
            n.sustain = 0.6f;
            n.release = 0.08f;
            fx.add(0, n);
            Voice r = tone(Noise, 180, 120, 0.35f, 0.4f);
            r.attack = 0.04f;
            // The rumble layer is given seed 77, while the first layer keeps the Voice default.
            r.seed = 77;
            fx.add(0, r);
            finish(fx.buf, 0.5f);
            return fx.buf;
        }
        case 19: {   // block lands: thud
            Fx fx(0.16f);
            fx.add(0, tone(Triangle, 130, 45, 0.11f, 0.9f));
            fx.add(0, pluck(Noise, 600, 0.06f, 0.4f, 40));
            finish(fx.buf, 0.6f);
            return fx.buf;
        }
        case 20: {   // exit reached: a little jingle
            Fx fx(0.8f);
            arpeggio(fx, 0, {79, 84, 88, 91}, 0.07f, 0.12f, Pulse, 0.45f, 0.5f, 8);
            for (int n : {84, 88, 91, 96}) {
                Voice v = pluck(Triangle, noteHz(n), 0.4f, 0.25f, 4);
                v.vibRate = 6;
                v.vibDepth = 0.1f;
                fx.add(0.28f, v);
            }
            finish(fx.buf, 0.55f);
            return fx.buf;
        }
        case 21: {   // mine lit, fuse, give-up beep
            Fx fx(0.1f);
            Voice v = tone(Pulse, 880, 880, 0.07f, 0.5f);
            v.duty = 0.5f;
            fx.add(0, v);
            finish(fx.buf, 0.32f);
            return fx.buf;
        }
        case 22: {   // explosion
            Fx fx(1.0f);
            Voice n = tone(Noise, 2600, 160, 0.7f, 0.9f);
            n.slide = 0.6f;
            n.expDecay = 4;
            n.release = 0.2f;
            fx.add(0, n);
            Voice b = tone(Triangle, 90, 28, 0.6f, 0.8f);
            b.expDecay = 4;
            fx.add(0, b);
            finish(fx.buf, 0.75f);
            return fx.buf;
        }
        case 23:
        case 24: {   // intro card in (rising) and out (falling)
            bool in = slot == 23;
            Fx fx(0.45f);
            // Slots 23 and 24 mirror each other: the same noise and triangle sweeps, run upward
            // for 23 and downward for 24.
            Voice n = tone(Noise, in ? 600 : 6000, in ? 6000 : 600, 0.32f, 0.35f);
            n.attack = 0.12f;
            n.release = 0.08f;
            fx.add(0, n);
            Voice t = tone(Triangle, in ? 220 : 660, in ? 660 : 220, 0.32f, 0.3f);
            t.attack = 0.1f;
            t.release = 0.08f;
            fx.add(0, t);
            finish(fx.buf, 0.4f);
            return fx.buf;
        }
        case 25: {   // a low pop
            Fx fx(0.12f);
            fx.add(0, pluck(Sine, 260, 0.08f, 0.8f, 30));
            finish(fx.buf, 0.4f);
            return fx.buf;
        }
        case 29: {   // pack finished: fanfare
            Fx fx(2.2f);
            // Three repeated notes land at 0, 0.13 and 0.26 s. The lead then enters at 0.39, 0.74
            // and 1.09 s, and the chord and bass join the last lead note at 1.09 s.
            const float s = 0.13f;
            arpeggio(fx, 0, {72, 72, 72}, s, 0.08f, Pulse, 0.45f, 0.5f, 6);
            Voice lead = pluck(Pulse, noteHz(77), 0.3f, 0.45f, 1);
            lead.duty = 0.5f;
            fx.add(3 * s, lead);
            lead.f0 = lead.f1 = noteHz(76);
            fx.add(3 * s + 0.35f, lead);
            lead.f0 = lead.f1 = noteHz(79);
            lead.length = 0.9f;
            lead.vibRate = 6;
            lead.vibDepth = 0.15f;
            lead.vibDelay = 0.2f;
            lead.release = 0.3f;
            fx.add(3 * s + 0.7f, lead);
            for (int n : {60, 64, 67, 72}) {
                Voice c = tone(Triangle, noteHz(n), noteHz(n), 1.0f, 0.22f);
                c.attack = 0.02f;
                c.release = 0.35f;
                fx.add(3 * s + 0.7f, c);
            }
            Voice bass = tone(Triangle, noteHz(48), noteHz(48), 1.0f, 0.4f);
            bass.release = 0.3f;
            fx.add(3 * s + 0.7f, bass);
            finish(fx.buf, 0.6f);
            return fx.buf;
        }
        case 95: {   // start-up chime
            Fx fx(0.9f);
            arpeggio(fx, 0, {79, 86, 91}, 0.09f, 0.35f, Triangle, 0.5f, 0.5f, 4);
            arpeggio(fx, 0, {67, 74, 79}, 0.09f, 0.35f, Pulse, 0.18f, 0.25f, 5);
            finish(fx.buf, 0.5f);
            return fx.buf;
        }
        case 98: {   // confirm
            Fx fx(0.2f);
            arpeggio(fx, 0, {88, 93}, 0.055f, 0.07f, Pulse, 0.5f, 0.125f, 14);
            finish(fx.buf, 0.45f);
            return fx.buf;
        }
        case 99: {   // menu move
            Fx fx(0.07f);
            Voice v = pluck(Pulse, 1320, 0.035f, 0.4f, 50);
            v.duty = 0.25f;
            fx.add(0, v);
            fx.add(0, pluck(Triangle, 1320, 0.035f, 0.3f, 50));
            finish(fx.buf, 0.35f);
            return fx.buf;
        }
        default: return {};
    }
}

}   // namespace

// An empty buffer means an unlisted slot, so nothing is written and false is returned.
bool writeEffect(const std::string& audioDir, int slot) {
    std::vector<float> b = make(slot);
    if (b.empty()) return false;
    char name[16];
    // Slot numbers are zero-padded to two digits: slot 5 becomes "/05.wav" and slot 95 becomes
    // "/95.wav".
    std::snprintf(name, sizeof name, "/%02d.wav", slot);
    return writeWav16(audioDir + name, b, kRate);
}
