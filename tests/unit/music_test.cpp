// Streamed music: Ogg Vorbis tracks encoded here, WAV tracks built as bytes,
// the four queued buffers read back from OpenAL, the track's file released,
// and the rendered output of the wave-file driver.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "MyGame.h"
#include "ProgramReset.h"
#include "TestSupport.h"
#include "WavBytes.h"

namespace {

// Writes every finished Ogg page of the stream to the file.
void WritePages(ogg_stream_state* os, FILE* f, bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(os, &og) : ogg_stream_pageout(os, &og)) {
        fwrite(og.header, 1, og.header_len, f);
        fwrite(og.body, 1, og.body_len, f);
    }
}

void DrainEncoder(vorbis_dsp_state* vd, vorbis_block* vb, ogg_stream_state* os, FILE* f) {
    while (vorbis_analysis_blockout(vd, vb) == 1) {
        vorbis_analysis(vb, nullptr);
        vorbis_bitrate_addblock(vb);
        ogg_packet op;
        while (vorbis_bitrate_flushpacket(vd, &op)) {
            ogg_stream_packetin(os, &op);
            WritePages(os, f, false);
        }
    }
}

// Encodes `frames` sample frames of a 440 Hz tone into an Ogg Vorbis file.
bool EncodeOgg(const std::string& path, int channels, int rate, int frames) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.2f) != 0) {
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 575);
    ogg_packet head, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &head, &comment, &code);
    ogg_stream_packetin(&os, &head);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    WritePages(&os, f, true);
    for (int done = 0; done < frames;) {
        int n = std::min(1024, frames - done);
        float** buf = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; i++)
            for (int c = 0; c < channels; c++)
                buf[c][i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * (done + i) / rate);
        vorbis_analysis_wrote(&vd, n);
        done += n;
        DrainEncoder(&vd, &vb, &os, f);
    }
    vorbis_analysis_wrote(&vd, 0);
    DrainEncoder(&vd, &vb, &os, f);
    WritePages(&os, f, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    fclose(f);
    return true;
}

ALint BufferInt(unsigned int buffer, ALenum what) {
    ALint v = -1;
    alGetBufferi(buffer, what, &v);
    return v;
}

ALint MusicSourceInt(ALenum what) {
    ALint v = -1;
    alGetSourcei(ALsource[31], what, &v);
    return v;
}

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
        ThisGame.GameNum = 575;
        ThisGame.MusicVol = 1.0f;
        audio = MakeAudioFolder(dir);
        fds = OpenFdCount();
        ASys.OpenAudio();
        ASSERT_TRUE(AudioReady());
        deviceFds = OpenFdCount();
    }
    void TearDown() override { ASys.CloseAudio(); }
    std::string AudioFile(const std::string& name) const { return audio + "/" + name; }
    TempDir dir;
    std::string audio;
    LogCapture log;
    int fds = 0;        // before the device opened
    int deviceFds = 0;  // with the device open and no track
};

// ---- Ogg tracks ----

struct OggCase {
    const char* name;
    int channels, rate, frames;
    std::vector<ALint> blockBytes;  // the blocks of one pass through the file
};

void PrintTo(const OggCase& c, std::ostream* os) { *os << c.name; }

class OggBlocks : public Music, public ::testing::WithParamInterface<OggCase> {};

