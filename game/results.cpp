// Per-pack results: the levels done in the best game of each global pack id,
// three bits in each group of four, eight packs to a word of ScoreWords.
#include "MyGame.h"

// The word of pack id a, or -1 when the id has no room in the results.
static int ScoreWordIndex(int a) {
    if (a < 0) return -1;
    int word = a / 8;
    return word < kScoreWords ? word : -1;
}

int MyGame::GetScore(int a) {
    int word = ScoreWordIndex(a);
    if (word < 0) return 0;
    uint32_t bits = static_cast<uint32_t>(ScoreWords[word]);
    return static_cast<int>((bits >> (4 * (a % 8))) & 7u);
}

void MyGame::SetScore(int a, int b) {
    int word = ScoreWordIndex(a);
    if (word < 0) return;
    int shift = 4 * (a % 8);
    uint32_t bits = static_cast<uint32_t>(ScoreWords[word]);
    bits &= ~(7u << shift);
    bits |= (static_cast<uint32_t>(b) & 7u) << shift;
    ScoreWords[word] = static_cast<int32_t>(bits);
}
