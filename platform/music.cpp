// Streamed music: one WAV or Ogg Vorbis track at a time on the reserved
// source 31, fed through four buffers refilled in rotation, at most one
// refill per pass of the game loop.
#include "VorlSys.h"

#include <AL/al.h>

#include <climits>
#include <cmath>
#include <vector>

#include <vorbis/vorbisfile.h>

enum {
    kMusicSource = kAudioSources - 1,
    kOggBlockValues = 16384,  // one Ogg refill, in 16-bit values
    kOggHolesPerRefill = 8,   // gaps in damaged data skipped in one refill
    kMusicWav = 1,
    kMusicOgg = 2
};

constexpr uint32_t kWavBlockBytes = 16384;  // one WAV refill

// The open track. The file is always ours: the decoder is opened without
// taking it over, so it is closed exactly once, here.
static FILE* MusicFile = nullptr;
static OggVorbis_File OggFile;
static bool OggOpen = false;          // OggFile holds a decoder to clear
static long OggPassBytes = 0;         // bytes decoded since the last pass began
static long MusicFileBegin = 0;       // WAV: where the sample data starts
static uint32_t MusicDataBytes = 0;   // WAV: sample bytes, whole frames
static uint32_t MusicDataLeft = 0;    // WAV: sample bytes not yet streamed
static uint32_t MusicFrameBytes = 1;  // WAV: bytes per sample frame
static int32_t MusicBufferTick = 0;   // refills since the start, from -3
static int MusicFormat = 0;
static int MusicChannels = 0;
static int MusicRate = 0;

static unsigned int MusicSource() { return ALsource[kMusicSource]; }

static void ReleaseTrack() {
    if (OggOpen) ov_clear(&OggFile);
    OggOpen = false;
    if (MusicFile) fclose(MusicFile);
    MusicFile = nullptr;
}

// Stops the music source and takes every buffer off it.
static void DetachMusicBuffers() {
    alSourceStop(MusicSource());
    alSourcei(MusicSource(), AL_BUFFER, 0);
}

static void BeginTrackChange(int loop) {
    if (AudioReady()) DetachMusicBuffers();
    ReleaseTrack();
    ASys.MusicPlaying = 0;
    ASys.MusicBufferTo = 0;
    ASys.MusicLoop = loop;
}

static float ClampOr(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Pitch, gain and position of the music source; a source that ran dry with
// fresh data queued is started again.
static void ApplyMusicSettings() {
    unsigned int src = MusicSource();
    alSourcef(src, AL_PITCH, ClampOr(ASys.MusicSet[1], 0.25f, 4.0f, 1.0f));
    alSourcef(src, AL_GAIN, ClampOr(ASys.MusicSet[2] * ASys.MusicVolB, 0.0f, 1.0f, 0.0f));
    alSource3f(src, AL_POSITION, -ClampOr(ASys.MusicSet[3], -1.0f, 1.0f, 0.0f), 0.0f, 0.0f);
    ALint state = 0, queued = 0;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    alGetSourcei(src, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0) alSourcePlay(src);
}

// Whether a refill may run now. The first four refills after a start prime
// the four buffers; after that a refill waits for the source to finish one.
// A source that ran dry (the pump was held up) has played everything it had,
// so its buffers are taken off and primed afresh rather than replayed.
static bool RefillDue() {
    ALint processed = 0;
    alGetSourcei(MusicSource(), AL_BUFFERS_PROCESSED, &processed);
    if (MusicBufferTick <= 0) return true;
    ALint state = 0;
    alGetSourcei(MusicSource(), AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        alSourcei(MusicSource(), AL_BUFFER, 0);
        MusicBufferTick = -3;
        ASys.MusicBufferTo = 0;
        return true;
    }
    return processed > 0;
}

// Fills the next buffer with one block and queues it on the music source.
static void QueueBlock(const void* data, int bytes) {
    unsigned int name = MusicBuffer[ASys.MusicBufferTo];
    if (MusicBufferTick > 0) alSourceUnqueueBuffers(MusicSource(), 1, &name);
    alBufferData(name, MusicFormat, data, bytes, MusicRate);
    alSourceQueueBuffers(MusicSource(), 1, &name);
    ASys.MusicBufferTo = (ASys.MusicBufferTo + 1) % kMusicBuffers;
    MusicBufferTick += 1;
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys("Buffer Error %i", err));
}

