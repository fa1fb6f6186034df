// Sound effects: WAV loading into slots, the 31 effect sources, and the
// framework's effect calls, read back from OpenAL (null output driver).
#include <gtest/gtest.h>

#include <AL/al.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "MyGame.h"
#include "TestSupport.h"
#include "WavBytes.h"

// The largest single allocation made while tracking is on: a hostile chunk
// size must never turn into a large allocation. The replacement allocator
// takes its memory from malloc, so free is its matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<bool> TrackNew{false};
// Holds the largest request size seen while TrackNew is set. The WAV test resets it before a
// single GetWAV call and reads it afterwards.
static std::atomic<size_t> LargestNew{0};

// Replaces the global operator new for this test program. A zero-byte request is raised to 1
// because malloc(0) may return null, which would otherwise reach abort.
void* operator new(size_t n) {
    if (TrackNew && n > LargestNew) LargestNew = n;
    void* p = malloc(n ? n : 1);
    if (!p) abort();
    return p;
}
// Both delete forms release with free to match the malloc above; the sized form ignores the size.
void operator delete(void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }

namespace {

// Holds the four buffer properties read back from OpenAL. Each starts at -1, so a query that
// writes nothing shows up as -1.
struct BufferInfo {
    ALint size, bits, channels, freq;
};

BufferInfo SlotBuffer(int slot) {
    BufferInfo b{-1, -1, -1, -1};
    // ALbuffer maps a slot to its OpenAL buffer name. A buffer that never got data reports size 0,
    // which the WAV table uses to mean nothing was loaded.
    alGetBufferi(ALbuffer[slot], AL_SIZE, &b.size);
    alGetBufferi(ALbuffer[slot], AL_BITS, &b.bits);
    alGetBufferi(ALbuffer[slot], AL_CHANNELS, &b.channels);
    alGetBufferi(ALbuffer[slot], AL_FREQUENCY, &b.freq);
    return b;
}

ALint SourceInt(int source, ALenum what) {
    ALint v = -1;
    // ALsource maps a source index to its OpenAL name; the -1 stays if the query writes nothing.
    alGetSourcei(ALsource[source], what, &v);
    return v;
}

float SourceFloat(int source, ALenum what) {
    float v = -1;
    alGetSourcef(ALsource[source], what, &v);
    return v;
}

float SourceX(int source) {
    float x = 0, y = 0, z = 0;
    // Only x is returned, because the pan shows up along x: a pan of 0.5 reads back as x -0.5,
    // with the sign flipped.
    alGetSource3f(ALsource[source], AL_POSITION, &x, &y, &z);
    return x;
}

int CountLines(const LogCapture& log, const std::string& needle) {
    int n = 0;
    // Counts lines, not hits: a line that holds the needle twice still counts once.
    for (const std::string& l : log.lines())
        if (l.find(needle) != std::string::npos) n++;
    return n;
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the game's home at a fresh temporary folder and fixes GameNum before
        // MakeAudioFolder builds the folder that the slot files go in.
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
        ThisGame.GameNum = 575;
        // With SFXVol at 1, the expected gains in the clamp table equal the clamped volumes.
        ThisGame.SFXVol = 1.0f;
        audio = MakeAudioFolder(dir);
        ASys.OpenAudio();
        // ASSERT in SetUp skips the test body when no device opened, rather than failing every
        // check after it.
        ASSERT_TRUE(AudioReady());
    }
    void TearDown() override { ASys.CloseAudio(); }
    std::string SlotFile(int slot) const {
        char name[16];
        // Slot 7 gives "/07.wav" and slot 95 gives "/95.wav" under the audio folder, the same
        // names LoadSFX looks for.
        snprintf(name, sizeof name, "/%02d.wav", slot);
        return audio + name;
    }
    void Load(int slot, const Bytes& bytes) {
        WriteBytesTo(SlotFile(slot), bytes);
        ASys.GetWAV(slot, SlotFile(slot).c_str());
    }
    TempDir dir;
    std::string audio;
    LogCapture log;
};

// ---- the WAV reader, as one table ----