TEST_P(OggBlocks, OnePassQueuesEveryDecodedSampleAndStops) {
    const OggCase& c = GetParam();
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), c.channels, c.rate, c.frames));
    ThisGame.PlayMusic("A.ogg", 0);
    for (size_t i = 0; i < c.blockBytes.size(); i++) {
        EXPECT_EQ(ASys.MusicPlaying, 2) << "block " << i;
        EXPECT_EQ(OpenFdCount(), deviceFds + 1) << "the track stays open while it plays";
        if (i > 0) ThisGame.MusicHandler();
        EXPECT_EQ(BufferInt(MusicBuffer[i], AL_SIZE), c.blockBytes[i]) << "block " << i;
        EXPECT_EQ(BufferInt(MusicBuffer[i], AL_CHANNELS), c.channels);
        EXPECT_EQ(BufferInt(MusicBuffer[i], AL_FREQUENCY), c.rate);
    }
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), static_cast<ALint>(c.blockBytes.size()));
    // The next refill finds the end: the track stops and lets go of its file,
    // while what is queued plays out.
    ThisGame.MusicHandler();
    EXPECT_EQ(ASys.MusicPlaying, 0);
    EXPECT_EQ(OpenFdCount(), deviceFds);
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), static_cast<ALint>(c.blockBytes.size()));
    EXPECT_FALSE(log.contains("Error")) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, OggBlocks,
    ::testing::Values(
        // Mono and stereo of the same length last as long: same rate, every sample.
        OggCase{"MonoShort", 1, 22050, 4000, {8000}},
        OggCase{"StereoShort", 2, 22050, 4000, {16000}},
        // 16,384 values a block; the last block holds only what was decoded.
        OggCase{"StereoTwoBlocks", 2, 44100, 10000, {32768, (10000 - 8192) * 4}},
        OggCase{"MonoTwoBlocks", 1, 44100, 20000, {32768, (20000 - 16384) * 2}}),
    [](const ::testing::TestParamInfo<OggCase>& i) { return std::string(i.param.name); });

TEST_F(Music, LoopingOggGoesBackToTheStart) {
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), 1, 22050, 4000));
    ThisGame.PlayMusic("A.ogg");  // loops
    EXPECT_EQ(ASys.MusicLoop, 1);
    // Each pass through the file is one block; the refill after it goes back
    // to the start, and the next one decodes the track again.
    for (int i = 0; i < 5; i++) ThisGame.MusicHandler();
    EXPECT_EQ(ASys.MusicPlaying, 2);
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 3);
    for (int b = 0; b < 3; b++) EXPECT_EQ(BufferInt(MusicBuffer[b], AL_SIZE), 8000) << b;
    EXPECT_EQ(ASys.MusicBufferTo, 3);
}

TEST_F(Music, BadOrMissingOggIsRefusedAndItsFileClosedOnce) {
    WriteBytesTo(AudioFile("bad.ogg"), SampleBytes(5000));
    ASSERT_TRUE(EncodeOgg(AudioFile("cut.ogg"), 2, 22050, 4000));
    Bytes whole = ReadBytes(AudioFile("cut.ogg"));
    WriteBytesTo(AudioFile("cut.ogg"), Bytes(whole.begin(), whole.begin() + 40));
    for (const char* name : {"bad.ogg", "cut.ogg", "none.ogg"}) {
        log.clear();
        ThisGame.PlayMusic(name);
        EXPECT_TRUE(log.contains("Error Opening Ogg")) << name << log.text();
        EXPECT_EQ(ASys.MusicPlaying, 0) << name;
        EXPECT_EQ(OpenFdCount(), deviceFds) << name;
        ThisGame.MusicHandler();
        EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 0) << name;
    }
}

// ---- damaged Ogg tracks ----

// One refill on every call: a stopped source is primed afresh, so the pump
// need not wait for the device to play a buffer out.
void ForceRefill() {
    alSourceStop(ALsource[31]);
    ThisGame.MusicHandler();
}

// A real track of the data folder, or one made here when there is none.
Bytes RealTrack(const std::string& scratch) {
    Bytes track = ReadBytes(std::string(TORVANE_BINARY_DIR) + "/Data/575/audio/A.ogg");
    if (!track.empty()) return track;
    EncodeOgg(scratch, 2, 44100, 44100 * 20);
    return ReadBytes(scratch);
}

