// The game's identity (title and number), the scramble keyword and the
// reversible substitution of printable text driven by the scramble table.
#include "VorlCore.h"

#include <cstdio>

// The scrambled alphabet: the 92 characters from the space to "{".
static const int kScrambleFirst = 32;
static const int kScrambleSpan = 92;

void VorlCore::SetTitle(const std::string& title) {
    snprintf(GameTitle, sizeof GameTitle, "%s", title.c_str());
    Rescramble();
}

std::string VorlCore::GetTitle() { return std::string(GameTitle); }

void VorlCore::SetKeyword(const std::string& keyword) {
    snprintf(GameKey, sizeof GameKey, "%s", keyword.c_str());
    Rescramble();
}

void VorlCore::SetNum(int n) {
    // A new game number restarts the millisecond clock.
    GameStartTime = VorlClockSource.NowMs();
    GameNum = n;
    Rescramble();
}

int VorlCore::GetNum() { return GameNum; }

void VorlCore::Rescramble() {
    // Without a keyword or a positive game number the table stays as it was.
    int64_t len = 0;
    while (len < static_cast<int64_t>(sizeof GameKey) && GameKey[len]) len++;
    if (len == 0 || len == static_cast<int64_t>(sizeof GameKey) || GameNum <= 0) return;
    for (int i = 0; i < 64; i++) {
        int64_t key = static_cast<signed char>(GameKey[i % len]);
        GameScramble[i] = static_cast<int8_t>(TrueMod(i + key + GameNum, kScrambleSpan));
    }
}

std::string VorlCore::ScrambleTxt(const std::string& text) {
    std::string out(text.size(), ' ');
    int64_t running = 0;
    for (size_t i = 0; i < text.size(); i++) {
        int64_t v = static_cast<signed char>(text[i]) - kScrambleFirst;
        if (v < 0 || v >= kScrambleSpan) v = 0;  // anything else counts as a space
        running = TrueMod(running + GameScramble[i % 64], kScrambleSpan);
        out[i] = static_cast<char>(TrueMod(v + running, kScrambleSpan) + kScrambleFirst);
    }
    return out;
}

std::string VorlCore::UnscrambleTxt(const std::string& text) {
    // The inverse of ScrambleTxt under the same table: the running value
    // advances the same way and is taken off again. Characters outside the
    // scrambled alphabet never come out of ScrambleTxt; they read as spaces.
    std::string out(text.size(), ' ');
    int64_t running = 0;
    for (size_t i = 0; i < text.size(); i++) {
        int64_t code = static_cast<signed char>(text[i]) - kScrambleFirst;
        if (code < 0 || code >= kScrambleSpan) code = 0;
        running = TrueMod(running + GameScramble[i % 64], kScrambleSpan);
        out[i] = static_cast<char>(TrueMod(code - running, kScrambleSpan) + kScrambleFirst);
    }
    return out;
}