// The last block has been read: go round again, or let the queued buffers
// play out and let go of the file.
static bool AtTrackEnd() {
    if (ASys.MusicLoop == 1) return true;
    ASys.MusicPlaying = 0;
    ReleaseTrack();
    return false;
}

static void StartStream(int kind, const char* playError) {
    ASys.MusicSet[1] = 1.0f;
    ASys.MusicSet[2] = 1.0f;
    ASys.MusicSet[3] = 0.0f;
    MusicBufferTick = -3;
    ASys.MusicBufferTo = 0;
    ASys.MusicPlaying = kind;
    alGetError();
    if (kind == kMusicWav) ASys.BufferMusic_Wav_Sys();
    else ASys.BufferMusic_Ogg_Sys();
    alSourcePlay(MusicSource());
    if (alGetError() != AL_NO_ERROR) fputs(playError, stderr);
}

// Finds the first "data" chunk after the format chunk and leaves the file at
// its first sample byte. A chunk cut short by the end of the file keeps what
// is there.
static bool FindWavData(FILE* f, uint32_t* size) {
    for (;;) {
        std::string tag = readTag(f);
        if (tag.empty()) return false;
        uint32_t n = static_cast<uint32_t>(readInt(f));
        unsigned long left = static_cast<unsigned long>(bytesLeft(f));
        if (tag == "data") {
            *size = n < left ? n : static_cast<uint32_t>(left > UINT32_MAX ? UINT32_MAX : left);
            return true;
        }
        if (!skipBytes(f, n)) return false;
    }
}

// Reads the header of a WAV track; the file is left at its sample data.
static bool OpenWavTrack() {
    WavFormat fmt;
    uint32_t size = 0;
    if (!ReadWavFormat(MusicFile, &fmt)) return false;
    MusicFormat = WavALFormat(fmt);
    if (!MusicFormat || fmt.rate <= 0 || !FindWavData(MusicFile, &size)) return false;
    MusicFrameBytes = static_cast<uint32_t>(fmt.channels * fmt.bytesPerSample);
    MusicDataBytes = size - size % MusicFrameBytes;
    MusicDataLeft = MusicDataBytes;
    MusicFileBegin = ftell(MusicFile);
    MusicChannels = fmt.channels;
    MusicRate = fmt.rate;
    return MusicDataBytes > 0 && MusicFileBegin >= 0;
}

void VorlSys::PlayMusic_Wav_Sys(const char* path, int loop) {
    BeginTrackChange(loop);
    if (!AudioReady()) return;
    MusicFile = path ? fopen(path, "rb") : nullptr;
    if (!MusicFile || !OpenWavTrack()) {
        Debuglog(fstrSys("Error Opening Wave - %s", path ? path : ""));
        ReleaseTrack();
        return;
    }
    StartStream(kMusicWav, "Error Opening WAV stream :(\n");
}

// The decoder reads the track through these, so the file stays ours.
static size_t ReadOgg(void* to, size_t size, size_t count, void* file) {
    return fread(to, size, count, static_cast<FILE*>(file));
}
static int SeekOgg(void* file, ogg_int64_t at, int whence) {
    if (at < LONG_MIN || at > LONG_MAX) return -1;
    return fseek(static_cast<FILE*>(file), static_cast<long>(at), whence);
}
static long TellOgg(void* file) { return ftell(static_cast<FILE*>(file)); }

// Opens the decoder on MusicFile and takes the stream's format; mono and
// stereo tracks are played.
static bool OpenOggTrack() {
    const ov_callbacks calls = {ReadOgg, SeekOgg, nullptr, TellOgg};
    if (ov_open_callbacks(MusicFile, &OggFile, nullptr, 0, calls) != 0) return false;
    OggOpen = true;
    const vorbis_info* info = ov_info(&OggFile, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > INT32_MAX)
        return false;
    MusicChannels = info->channels;
    MusicFormat = MusicChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    MusicRate = static_cast<int>(info->rate);
    OggPassBytes = 0;
    return true;
}