// Plays a copy for `refills` refills. A damaged copy is refused with a log
// line and lets go of its file; any other plays on (it loops). Every block
// queued holds whole sample frames of one block at most.
// Returns whether the copy was refused.
bool PlayCopy(const std::string& name, const Bytes& copy, int refills, const std::string& path,
              LogCapture& log, int deviceFds) {
    SCOPED_TRACE(name);
    WriteBytesTo(path, copy);
    log.clear();
    ThisGame.PlayMusic("copy.ogg");
    for (int i = 0; i < refills && ASys.MusicPlaying == 2; i++) {
        ForceRefill();
        EXPECT_LE(MusicSourceInt(AL_BUFFERS_QUEUED), 4);
    }
    for (unsigned int b : MusicBuffer) {
        ALint size = BufferInt(b, AL_SIZE), channels = BufferInt(b, AL_CHANNELS);
        EXPECT_LE(size, 32768);
        if (channels > 0) {
            EXPECT_EQ(size % (2 * channels), 0);
        }
    }
    const bool refused = ASys.MusicPlaying == 0;
    if (refused) {
        EXPECT_TRUE(log.contains("Error Opening Ogg") || log.contains("Error Decoding Ogg")) << log.text();
        EXPECT_EQ(OpenFdCount(), deviceFds);
    } else {
        EXPECT_EQ(ASys.MusicPlaying, 2);
        EXPECT_EQ(OpenFdCount(), deviceFds + 1);
    }
    ThisGame.StopMusic();
    EXPECT_EQ(OpenFdCount(), deviceFds);
    return refused;
}

TEST_F(Music, AnUndamagedTrackPlaysRoundAndRound) {
    Bytes track = RealTrack(AudioFile("made.ogg"));
    ASSERT_FALSE(track.empty());
    WriteBytesTo(AudioFile("copy.ogg"), track);
    ThisGame.PlayMusic("copy.ogg");
    // Well past one pass through the track.
    for (int i = 0; i < 500; i++) ForceRefill();
    EXPECT_EQ(ASys.MusicPlaying, 2);
    EXPECT_GT(MusicSourceInt(AL_BUFFERS_QUEUED), 0);
    EXPECT_FALSE(log.contains("Error")) << log.text();
}

TEST_F(Music, CutShortCopiesOfATrackPlayWhatTheyHoldOrAreRefused) {
    const Bytes track = RealTrack(AudioFile("made.ogg"));
    ASSERT_GT(track.size(), 20000u);
    int refused = 0;
    for (size_t size : {size_t{0}, size_t{1}, size_t{27}, size_t{28}, size_t{58}, size_t{100}, size_t{1000},
                        size_t{3500}, size_t{4200}, size_t{6000}, size_t{20000}, track.size() / 2}) {
        Bytes copy(track.begin(), track.begin() + static_cast<long>(size));
        refused += PlayCopy("cut at " + std::to_string(size), copy, 400, AudioFile("copy.ogg"), log, deviceFds);
    }
    // Whatever holds the headers and some sound plays; the rest is refused.
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(PlayCopy("all but the last byte", Bytes(track.begin(), track.end() - 1), 400,
                          AudioFile("copy.ogg"), log, deviceFds));
}

TEST_F(Music, BitFlippedCopiesOfATrackNeverBreakThePump) {
    const Bytes track = RealTrack(AudioFile("made.ogg"));
    ASSERT_GT(track.size(), 100000u);
    // The first 96 KB (about ten seconds) keep each copy's passes short; the
    // headers and the codebooks sit in its first few kilobytes.
    const Bytes head(track.begin(), track.begin() + 96 * 1024);
    std::mt19937 rng(575);
    int refused = 0;
    for (int round = 0; round < 60; round++) {
        Bytes copy = head;
        const size_t span = round % 3 == 0 ? 4096 : copy.size();
        const int flips = 1 + static_cast<int>(rng() % 20);
        for (int k = 0; k < flips; k++) copy[rng() % span] ^= static_cast<unsigned char>(1u << (rng() % 8));
        refused += PlayCopy("round " + std::to_string(round), copy, 150, AudioFile("copy.ogg"), log, deviceFds);
    }
    // Both ways out were taken: some copies refused, some playing on.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 60);
}

// ---- WAV tracks ----

Bytes WavTrack(size_t dataBytes) {
    return Riff({Chunk("fmt ", FmtPayload(1, 2, 44100, 16)), Chunk("LIST", SampleBytes(30)),
                 Chunk("data", SampleBytes(dataBytes))});
}

