// WAV files built byte by byte for the sound and music tests, and the audio
// folder of a temporary data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"

using Bytes = std::vector<unsigned char>;

// Byte by byte: GCC 12 misreads range inserts into an empty vector as overflows.
inline void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<unsigned char>(tag[i]));
}

inline void Append(Bytes& b, const Bytes& more) {
    for (unsigned char c : more) b.push_back(c);
}

inline void PutU32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline void PutU16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A chunk with a stated size and its payload (the two may disagree).
inline Bytes Chunk(const char* tag, uint32_t statedSize, const Bytes& payload) {
    Bytes b;
    PutTag(b, tag);
    PutU32(b, statedSize);
    Append(b, payload);
    return b;
}

inline Bytes Chunk(const char* tag, const Bytes& payload) {
    return Chunk(tag, static_cast<uint32_t>(payload.size()), payload);
}

// A "fmt " chunk payload; extra bytes beyond the 16 standard ones when asked.
inline Bytes FmtPayload(int code, int channels, int rate, int bits, int extra = 0) {
    Bytes b;
    PutU16(b, code);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * channels * bits / 8);
    PutU16(b, channels * bits / 8);
    PutU16(b, bits);
    for (int i = 0; i < extra; i++) b.push_back(0);
    return b;
}

// Sample bytes that are not silent: a ramp.
inline Bytes SampleBytes(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = static_cast<unsigned char>(i * 7 + 3);
    return b;
}

// "RIFF" size "WAVE" and the given chunks in order.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const Bytes& c : chunks) Append(body, c);
    Bytes b;
    PutTag(b, "RIFF");
    PutU32(b, static_cast<uint32_t>(body.size()));
    Append(b, body);
    return b;
}

// The plain 44-byte-header PCM file.
inline Bytes PlainWav(int channels, int rate, int bits, size_t dataBytes) {
    return Riff({Chunk("fmt ", FmtPayload(1, channels, rate, bits)),
                 Chunk("data", SampleBytes(dataBytes))});
}

// Makes home/Data/575/audio and returns its path.
inline std::string MakeAudioFolder(const TempDir& home) {
    std::string audio = home.path() + "/Data/575/audio";
    std::filesystem::create_directories(audio);
    return audio;
}

// Open file descriptors of this process (to see files left open or closed).
inline int OpenFdCount() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)e;
        n++;
    }
    return n;
}