struct WavCase {
    const char* name;
    Bytes bytes;
    bool missing;         // no file at all
    ALint size;           // bytes in the buffer afterwards (0: nothing loaded)
    ALint bits, channels, freq;
    int loadLines;        // "     Load %i bytes" lines
    const char* logged;   // a line that must appear, or nullptr
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

// Builds a PCM format chunk with format 1, 2 channels, 44100 Hz and 16 bits, shared by most rows.
Bytes Fmt16x2() { return Chunk("fmt ", FmtPayload(1, 2, 44100, 16)); }

std::vector<WavCase> WavCases() {
    // This LIST chunk is used by two rows: placed after the format chunk it is skipped, but placed
    // before it nothing loads.
    Bytes list = Chunk("LIST", SampleBytes(26));
    // In PartialFrameCutToWholeFrames, 402 bytes are read and logged, but a 16-bit stereo frame is
    // 4 bytes, so only 100 whole frames (400 bytes) reach the buffer. TwoDataChunksLaterWins logs
    // two loads and keeps the second, 800 bytes. Refused formats log one load line and a "Post
    // Error" line but leave the buffer empty. DataSizeCutAfterGoodData keeps the good 400 bytes
    // despite the truncated chunk header after them.
    return {
        {"Plain44ByteHeader", PlainWav(2, 44100, 16, 400), false, 400, 16, 2, 44100, 1,
         "     Load 400 bytes"},
        {"FormatChunkOf18Bytes",
         Riff({Chunk("fmt ", FmtPayload(1, 2, 44100, 16, 2)), Chunk("data", SampleBytes(400))}),
         false, 400, 16, 2, 44100, 1, "     Load 400 bytes"},
        {"ListChunkBeforeData", Riff({Fmt16x2(), list, Chunk("data", SampleBytes(400))}), false,
         400, 16, 2, 44100, 1, nullptr},
        {"ListChunkBeforeFormat", Riff({list, Fmt16x2(), Chunk("data", SampleBytes(400))}), false,
         0, 0, 0, 0, 0, nullptr},
        {"NotPcm",
         Riff({Chunk("fmt ", FmtPayload(3, 2, 44100, 16)), Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"NotRiff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0, 0, 0, 0,
         0, nullptr},
        {"CutOffData", Riff({Fmt16x2(), Chunk("data", 1000, SampleBytes(500))}), false, 0, 0, 0,
         0, 0, nullptr},
        {"TwoDataChunksLaterWins",
         Riff({Fmt16x2(), Chunk("data", SampleBytes(400)), Chunk("data", SampleBytes(800))}),
         false, 800, 16, 2, 44100, 2, "     Load 800 bytes"},
        {"EightBitMono", PlainWav(1, 22050, 8, 300), false, 300, 8, 1, 22050, 1,
         "     Load 300 bytes"},
        {"SixteenBitMono", PlainWav(1, 11025, 16, 300), false, 300, 16, 1, 11025, 1, nullptr},
        {"EightBitStereo", PlainWav(2, 8000, 8, 300), false, 300, 8, 2, 8000, 1, nullptr},
        {"PartialFrameCutToWholeFrames", PlainWav(2, 44100, 16, 402), false, 400, 16, 2, 44100,
         1, "     Load 402 bytes"},
        {"ThreeChannelsRefused", PlainWav(3, 44100, 16, 600), false, 0, 0, 0, 0, 1, "Post Error"},
        {"TwentyFourBitRefused", PlainWav(2, 44100, 24, 600), false, 0, 0, 0, 0, 1, "Post Error"},
        {"ZeroChannels", PlainWav(0, 44100, 16, 600), false, 0, 0, 0, 0, 1, "Post Error"},
        {"MissingFile", Bytes{}, true, 0, 0, 0, 0, 0, "Error Opening Wave"},
        {"EmptyFile", Bytes{}, false, 0, 0, 0, 0, 0, nullptr},
        {"HeaderCutShort", Bytes{'R', 'I', 'F', 'F', 1, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm'},
         false, 0, 0, 0, 0, 0, nullptr},
        // Hostile chunk sizes: each ends the walk at once, allocating nothing big.
        {"FormatSizeHuge", Riff({Chunk("fmt ", 0xFFFFFFFFu, FmtPayload(1, 2, 44100, 16)),
                                 Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"FormatSizeShorterThan16", Riff({Chunk("fmt ", 4, FmtPayload(1, 2, 44100, 16)),
                                          Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"ListSizeAllOnes",
         Riff({Fmt16x2(), Chunk("LIST", 0xFFFFFFFFu, SampleBytes(8)),
               Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"ListSizeNegativeAsSigned",
         Riff({Fmt16x2(), Chunk("LIST", 0x80000000u, SampleBytes(8)),
               Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"ListSizeMinusEight",
         Riff({Fmt16x2(), Chunk("LIST", 0xFFFFFFF8u, SampleBytes(8)),
               Chunk("data", SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"DataSizeAllOnes", Riff({Fmt16x2(), Chunk("data", 0xFFFFFFFFu, SampleBytes(400))}),
         false, 0, 0, 0, 0, 0, nullptr},
        {"DataSizeLargestSigned",
         Riff({Fmt16x2(), Chunk("data", 0x7FFFFFFFu, SampleBytes(400))}), false, 0, 0, 0, 0, 0,
         nullptr},
        {"DataSizeCutAfterGoodData",
         Riff({Fmt16x2(), Chunk("data", SampleBytes(400)), Bytes{'d', 'a', 't', 'a', 9}}), false,
         400, 16, 2, 44100, 1, nullptr},
    };
}

// Runs each WavCase with the Sound fixture's open device, temporary folder and log capture.
class WavReader : public Sound, public ::testing::WithParamInterface<WavCase> {};

TEST_P(WavReader, LoadsWhatTheFileHolds) {
    const WavCase& c = GetParam();
    const int slot = 12;
    // For MissingFile no file is written, so GetWAV is given a path that does not exist.
    if (!c.missing) WriteBytesTo(SlotFile(slot), c.bytes);
    LargestNew = 0;
    // Tracking covers only the GetWAV call, so the fixture's own allocations do not count. The
    // largest real sample in the table is 800 bytes, and the 64 KiB bound sits far below what any
    // of the oversized chunk sizes would ask for.
    TrackNew = true;
    ASys.GetWAV(slot, SlotFile(slot).c_str());
    TrackNew = false;
    EXPECT_LT(LargestNew.load(), 64u * 1024u) << "largest allocation while loading";
    // The slot counts as loaded even when the file gave no sound.
    EXPECT_EQ(ALbufferActive[slot], 1);
    BufferInfo b = SlotBuffer(slot);
    EXPECT_EQ(b.size, c.size);
    if (c.size > 0) {
        EXPECT_EQ(b.bits, c.bits);
        EXPECT_EQ(b.channels, c.channels);
        EXPECT_EQ(b.freq, c.freq);
    }
    EXPECT_EQ(CountLines(log, "     Load "), c.loadLines) << log.text();
    if (c.logged) {
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
    // A loaded slot plays, an empty one plays silence; neither goes wrong.
    ASys.PlayWAV(slot, 1.0f, 1.0f, 0.0f, 0);
    EXPECT_EQ(SourceInt(1, AL_BUFFER), static_cast<ALint>(ALbuffer[slot]));
}

// Names each instance after its row, so a failure reads as
// Table/WavReader.LoadsWhatTheFileHolds/NotPcm.
INSTANTIATE_TEST_SUITE_P(Table, WavReader, ::testing::ValuesIn(WavCases()),
                         [](const ::testing::TestParamInfo<WavCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- slots and sources ----

TEST_F(Sound, EffectsRotateOverTheThirtyOneSources) {
    Load(1, PlainWav(2, 44100, 16, 400));
    Load(2, PlainWav(2, 44100, 16, 800));
    Load(3, PlainWav(1, 44100, 16, 800));
    // ALChannel holds the last source used and starts at 0, so the first effect goes to source 1.
    EXPECT_EQ(ALChannel, 0);
    ASys.PlayWAV(1, 1.0f, 1.0f, 0.0f, 1);
    EXPECT_EQ(ALChannel, 1);  // the first effect plays on source 1
    EXPECT_EQ(ALsourcebuffer[1], 1);
    EXPECT_EQ(SourceInt(1, AL_BUFFER), static_cast<ALint>(ALbuffer[1]));
    // Thirty more effects use sources 2 to 30 and then wrap to 0. This leaves every source except
    // 1 holding slot 2, and ALChannel at 0.
    for (int i = 0; i < 30; i++) ASys.PlayWAV(2, 1.0f, 1.0f, 0.0f, 0);
    EXPECT_EQ(ALChannel, 0);
    for (int s = 0; s < 31; s++) {
        if (s != 1) {
            EXPECT_EQ(ALsourcebuffer[s], 2) << "source " << s;
        }
    }
    // The 32nd effect cuts off the first: both used source 1.
    ASys.PlayWAV(3, 1.0f, 1.0f, 0.0f, 0);
    EXPECT_EQ(ALChannel, 1);
    EXPECT_EQ(ALsourcebuffer[1], 3);
    EXPECT_EQ(SourceInt(1, AL_BUFFER), static_cast<ALint>(ALbuffer[3]));
    // The loop flag is set anew on each play: source 1 looped its first effect, but the 32nd
    // effect was played with loop 0.
    EXPECT_EQ(SourceInt(1, AL_LOOPING), AL_FALSE);
    // The music source is never given an effect.
    EXPECT_EQ(ALsourcebuffer[31], -1);
    EXPECT_EQ(SourceInt(31, AL_BUFFER), 0);
}

struct ClampCase {
    float pitch, volume, pan;
    int loop;
    float wantPitch, wantGain, wantX;
    ALint wantLooping;
};

TEST_F(Sound, PitchVolumePanAndLoopAreClamped) {
    Load(4, PlainWav(1, 22050, 16, 400));
    const float nan = std::nanf("");
    // Pitch is clamped to 0.25 to 16 and gain to 0 to 1. The pan is negated and clamped into an x
    // from -1 to 1, so -3 gives 1. Only loop 1 turns looping on; 2 and -1 do not. NaN inputs come
    // back as pitch 1, gain 0 and x 0.
    const ClampCase cases[] = {
        {0.1f, 1.5f, -3.0f, 2, 0.25f, 1.0f, 1.0f, AL_FALSE},
        {20.0f, -1.0f, 3.0f, 1, 16.0f, 0.0f, -1.0f, AL_TRUE},
        {1.0f, 0.5f, 0.5f, 0, 1.0f, 0.5f, -0.5f, AL_FALSE},
        {0.25f, 0.0f, -1.0f, -1, 0.25f, 0.0f, 1.0f, AL_FALSE},
        {16.0f, 1.0f, 1.0f, 1, 16.0f, 1.0f, -1.0f, AL_TRUE},
        {nan, nan, nan, 0, 1.0f, 0.0f, 0.0f, AL_FALSE},
    };
    for (const ClampCase& c : cases) {
        ASys.PlayWAV(4, c.pitch, c.volume, c.pan, c.loop);
        // After a play, ALChannel names the source that play used.
        int s = ALChannel;
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " volume " << c.volume
                                          << " pan " << c.pan << " loop " << c.loop);
        EXPECT_FLOAT_EQ(SourceFloat(s, AL_PITCH), c.wantPitch);
        EXPECT_FLOAT_EQ(SourceFloat(s, AL_GAIN), c.wantGain);
        EXPECT_FLOAT_EQ(SourceX(s), c.wantX);
        EXPECT_EQ(SourceInt(s, AL_LOOPING), c.wantLooping);
        // Started: a looping effect plays on; a short one may already have
        // ended, as the mixer runs on a thread of its own.
        const ALint state = SourceInt(s, AL_SOURCE_STATE);
        if (c.wantLooping == AL_TRUE) EXPECT_EQ(state, AL_PLAYING);
        else EXPECT_TRUE(state == AL_PLAYING || state == AL_STOPPED) << state;
    }
}

TEST_F(Sound, UnloadedSlotPlaysNothing) {
    ASys.PlayWAV(9, 1.0f, 1.0f, 0.0f, 0);
    // An unloaded slot does not advance ALChannel, and source 1 keeps -1, its marker for holding
    // no slot.
    EXPECT_EQ(ALChannel, 0);
    EXPECT_EQ(ALsourcebuffer[1], -1);
}

TEST_F(Sound, ReloadingFreesOnlyTheSourcesPlayingTheSlot) {
    Load(0, PlainWav(2, 44100, 16, 400));
    EXPECT_FALSE(log.contains("Freeing Buffer")) << log.text();  // no source held slot 0
    Load(5, PlainWav(2, 44100, 16, 400));
    // Loop 1 keeps both effects playing, so the state checks below cannot race the end of a short
    // sound.
    ASys.PlayWAV(5, 1.0f, 1.0f, 0.0f, 1);  // source 1
    ASys.PlayWAV(0, 1.0f, 1.0f, 0.0f, 1);  // source 2
    log.clear();
    // Reloading slot 5 detaches only source 1: its buffer goes to 0 and its marker to -1. Source
    // 2, playing slot 0, plays on.
    Load(5, PlainWav(1, 8000, 8, 100));
    EXPECT_EQ(CountLines(log, "Freeing Buffer"), 1) << log.text();
    EXPECT_TRUE(log.contains("Freeing Buffer 1")) << log.text();
    EXPECT_EQ(ALsourcebuffer[1], -1);
    EXPECT_EQ(SourceInt(1, AL_BUFFER), 0);
    EXPECT_NE(SourceInt(1, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(SourceInt(2, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(SlotBuffer(5).size, 100);
    EXPECT_FALSE(log.contains("Error")) << log.text();
}

TEST_F(Sound, SlotsOutsideTheRangeAreRefused) {
    WriteBytesTo(audio + "/x.wav", PlainWav(2, 44100, 16, 400));
    // The values run from -1 and 105 out to the extremes of int. None of them loads, plays or
    // advances ALChannel, and 105 is logged by its number.
    for (int slot : {-1, 105, 1000, INT32_MIN, INT32_MAX}) {
        ASys.GetWAV(slot, (audio + "/x.wav").c_str());
        ASys.PlayWAV(slot, 1.0f, 1.0f, 0.0f, 0);
        ThisGame.LoadSFX(slot);
        ThisGame.LoadSFX(slot, "x");
        ThisGame.PlaySFX(slot);
        ThisGame.PlaySFX(slot, 1.0f, 1.0f, 0.0f, 1);
    }
    EXPECT_EQ(ALChannel, 0);
    EXPECT_FALSE(log.contains("Load 400")) << log.text();
    EXPECT_TRUE(log.contains("Sound Slot Out Of Range 105")) << log.text();
}

TEST(SoundWithoutDevice, EveryCallIsHarmless) {
    TempDir dir;
    LogCapture log;
    snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
    ThisGame.GameNum = 575;
    std::string audio = MakeAudioFolder(dir);
    WriteBytesTo(audio + "/01.wav", PlainWav(2, 44100, 16, 400));
    WriteBytesTo(audio + "/A.wav", PlainWav(2, 44100, 16, 40000));
    // Counting open file descriptors before and after shows that no call, music included, leaves a
    // file open.
    int fds = OpenFdCount();
    // No OpenAudio call is made in this test, so AudioReady is false and every call below runs
    // with no device.
    ASSERT_FALSE(AudioReady());
    ThisGame.LoadSFX(1);
    ThisGame.PlaySFX(1);
    ThisGame.PlaySFX(1, 1.0f, 1.0f, 0.5f, 1);
    ThisGame.PlayMusic("A.wav");
    ThisGame.MusicHandler();
    EXPECT_EQ(ASys.MusicPlaying, 0);
    EXPECT_EQ(OpenFdCount(), fds);
    ThisGame.StopMusic();
    ASys.CloseAudio();
    // CloseAudio with no device leaves slot 1 unloaded and ALChannel at 0.
    EXPECT_EQ(ALbufferActive[1], 0);
    EXPECT_EQ(ALChannel, 0);
    EXPECT_EQ(OpenFdCount(), fds);
}

// ---- the framework's effect calls ----

TEST_F(Sound, LoadSfxFindsTheNumberedFileInTheAudioFolder) {
    WriteBytesTo(audio + "/07.wav", PlainWav(2, 44100, 16, 400));
    WriteBytesTo(audio + "/95.wav", PlainWav(1, 22050, 8, 96));
    // LoadSFX(n) loads the two-digit file for n into slot n, so 7 reads 07.wav and 95 reads
    // 95.wav.
    ThisGame.LoadSFX(7);
    ThisGame.LoadSFX(95);
    EXPECT_TRUE(log.contains("Load SFX   : 7")) << log.text();
    EXPECT_EQ(SlotBuffer(7).size, 400);
    EXPECT_EQ(SlotBuffer(95).size, 96);
    ThisGame.LoadSFX(8);  // no file 08.wav
    EXPECT_TRUE(log.contains("Error Opening Wave")) << log.text();
}

TEST_F(Sound, LoadSfxByNameAddsTheExtensionAndTurnsBackslashes) {
    std::filesystem::create_directories(audio + "/sub");
    WriteBytesTo(audio + "/sub/hit.wav", PlainWav(2, 44100, 16, 400));
    WriteBytesTo(audio + "/Boom.WAV", PlainWav(2, 44100, 16, 800));
    WriteBytesTo(audio + "/Boom.WAV.wav", PlainWav(2, 44100, 16, 1200));
    // In "sub\\hit", the backslash is turned into a slash and .wav is added. A name that already
    // ends in .wav, even as Boom.WAV, is used as given, which the Boom.WAV.wav file of a different
    // size would show. A missing name leaves size 0.
    struct { int slot; const char* name; ALint size; } cases[] = {
        {20, "sub\\hit", 400}, {21, "sub/hit.wav", 400}, {22, "Boom.WAV", 800}, {23, "nothere", 0},
    };
    for (const auto& c : cases) {
        ThisGame.LoadSFX(c.slot, c.name);
        EXPECT_EQ(SlotBuffer(c.slot).size, c.size) << c.name;
    }
    // The log shows the name as it was passed, backslash included.
    EXPECT_TRUE(log.contains("Load Wave sub\\hit to 20")) << log.text();
}

TEST_F(Sound, PlaySfxFormsSetPitchVolumePanAndLoop) {
    WriteBytesTo(audio + "/05.wav", PlainWav(2, 44100, 16, 400));
    ThisGame.LoadSFX(5);
    // SFXVol scales every effect's gain: at 0.7, volume 0.5 plays at 0.35, and volume 2 gives 1.4,
    // which is clamped to 1.
    ThisGame.SFXVol = 0.7f;
    // The one-argument form varies the pitch. The test only bounds it between 0.8 and 1.2, so the
    // two plays need not match.
    ThisGame.PlaySFX(5);
    ThisGame.PlaySFX(5);
    for (int s : {1, 2}) {
        EXPECT_GE(SourceFloat(s, AL_PITCH), 0.8f);
        EXPECT_LE(SourceFloat(s, AL_PITCH), 1.2f);
        EXPECT_FLOAT_EQ(SourceFloat(s, AL_GAIN), 0.7f);
        EXPECT_FLOAT_EQ(SourceX(s), 0.0f);
        EXPECT_EQ(SourceInt(s, AL_LOOPING), AL_FALSE);
    }
    struct { float pitch, vol, pan; int loop, forms; float gain, x; ALint looping; } cases[] = {
        {1.5f, 0, 0, 0, 2, 0.7f, 0.0f, AL_FALSE},
        {1.0f, 2.0f, 0, 0, 3, 1.0f, 0.0f, AL_FALSE},   // 0.7 x 2 plays at 1
        {1.0f, 0.5f, 0, 0, 3, 0.35f, 0.0f, AL_FALSE},
        {1.0f, 0.5f, 0.5f, 0, 4, 0.35f, -0.5f, AL_FALSE},
        {1.0f, 1.0f, -2.0f, 1, 5, 0.7f, 1.0f, AL_TRUE},
        {1.0f, 1.0f, 0.0f, 2, 5, 0.7f, 0.0f, AL_FALSE},
    };
    for (const auto& c : cases) {
        // The forms column picks how many arguments to pass, so each row also checks the defaults
        // of the arguments it leaves out: pan 0 and no looping.
        if (c.forms == 2) ThisGame.PlaySFX(5, c.pitch);
        if (c.forms == 3) ThisGame.PlaySFX(5, c.pitch, c.vol);
        if (c.forms == 4) ThisGame.PlaySFX(5, c.pitch, c.vol, c.pan);
        if (c.forms == 5) ThisGame.PlaySFX(5, c.pitch, c.vol, c.pan, c.loop);
        int s = ALChannel;
        SCOPED_TRACE(::testing::Message() << "form with " << c.forms << " arguments");
        EXPECT_FLOAT_EQ(SourceFloat(s, AL_PITCH), c.pitch);
        EXPECT_NEAR(SourceFloat(s, AL_GAIN), c.gain, 1e-6);
        EXPECT_FLOAT_EQ(SourceX(s), c.x);
        EXPECT_EQ(SourceInt(s, AL_LOOPING), c.looping);
    }
}

}  // namespace