TEST_F(Music, WavTrackStreamsSampleDataOnlyAndKeepsItsLastBlock) {
    WriteBytesTo(AudioFile("B.wav"), WavTrack(16384 + 100));
    ThisGame.PlayMusic("B.wav", 0);
    EXPECT_EQ(ASys.MusicPlaying, 1);
    EXPECT_EQ(BufferInt(MusicBuffer[0], AL_SIZE), 16384);
    EXPECT_EQ(BufferInt(MusicBuffer[0], AL_CHANNELS), 2);
    EXPECT_EQ(BufferInt(MusicBuffer[0], AL_BITS), 16);
    ThisGame.MusicHandler();
    // Exactly the sample bytes went out: no chunk header, the tail kept.
    EXPECT_EQ(BufferInt(MusicBuffer[1], AL_SIZE), 100);
    EXPECT_EQ(ASys.MusicPlaying, 0);
    EXPECT_EQ(OpenFdCount(), deviceFds);
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 2);
}

TEST_F(Music, LoopingWavTrackStartsOverAtItsSampleData) {
    WriteBytesTo(AudioFile("B.wav"), WavTrack(16384 + 102));  // half a frame too many
    ThisGame.PlayMusic("B.wav");
    ThisGame.MusicHandler();
    ThisGame.MusicHandler();
    ThisGame.MusicHandler();
    EXPECT_EQ(ASys.MusicPlaying, 1);
    const ALint sizes[4] = {16384, 100, 16384, 100};
    for (int b = 0; b < 4; b++) EXPECT_EQ(BufferInt(MusicBuffer[b], AL_SIZE), sizes[b]) << b;
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 4);
    EXPECT_FALSE(log.contains("Error")) << log.text();
}

TEST_F(Music, ASourceThatRanDryStartsAfreshInsteadOfReplaying) {
    WriteBytesTo(AudioFile("B.wav"), WavTrack(16384 * 8));
    ThisGame.PlayMusic("B.wav");
    ThisGame.MusicPitch(4.0f);  // play the four blocks out quickly
    for (int i = 0; i < 3; i++) ThisGame.MusicHandler();
    ASSERT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 4);
    // The pump is held up (no focus) until everything queued has played.
    for (int wait = 0; wait < 500 && MusicSourceInt(AL_SOURCE_STATE) == AL_PLAYING; wait++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(MusicSourceInt(AL_SOURCE_STATE), AL_PLAYING);
    ThisGame.MusicHandler();
    // Only the fresh block is queued, so nothing already heard plays again.
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 1);
    EXPECT_EQ(MusicSourceInt(AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(ASys.MusicBufferTo, 1);
    EXPECT_EQ(ASys.MusicPlaying, 1);
    EXPECT_FALSE(log.contains("Buffer Error")) << log.text();
}

TEST_F(Music, UnusableWavTracksAreRefused) {
    struct { const char* name; Bytes bytes; } cases[] = {
        {"NotPcm.wav", Riff({Chunk("fmt ", FmtPayload(3, 2, 44100, 16)),
                             Chunk("data", SampleBytes(400))})},
        {"ListFirst.wav", Riff({Chunk("LIST", SampleBytes(30)),
                                Chunk("fmt ", FmtPayload(1, 2, 44100, 16)),
                                Chunk("data", SampleBytes(400))})},
        {"HugeList.wav", Riff({Chunk("fmt ", FmtPayload(1, 2, 44100, 16)),
                               Chunk("LIST", 0xFFFFFFFFu, SampleBytes(30)),
                               Chunk("data", SampleBytes(400))})},
        {"NoData.wav", Riff({Chunk("fmt ", FmtPayload(1, 2, 44100, 16))})},
        {"EmptyData.wav", Riff({Chunk("fmt ", FmtPayload(1, 2, 44100, 16)),
                                Chunk("data", Bytes{})})},
        {"SixChannels.wav", PlainWav(6, 44100, 16, 1200)},
    };
    for (const auto& c : cases) {
        WriteBytesTo(AudioFile(c.name), c.bytes);
        log.clear();
        ThisGame.PlayMusic(c.name);
        EXPECT_TRUE(log.contains("Error Opening Wave - " + AudioFile(c.name))) << log.text();
        EXPECT_EQ(ASys.MusicPlaying, 0) << c.name;
        EXPECT_EQ(OpenFdCount(), deviceFds) << c.name;
        EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 0) << c.name;
    }
    log.clear();
    ThisGame.PlayMusic("none.wav");
    EXPECT_TRUE(log.contains("Error Opening Wave - " + AudioFile("none.wav"))) << log.text();
}

