// Sound effects: PCM WAV files loaded into numbered slots, one OpenAL buffer
// each, played in turn on the 31 effect sources (source 31 is the music's).
#include "VorlSys.h"

#include <AL/al.h>

#include <cmath>
#include <vector>

enum { kEffectSources = kAudioSources - 1 };

// ---- WAV reading helpers ----

std::string readTag(FILE* f) {
    char tag[4];
    if (!f || fread(tag, 1, 4, f) != 4) return std::string();
    return std::string(tag, 4);
}

int32_t readInt(FILE* f) {
    unsigned char b[4];
    if (!f || fread(b, 1, 4, f) != 4) return kNoValue;
    uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(v);
}

int32_t readShort(FILE* f) {
    unsigned char b[2];
    if (!f || fread(b, 1, 2, f) != 2) return kNoValue;
    return b[0] | (b[1] << 8);
}

long bytesLeft(FILE* f) {
    if (!f) return 0;
    long here = ftell(f);
    if (here < 0 || fseek(f, 0, SEEK_END) != 0) return 0;
    long end = ftell(f);
    fseek(f, here, SEEK_SET);
    return end > here ? end - here : 0;
}

int32_t skipBytes(FILE* f, uint32_t n) {
    if (!f || static_cast<unsigned long>(bytesLeft(f)) < n) return 0;
    return fseek(f, static_cast<long>(n), SEEK_CUR) == 0 ? 1 : 0;
}

int32_t ReadWavFormat(FILE* f, WavFormat* fmt) {
    if (readTag(f) != "RIFF") return 0;
    readInt(f);  // the RIFF size says nothing we need
    if (readTag(f) != "WAVE") return 0;
    if (readTag(f) != "fmt ") return 0;  // the format chunk must come first
    uint32_t size = static_cast<uint32_t>(readInt(f));
    if (size < 16 || size > static_cast<unsigned long>(bytesLeft(f))) return 0;
    if (readShort(f) != 1) return 0;  // PCM only
    int32_t channels = readShort(f);
    int32_t rate = readInt(f);
    readInt(f);    // byte rate
    readShort(f);  // block align
    int32_t bits = readShort(f);
    if (!skipBytes(f, size - 16)) return 0;
    fmt->channels = channels;
    fmt->rate = rate;
    fmt->bytesPerSample = bits / 8;
    return 1;
}

int WavALFormat(const WavFormat& fmt) {
    if (fmt.bytesPerSample == 1 && fmt.channels == 1) return AL_FORMAT_MONO8;
    if (fmt.bytesPerSample == 1 && fmt.channels == 2) return AL_FORMAT_STEREO8;
    if (fmt.bytesPerSample == 2 && fmt.channels == 1) return AL_FORMAT_MONO16;
    if (fmt.bytesPerSample == 2 && fmt.channels == 2) return AL_FORMAT_STEREO16;
    return 0;
}

// ---- loading ----

static bool ValidSoundSlot(int slot) { return slot >= 0 && slot < kSoundSlots; }

// Stops every effect source still holding the slot's buffer, so the buffer
// can be deleted. The music source never holds an effect buffer.
static void ReleaseSlotFromSources(int slot) {
    for (int i = 0; i < kEffectSources; i++) {
        if (ALsourcebuffer[i] != slot) continue;
        ASys.Debuglog(ASys.fstrSys("Freeing Buffer %i", i));
        alSourceStop(ALsource[i]);
        ALsourcebuffer[i] = -1;
        alSourcei(ALsource[i], AL_BUFFER, 0);
    }
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys("Source->Buffer Error %i", err));
}

static void MakeFreshBuffer(int slot) {
    if (ALbufferActive[slot]) {
        alDeleteBuffers(1, &ALbuffer[slot]);
        ALbufferActive[slot] = 0;
        ALenum err = alGetError();
        if (err != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys("Delete Buffer Error %i", err));
    }
    alGenBuffers(1, &ALbuffer[slot]);
    ALbufferActive[slot] = 1;
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys("Generate Buffer Error %i", err));
}

// Reads a whole "data" chunk of the stated size and uploads it. The size is
// known to fit in the file. Data that is not a whole number of sample frames
// is cut to whole frames.
static void UploadDataChunk(FILE* f, int slot, uint32_t size, const WavFormat& fmt) {
    std::vector<unsigned char> block(size);
    if (size > 0 && fread(block.data(), 1, size, f) != size) return;
    int format = WavALFormat(fmt);
    uint32_t frame = format ? static_cast<uint32_t>(fmt.channels * fmt.bytesPerSample) : 1;
    uint32_t usable = size - size % frame;
    alBufferData(ALbuffer[slot], format, block.data(), static_cast<ALsizei>(usable), fmt.rate);
    ASys.Debuglog(ASys.fstrSys("     Load %i bytes", static_cast<int>(size)));
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys("Post Error %i", err));
}

// Walks the chunks after the format chunk. Chunk sizes are unsigned and must
// fit in what is left of the file, so a hostile size ends the walk at once.
static void WalkChunks(FILE* f, int slot, const WavFormat& fmt) {
    for (;;) {
        std::string tag = readTag(f);
        if (tag.empty()) return;
        // A size that could not be read reads as 0x80000000: past the end too.
        uint32_t size = static_cast<uint32_t>(readInt(f));
        if (size > static_cast<unsigned long>(bytesLeft(f)) || size > INT32_MAX) return;
        if (tag == "data") {
            UploadDataChunk(f, slot, size, fmt);
        } else if (!skipBytes(f, size)) {
            return;
        }
    }
}

void VorlSys::GetWAV(int slot, const char* path) {
    if (!ValidSoundSlot(slot)) {
        Debuglog(fstrSys("Sound Slot Out Of Range %i", slot));
        return;
    }
    if (!AudioReady()) return;
    alGetError();
    ReleaseSlotFromSources(slot);
    MakeFreshBuffer(slot);
    FILE* f = path ? fopen(path, "rb") : nullptr;
    if (!f) {
        Debuglog("Error Opening Wave");
        return;
    }
    WavFormat fmt;
    if (ReadWavFormat(f, &fmt)) WalkChunks(f, slot, fmt);
    fclose(f);
}

// ---- playing ----

// Clamps v to lo..hi; a value that is not a number becomes fallback.
static float ClampOr(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

void VorlSys::PlayWAV(int slot, float pitch, float volume, float pan, int loop) {
    if (!ValidSoundSlot(slot) || !AudioReady() || !ALbufferActive[slot]) return;
    if (ALChannel < 0 || ALChannel >= kEffectSources) ALChannel = 0;
    ALChannel = (ALChannel + 1) % kEffectSources;
    unsigned int src = ALsource[ALChannel];
    ALsourcebuffer[ALChannel] = slot;
    alSourceStop(src);
    alSourcei(src, AL_BUFFER, static_cast<ALint>(ALbuffer[slot]));
    alSourcef(src, AL_PITCH, ClampOr(pitch, 0.25f, 16.0f, 1.0f));
    alSourcef(src, AL_GAIN, ClampOr(volume, 0.0f, 1.0f, 0.0f));
    alSource3f(src, AL_POSITION, -ClampOr(pan, -1.0f, 1.0f, 0.0f), 0.0f, 0.0f);
    alSourcei(src, AL_LOOPING, loop == 1 ? AL_TRUE : AL_FALSE);
    alSourcePlay(src);
}