void VorlSys::PlayMusic_Ogg_Sys(const char* path, int loop) {
    BeginTrackChange(loop);
    if (!AudioReady()) return;
    MusicFile = path ? fopen(path, "rb") : nullptr;
    if (!MusicFile || !OpenOggTrack()) {
        Debuglog("Error Opening Ogg");
        ReleaseTrack();
        return;
    }
    StartStream(kMusicOgg, "Error Opening OGG stream :(\n");
}

// A track that cannot be decoded further stops, as one that cannot be opened
// never starts; what is queued plays out.
static void RefuseOggTrack() {
    ASys.Debuglog("Error Decoding Ogg");
    ASys.MusicPlaying = 0;
    ReleaseTrack();
}

// Decodes up to one block of 16-bit values into `block`; returns the bytes
// decoded, 0 at the end of the track, or -1 when the data is damaged beyond
// the decoder's recovery. The work is bounded: every call of the decoder
// either adds samples or ends the block, and gaps are skipped a few at most.
static long DecodeOggBlock(char* block, long room) {
    long got = 0;
    int holes = 0;
    while (got < room) {
        int link = 0;
        long n = ov_read(&OggFile, block + got, static_cast<int>(room - got), 0, 2, 1, &link);
        if (n == 0) break;
        if (n == OV_HOLE && ++holes <= kOggHolesPerRefill) continue;
        if (n < 0) return -1;
        // A chained track whose later part changes the format would be
        // played at the wrong speed or with mangled channels.
        const vorbis_info* info = ov_info(&OggFile, link);
        if (!info || info->channels != MusicChannels || info->rate != MusicRate) return -1;
        got += n;
    }
    return got;
}

void VorlSys::BufferMusic_Wav_Sys() {
    if (!AudioReady() || MusicPlaying != kMusicWav || !MusicFile || !RefillDue()) return;
    std::vector<unsigned char> block(kWavBlockBytes);
    uint32_t want = MusicDataLeft < kWavBlockBytes ? MusicDataLeft : kWavBlockBytes;
    size_t got = fread(block.data(), 1, want, MusicFile);
    got -= got % MusicFrameBytes;
    // A file that shrank under us ends the pass through it.
    MusicDataLeft = got == want ? MusicDataLeft - want : 0;
    if (got > 0) QueueBlock(block.data(), static_cast<int>(got));
    if (MusicDataLeft == 0 && AtTrackEnd()) {
        fseek(MusicFile, MusicFileBegin, SEEK_SET);
        MusicDataLeft = MusicDataBytes;
    }
    ApplyMusicSettings();
}

void VorlSys::BufferMusic_Ogg_Sys() {
    if (!AudioReady() || MusicPlaying != kMusicOgg || !OggOpen || !RefillDue()) return;
    std::vector<short> block(kOggBlockValues);
    long bytes = DecodeOggBlock(reinterpret_cast<char*>(block.data()), kOggBlockValues * 2);
    if (bytes < 0) {
        RefuseOggTrack();
    } else if (bytes > 0) {
        OggPassBytes += bytes;
        QueueBlock(block.data(), static_cast<int>(bytes));
    } else if (OggPassBytes == 0) {
        // A whole pass gave no sound: going round again would decode nothing
        // on every refill for ever.
        RefuseOggTrack();
    } else if (AtTrackEnd()) {
        OggPassBytes = 0;
        if (ov_raw_seek(&OggFile, 0) != 0) RefuseOggTrack();
    }
    ApplyMusicSettings();
}

void VorlSys::HandleMusicSys() {
    if (!AudioReady() || MusicPlaying <= 0) return;
    if (MusicPlaying == kMusicWav) BufferMusic_Wav_Sys();
    else if (MusicPlaying == kMusicOgg) BufferMusic_Ogg_Sys();
    ApplyMusicSettings();
}

void VorlSys::StopMusicSys() {
    if (AudioReady()) {
        DetachMusicBuffers();
        alSourceStop(MusicSource());
    }
    MusicPlaying = 0;
    MusicBufferTo = 0;
    ReleaseTrack();
}
