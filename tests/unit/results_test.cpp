// Per-pack results: three bits per pack id, eight ids to a word.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

// Pack 9 is in word 9 / 8 = 1 at shift 4 × (9 % 8) = 4, so 0x50 reads as 5 and SetScore(9, 4)
// leaves 0x40.
TEST(Results, PackNineLivesInBitsFourToSixOfWordOne) {
    TempDir dir;
    auto g = NewGame(dir);
    g->ScoreWords[1] = 0x50;   // 5 in bits 4..6
    EXPECT_EQ(g->GetScore(9), 5);
    g->ScoreWords[1] = 0;
    g->SetScore(9, 4);
    EXPECT_EQ(g->ScoreWords[1], 0x40);
    EXPECT_EQ(g->GetScore(9), 4);
}

TEST(Results, SetScoreNeverTouchesANeighbour) {
    TempDir dir;
    auto g = NewGame(dir);
    for (int a : {0, 7, 8, 15, 100, 2100, 2107, 175999}) {
        int word = a / 8;
        // All zeros, all ones and a mixed pattern, so any stray bit set or cleared in the word or
        // in its neighbours shows up.
        for (int32_t fill : {0, -1, 0x12345678}) {
            g->ScoreWords[word] = fill;
            if (word > 0) g->ScoreWords[word - 1] = fill;
            if (word + 1 < kScoreWords) g->ScoreWords[word + 1] = fill;
            for (int b : {0, 1, 3, 4}) {
                g->SetScore(a, b);
                EXPECT_EQ(g->GetScore(a), b);
                // Each pack takes four bits, but only three of them hold its result; every other
                // bit of the word must keep the fill.
                uint32_t mask = 7u << (4 * (a % 8));
                EXPECT_EQ(static_cast<uint32_t>(g->ScoreWords[word]) & ~mask,
                          static_cast<uint32_t>(fill) & ~mask);
                if (word > 0) {
                    EXPECT_EQ(g->ScoreWords[word - 1], fill);
                }
                if (word + 1 < kScoreWords) {
                    EXPECT_EQ(g->ScoreWords[word + 1], fill);
                }
            }
        }
    }
    // A value wider than three bits keeps to its own bits.
    g->ScoreWords[0] = 0;
    g->SetScore(0, 0xFF);
    EXPECT_EQ(g->ScoreWords[0], 7);
}

TEST(Results, LookupsOutsideTheWordsAreBounded) {
    TempDir dir;
    auto g = NewGame(dir);
    for (int32_t& w : g->ScoreWords) w = -1;
    // Ids below 0 or from 176000 up read as 0 and write nothing, which the words still all at -1
    // afterwards show.
    for (int a : {-1, -8, -2147483647 - 1, 176000, 176001, 2147483647}) {
        EXPECT_EQ(g->GetScore(a), 0) << a;
        g->SetScore(a, 0);
    }
    for (int32_t w : g->ScoreWords) ASSERT_EQ(w, -1);
    // 175999 still reads its 7, so the bound is not one short.
    EXPECT_EQ(g->GetScore(175999), 7);
}

}  // namespace