// ---- starting, replacing and stopping ----

TEST_F(Music, ANewTrackReplacesTheOldOneAndStoppingReleasesIt) {
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), 2, 22050, 30000));
    WriteBytesTo(AudioFile("B.wav"), WavTrack(100000));
    ThisGame.PlayMusic("A.ogg");
    EXPECT_EQ(OpenFdCount(), deviceFds + 1);
    ThisGame.MusicHandler();
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 2);
    ThisGame.PlayMusic("B.wav");
    EXPECT_EQ(ASys.MusicPlaying, 1);
    EXPECT_EQ(OpenFdCount(), deviceFds + 1);  // the Ogg file went
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 1);  // the old blocks were cut
    EXPECT_EQ(BufferInt(MusicBuffer[0], AL_SIZE), 16384);
    ThisGame.StopMusic();
    EXPECT_EQ(ASys.MusicPlaying, 0);
    EXPECT_EQ(ASys.MusicBufferTo, 0);
    EXPECT_EQ(OpenFdCount(), deviceFds);
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 0);
    EXPECT_NE(MusicSourceInt(AL_SOURCE_STATE), AL_PLAYING);
    // Stopping twice, or with nothing playing, is harmless.
    ThisGame.StopMusic();
    ThisGame.MusicHandler();
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 0);
}

TEST_F(Music, ClosingTheDeviceReleasesTheTrack) {
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), 2, 22050, 30000));
    ThisGame.PlayMusic("A.ogg");
    EXPECT_EQ(ASys.MusicPlaying, 2);
    ASys.CloseAudio();
    EXPECT_EQ(ASys.MusicPlaying, 0);
    EXPECT_EQ(OpenFdCount(), fds);
}

TEST_F(Music, OtherEndingsStartNothingAndBackslashesBecomeSlashes) {
    std::filesystem::create_directories(audio + "/sub");
    ASSERT_TRUE(EncodeOgg(AudioFile("sub/A.ogg"), 1, 22050, 30000));
    ThisGame.PlayMusic("sub\\A.ogg");
    EXPECT_EQ(ASys.MusicPlaying, 2);
    log.clear();
    for (const char* name : {"A.mp3", "A.og", "A", "", "A.ogg.txt", "wav"}) {
        ThisGame.PlayMusic(name);
        EXPECT_EQ(ASys.MusicPlaying, 2) << name;
    }
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 1);
    WriteBytesTo(AudioFile("C.WAV"), WavTrack(20000));
    ThisGame.PlayMusic("C.WAV");
    EXPECT_EQ(ASys.MusicPlaying, 1);
}

TEST_F(Music, ReloadingAnEffectNeverStopsTheMusic) {
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), 2, 22050, 30000));
    WriteBytesTo(AudioFile("00.wav"), PlainWav(2, 44100, 16, 400));
    ThisGame.PlayMusic("A.ogg");
    ASSERT_EQ(MusicSourceInt(AL_SOURCE_STATE), AL_PLAYING);
    ThisGame.LoadSFX(0);
    ThisGame.LoadSFX(0);
    EXPECT_FALSE(log.contains("Freeing Buffer")) << log.text();
    EXPECT_EQ(MusicSourceInt(AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(MusicSourceInt(AL_BUFFERS_QUEUED), 1);
}

TEST_F(Music, PitchPanAndVolumeAreClampedAndReachTheSource) {
    ASSERT_TRUE(EncodeOgg(AudioFile("A.ogg"), 2, 22050, 30000));
    ThisGame.PlayMusic("A.ogg");
    struct { float pitch, pan, vol, musicVol; float wantPitch, wantX, wantGain; } cases[] = {
        {10.0f, -3.0f, -1.0f, 1.0f, 4.0f, 1.0f, 0.0f},
        {0.1f, 3.0f, 2.0f, 0.5f, 0.25f, -1.0f, 0.5f},
        {1.5f, 0.25f, 0.6f, 0.5f, 1.5f, -0.25f, 0.3f},
    };
    for (const auto& c : cases) {
        ThisGame.MusicPitch(c.pitch);
        ThisGame.MusicPan(c.pan);
        ThisGame.MusicVolume(c.vol);
        ThisGame.MusicVol = c.musicVol;
        ThisGame.MusicHandler();
        EXPECT_FLOAT_EQ(ASys.MusicVolB, c.musicVol);
        float pitch = 0, gain = 0, x = 0, y = 0, z = 0;
        alGetSourcef(ALsource[31], AL_PITCH, &pitch);
        alGetSourcef(ALsource[31], AL_GAIN, &gain);
        alGetSource3f(ALsource[31], AL_POSITION, &x, &y, &z);
        EXPECT_FLOAT_EQ(pitch, c.wantPitch);
        EXPECT_FLOAT_EQ(x, c.wantX);
        EXPECT_NEAR(gain, c.wantGain, 1e-6);
    }
    EXPECT_FLOAT_EQ(ASys.MusicSet[1], 1.5f);
    // A new track starts from pitch 1, gain 1 and the centre.
    ThisGame.PlayMusic("A.ogg");
    EXPECT_FLOAT_EQ(ASys.MusicSet[1], 1.0f);
    EXPECT_FLOAT_EQ(ASys.MusicSet[2], 1.0f);
    EXPECT_FLOAT_EQ(ASys.MusicSet[3], 0.0f);
}

// ---- what comes out of the speakers ----

struct Rendered {
    int channels = 0;
    std::vector<float> samples;
};

// Reads the float output of the wave-file driver.
Rendered ReadRendered(const std::string& path) {
    Rendered r;
    Bytes b = ReadBytes(path);
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string tag(b.begin() + at, b.begin() + at + 4);
        uint32_t size = b[at + 4] | (b[at + 5] << 8) | (b[at + 6] << 16) | (uint32_t(b[at + 7]) << 24);
        at += 8;
        if (tag == "fmt " && at + 4 <= b.size()) r.channels = b[at + 2] | (b[at + 3] << 8);
        if (tag == "data") {
            size_t end = std::min(b.size(), at + size);
            for (size_t i = at; i + 4 <= end; i += 4) {
                float f;
                memcpy(&f, &b[i], 4);
                r.samples.push_back(f);
            }
            break;
        }
        at += size;
    }
    return r;
}

TEST(MusicOutput, AudibleWhilePlayingAndSilentAfterStop) {
    // The audio library takes its driver and its settings once per process:
    // the wave-file driver needs a process of its own.
    if (!InFreshProcess()) return;
    TempDir dir;
    LogCapture log;
    std::string rendered = dir.file("render.wav");
    WriteTextTo(dir.file("alsoft.conf"), "[general]\nchannels = stereo\nsample-type = float32\n"
                                         "frequency = 44100\n[wave]\nfile = " + rendered + "\n");
    setenv("ALSOFT_CONF", dir.file("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
    ThisGame.GameNum = 575;
    ThisGame.MusicVol = 1.0f;
    std::string audio = MakeAudioFolder(dir);
    ASSERT_TRUE(EncodeOgg(audio + "/A.ogg", 2, 44100, 44100));
    ASys.OpenAudio();
    ASSERT_TRUE(AudioReady());
    ThisGame.PlayMusic("A.ogg");
    for (int pass = 0; pass < 60; pass++) {
        ThisGame.MusicHandler();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ASys.MusicPlaying, 2);
    ThisGame.StopMusic();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASys.CloseAudio();

    Rendered out = ReadRendered(rendered);
    ASSERT_EQ(out.channels, 2);
    const size_t tail = 44100 / 5 * 2;  // the last 200 ms, well after the stop
    ASSERT_GT(out.samples.size(), 2 * tail) << "the driver rendered too little to judge";
    float loudest = 0, loudestTail = 0;
    for (size_t i = 0; i < out.samples.size() - tail; i++)
        loudest = std::max(loudest, std::fabs(out.samples[i]));
    for (size_t i = out.samples.size() - tail; i < out.samples.size(); i++)
        loudestTail = std::max(loudestTail, std::fabs(out.samples[i]));
    EXPECT_GT(loudest, 0.1f) << "music was not heard";
    EXPECT_LT(loudestTail, 1e-4f) << "music went on after StopMusic";
}

}  // namespace
